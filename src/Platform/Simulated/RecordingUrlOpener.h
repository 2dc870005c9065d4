// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/UrlOpener.h"

#include <QList>

/// Keeps what was asked of it instead of opening anything.
class RecordingUrlOpener final : public UrlOpener
{
public:
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return opens;
    }
    bool openSettingsPage() override
    {
        ++settingsPageOpenings;
        return true;
    }
    void requestReview(const QUrl& reviewPage) override { reviewRequests.append(reviewPage); }

    QList<QUrl> opened;
    /// Whether a handler takes what is opened.
    bool opens = true;
    int settingsPageOpenings = 0;
    QList<QUrl> reviewRequests;
};
