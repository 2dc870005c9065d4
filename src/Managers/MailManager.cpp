// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MailManager.h"

#include "Alert.h"
#include "Models/Localizable.h"
#include "Platform/Logging.h"
#include "Platform/MailComposer.h"
#include "Platform/SystemInfo.h"

#include <QFile>
#include <QFileInfo>

// Reads the machine's details once, here: a name or version that changes later does not reach
// mails sent by this object. An empty machine name gives way to the localized
// "mail.unknownMachine" text.
MailManager::MailManager(MailComposer& composer, const SystemInfo& system, QString supportAddress)
    : systemVersion(system.systemVersion())
    , deviceName(system.machineName().isEmpty() ? Localizable::text("mail.unknownMachine")
                                                : system.machineName())
    , buildNumber(system.buildNumber())
    , appVersion(system.applicationVersion())
    , m_composer(composer)
    , m_supportAddress(std::move(supportAddress))
{}

// Static, so that the compose callback in `sendSupportMail` can build the alert without a manager.
Alert MailManager::mailErrorAlert()
{
    return Alert{Localizable::text("mail.errorTitle"),
                 Localizable::text("mail.errorMessage"),
                 {AlertAction{Localizable::text("alert.ok"), AlertAction::Style::normal, {}, {}}},
                 std::nullopt};
}

// The multi-argument `arg` fills all seven places in one pass, so a device name such as "Pad %4"
// keeps its "%4" instead of taking in the system version.
QString MailManager::htmlBody(const QString& deviceName, const QString& systemVersion,
                              const QString& appVersion, const QString& buildNumber)
{
    // The model and system names come from the firmware and the distribution: escaped, they
    // stay text in the mail program's HTML view.
    // The labels come from the string table, escaped as well: only this template is markup.
    return QStringLiteral("<p>%1 %2 <p>%3 %4 <p>%5 %6 (%7)</p> </p>")
        .arg(Localizable::text("mail.deviceLabel").toHtmlEscaped(), deviceName.toHtmlEscaped(),
             Localizable::text("mail.systemLabel").toHtmlEscaped(), systemVersion.toHtmlEscaped(),
             Localizable::text("mail.versionLabel").toHtmlEscaped(), appVersion.toHtmlEscaped(),
             buildNumber.toHtmlEscaped());
}

void MailManager::sendSupportMail(AlertPresenter& presenter,
                                  const std::optional<QString>& attachmentPath)
{
    MailDraft draft;
    draft.recipients = QStringList{m_supportAddress};
    draft.subject = Localizable::text("mail.subject");
    draft.htmlBody = htmlBody(deviceName, systemVersion, appVersion, buildNumber);
    // The attachment is optional twice over: no path, or a file that cannot be opened, leaves
    // `draft.attachment` unset and the mail is still offered. The file is read whole into memory
    // before composing, and the draft carries its bare name, not the local path.
    if (attachmentPath) {
        QFile file(*attachmentPath);
        if (file.open(QIODevice::ReadOnly)) {
            draft.attachment =
                MailAttachment{file.readAll(), QStringLiteral("application/octet-stream"),
                               QFileInfo(*attachmentPath).fileName()};
        } else {
            qCWarning(lcMail, "%s: %s", qPrintable(*attachmentPath),
                      qPrintable(file.errorString()));
        }
    }
    // Captures `presenter` by reference and not `this`: the manager may be gone when the answer
    // comes, the presenter may not. The alert appears only when `opened` is false.
    m_composer.compose(draft, [&presenter](bool opened) {
        if (opened) {
            return;
        }
        presenter.presentAlert(mailErrorAlert());
    });
}
