// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <algorithm>
#include <iterator>

#include <QFontDatabase>
#include <QHash>

namespace {

struct BundledFont
{
    const char* name;
    const char* file;
    QFont::Weight weight;
};

// The bundled typeface's weights standing for the design's font names.
constexpr BundledFont bundledFonts[] = {
    {"Gilroy-Semibold", ":/fonts/Manrope-SemiBold.ttf", QFont::DemiBold},
    {"Gilroy-Medium", ":/fonts/Manrope-Medium.ttf", QFont::Medium},
    {"Gilroy-Regular", ":/fonts/Manrope-Regular.ttf", QFont::Normal},
    {"Gilroy-Light", ":/fonts/Manrope-Light.ttf", QFont::Light},
};

/// Family of each loaded file, by font name; a file that did not load has no entry.
const QHash<QString, QString>& loadedFamilies()
{
    static const QHash<QString, QString> families = [] {
        QHash<QString, QString> loaded;
        for (const BundledFont& bundled : bundledFonts) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(bundled.file));
            const QStringList names = QFontDatabase::applicationFontFamilies(id);
            if (!names.isEmpty()) {
                loaded.insert(QString::fromLatin1(bundled.name), names.constFirst());
            }
        }
        return loaded;
    }();
    return families;
}

} // namespace

namespace Fonts {

std::optional<QFont> font(const QString& name, qreal size)
{
    const auto bundled =
        std::find_if(std::begin(bundledFonts), std::end(bundledFonts),
                     [&](const BundledFont& f) { return name == QLatin1String(f.name); });
    const auto family = loadedFamilies().constFind(name);
    if (bundled == std::end(bundledFonts) || family == loadedFamilies().cend()) {
        return std::nullopt;
    }
    QFont font(*family);
    font.setWeight(bundled->weight);
    font.setPixelSize(qRound(size));
    return font;
}

} // namespace Fonts
