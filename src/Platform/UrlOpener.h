// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

/// Opens addresses outside the application: web and store pages, the system's settings.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    /// Hands `url` to the desktop's handler for its scheme; false when none took it.
    virtual bool openUrl(const QUrl& url) = 0;
    /// Opens the system settings where the user grants the application its permissions; false
    /// when there is none to open.
    virtual bool openSettingsPage() = 0;
    /// Asks the platform to let the user review the application, at `reviewPage` where it has no
    /// prompt of its own. The platform decides whether anything is shown: nothing is while the
    /// application is not in the foreground.
    virtual void requestReview(const QUrl& reviewPage) = 0;
};
