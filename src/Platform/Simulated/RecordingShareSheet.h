// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/ShareSheet.h"

#include <QList>

/// Keeps what was shared.
class RecordingShareSheet final : public ShareSheet
{
public:
    struct Shared
    {
        QString text;
        QUrl link;
        bool operator==(const Shared&) const = default;
    };

    void share(const QString& text, const QUrl& link) override { shared.append({text, link}); }

    QList<Shared> shared;
};
