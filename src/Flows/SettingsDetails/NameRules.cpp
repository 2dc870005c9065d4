// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameRules.h"

#include <QTextBoundaryFinder>

namespace NameRules {

// Measures names in grapheme clusters; saving, editing and the field's validator all rest on this
// one count.
int characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0) {
        ++count;
    }
    return count;
}

bool canSave(const QString& text)
{
    return characterCount(text) >= minimumLength;
}

bool acceptsEdit(const QString& current, const QString& proposed)
{
    const int length = characterCount(proposed);
    // With 45 characters in the field, an edit to 44 or 45 passes and one to 46 is refused.
    return length <= maximumLength || length <= characterCount(current);
}

} // namespace NameRules

QValidator::State NameFieldValidator::validate(QString& input, int& /*pos*/) const
{
    return NameRules::acceptsEdit(m_current, input) ? Acceptable : Invalid;
}
