// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include "Managers/AppSettings.h"
#include "Models/DistanceType.h"
#include "Models/Localizable.h"

namespace {

// Builds what one settings row shows. A table gives the row's picture and title key, and
// settingsRowContent adds the localized title, the chevron and, for the distance row alone, the
// current unit. Nothing is kept between calls, so after a change of unit the content has to be
// asked for again.
struct RowLook
{
    const char* image;
    const char* titleKey;
};

RowLook look(Settings row)
{
    switch (row) {
    case Settings::faq:
        return {"Settings/faq", "settings.faq"};
    case Settings::rate:
        return {"Settings/rate", "settings.rate"};
    case Settings::support:
        return {"Settings/mail", "settings.support"};
    case Settings::privacy:
        return {"Settings/privacyTerms", "settings.privacy"};
    case Settings::terms:
        // The same picture as the privacy row; only the title tells the two apart.
        return {"Settings/privacyTerms", "settings.terms"};
    case Settings::share:
        return {"Settings/share", "settings.share"};
    case Settings::distance:
        return {"Settings/distance", "settings.Distance"};
    case Settings::leftBehind:
        return {"Settings/leftBehind", "settings.leftBehind"};
    }
    // Reached only by a value that is no enumerator, since each row has its case above.
    return {"", ""};
}

} // namespace

SettingsRowContent settingsRowContent(Settings row, const AppSettings& settings)
{
    const RowLook rowLook = look(row);
    // The values follow the field order of SettingsRowContent; the subtitle starts as none.
    SettingsRowContent content{QString::fromLatin1(rowLook.image),
                               Localizable::text(rowLook.titleKey), std::nullopt,
                               QStringLiteral("Settings/chevron")};
    if (row == Settings::distance) {
        content.subtitle = displayName(settings.distanceUnit());
    }
    return content;
}
