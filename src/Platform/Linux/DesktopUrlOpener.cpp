// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

QStringList DesktopUrlOpener::defaultSettingsPrograms()
{
    return {QStringLiteral("gnome-control-center"), QStringLiteral("plasma-settings"),
            QStringLiteral("systemsettings"), QStringLiteral("xfce4-settings-manager")};
}

DesktopUrlOpener::DesktopUrlOpener(QStringList settingsPrograms)
    : m_settingsPrograms(std::move(settingsPrograms))
{}

bool DesktopUrlOpener::openUrl(const QUrl& url)
{
    return url.isValid() && !url.scheme().isEmpty() && QDesktopServices::openUrl(url);
}

bool DesktopUrlOpener::openSettingsPage()
{
    // Linux has no address for "this application's settings"; the desktop's settings program is
    // where Bluetooth, location and notifications are switched on.
    for (const QString& program : m_settingsPrograms) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty() && QProcess::startDetached(path, {})) {
            return true;
        }
    }
    return false;
}

void DesktopUrlOpener::requestReview(const QUrl& reviewPage)
{
    // There is no review prompt on Linux: the software centre's page stands in for it, and like a
    // prompt it is only offered to a user who is looking at the application.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
        openUrl(reviewPage);
    }
}
