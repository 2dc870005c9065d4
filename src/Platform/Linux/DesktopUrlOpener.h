// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/UrlOpener.h"

#include <QStringList>

/// Opens addresses with the desktop's handlers, and the settings page with the first settings
/// program of the desktop that is installed.
class DesktopUrlOpener final : public UrlOpener
{
public:
    /// The settings programs of the common Linux desktops and phone shells, in the order tried.
    static QStringList defaultSettingsPrograms();

    explicit DesktopUrlOpener(QStringList settingsPrograms = defaultSettingsPrograms());

    bool openUrl(const QUrl& url) override;
    bool openSettingsPage() override;
    void requestReview(const QUrl& reviewPage) override;

private:
    QStringList m_settingsPrograms;
};
