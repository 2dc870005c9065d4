// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QValidator>
#include <QtQml/qqmlregistration.h>

/// What a device's name may be, counted in characters as the user sees them: an emoji with its
/// skin tone, or a letter with its accents, is one.
namespace NameRules {

/// Fewer characters leave Save off.
constexpr int minimumLength = 2;
/// An edit that would make the name longer is refused.
constexpr int maximumLength = 40;

/// User-perceived characters (grapheme clusters) in `text`.
int characterCount(const QString& text);

/// The name can be saved.
bool canSave(const QString& text);

/// Whether the field takes an edit from `current` to `proposed`: within the longest name, or
/// not growing, so that a longer advertised name can still be shortened.
bool acceptsEdit(const QString& current, const QString& proposed);

} // namespace NameRules

/// Refuses the edits of the name field that `NameRules::acceptsEdit` refuses. The field tells it
/// its text after each change.
class NameFieldValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the renaming screen.")

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
    void setCurrentText(const QString& text) { m_current = text; }

private:
    QString m_current;
};
