#pragma once

#include <QString>

/// The application's string table. Texts are looked up by key; the development-language texts
/// are the table's engineering English, so a key always has a text.
namespace Localizable {

/// Loads the string table (engineering English, then the user's language where there is one).
/// Needs a running QCoreApplication; later calls do nothing.
void install();

/// The text of `key` in the user's language.
QString text(const char* key);

/// Two-letter code of the user's language ("en", "ru", "fr", ...), which some screens use to pick
/// smaller font sizes.
QString languageCode();

} // namespace Localizable
