// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

/// The platform's way of handing a text to another application or person.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    /// Shares `text` and offers to open `link` (none when empty). The link comes apart from the
    /// text, which may hold outside words such as a device's advertised name.
    virtual void share(const QString& text, const QUrl& link) = 0;
};
