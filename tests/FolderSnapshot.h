// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

/// Every file below `folder` with its bytes, every folder as a name: what a test compares to
/// show that nothing in a folder was changed.
inline QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        QFile file(entry);
        entries.insert(entry, it.fileInfo().isDir() || !file.open(QIODevice::ReadOnly)
                                  ? QByteArray("<folder>")
                                  : file.readAll());
    }
    return entries;
}
