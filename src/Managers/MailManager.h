// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

struct Alert;
class AlertPresenter;
class MailComposer;
class SystemInfo;

/// Opens the support mail: a message to the support address that states the device model, the
/// system version and the application's version, or the "Mail Error" alert where no mail can be
/// sent.
class MailManager
{
public:
    MailManager(MailComposer& composer, const SystemInfo& system, QString supportAddress);

    /// Offers the support mail over `presenter`, with the file at `attachmentPath` attached when
    /// it can be read. `presenter` must outlive the mail program's answer.
    void sendSupportMail(AlertPresenter& presenter,
                         const std::optional<QString>& attachmentPath = std::nullopt);

    /// What the user is told where no mail can be sent.
    static Alert mailErrorAlert();

    /// The body of the support mail.
    static QString htmlBody(const QString& deviceName, const QString& systemVersion,
                            const QString& appVersion, const QString& buildNumber);

    const QString systemVersion;
    const QString deviceName;
    const QString buildNumber;
    const QString appVersion;

private:
    MailComposer& m_composer;
    QString m_supportAddress;
};
