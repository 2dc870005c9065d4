// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownName.h"

#include <QTextBoundaryFinder>

namespace ShownName {

QString oneLine(const QString& name)
{
    QString line;
    line.reserve(name.size());
    for (const QChar c : name) {
        // Directional marks and isolates stay: quoted() contains them; drawn alone as plain
        // text they only turn the name itself.
        const bool breaks = c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                            c == QChar::ParagraphSeparator;
        line.append(breaks ? QChar(u' ') : c);
    }
    return line.simplified();
}

QString quoted(const QString& name)
{
    QString line = oneLine(name);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    qsizetype cut = -1;
    for (int count = 0; finder.toNextBoundary() > 0; ++count) {
        if (count == longest - 1) {
            cut = finder.position();
        } else if (count == longest) {
            line = line.left(cut) + QChar(u'\u2026');
            break;
        }
    }
    // First strong isolate ... pop directional isolate: the end of the isolate also closes any
    // embedding or override the name leaves open.
    return QChar(u'\u2068') + line + QChar(u'\u2069');
}

} // namespace ShownName
