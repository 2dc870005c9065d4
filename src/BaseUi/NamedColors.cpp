// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NamedColors.h"

#include <algorithm>
#include <iterator>

namespace {

// Turns a colour name into a colour by searching a constant table from the top. An unknown name
// gives an empty optional, so the caller picks the fallback.
struct NamedColor
{
    const char* name;
    QRgb rgb;
};

constexpr NamedColor namedColors[] = {
    {" mainBlue", 0xFF2F6BFF},
    {"selectedBlue", 0xFFA9C2FF},
    {"white", 0xFFFFFFFF},
    {"black", 0xFF111827},
    {"grey", 0xFF9AA3B2},
    {"mainTextColor", 0xFF1B1F2A},
    {"backgroundColor", 0xFFF4F6FA},
    {"sectionColor", 0xFF7A8394},
    {"separatorTableColor", 0xFFC9CFDA},
    {"detailsTextColor", 0xFF6B7385},
    {"gradient1", 0xFF2F6BFF},
    {"gradient2", 0xFF4F7DFF},
    {"gradient3", 0xFF7B6BFF},
    {"gradient4", 0xFFB15CFF},
};

} // namespace

namespace NamedColors {

std::optional<QColor> color(const QString& name)
{
    // The comparison heeds case and blanks, and the first match wins, so a repeated name further
    // down would not be reached.
    const auto found =
        std::find_if(std::begin(namedColors), std::end(namedColors),
                     [&](const NamedColor& c) { return name == QLatin1String(c.name); });
    if (found == std::end(namedColors)) {
        return std::nullopt;
    }
    // fromRgba keeps the alpha in the value's top byte, which fromRgb would ignore.
    return QColor::fromRgba(found->rgb);
}

} // namespace NamedColors
