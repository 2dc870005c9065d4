#include "MailManager.h"

#include "Alert.h"
#include "DeviceModelName.h"
#include "Platform/MailComposer.h"
#include "Platform/SystemInfo.h"

#include <QFile>
#include <QFileInfo>

MailManager::MailManager(MailComposer& composer, const SystemInfo& system, QString supportAddress)
    : systemVersion(system.systemVersion())
    , deviceName(deviceModelName(system))
    , buildNumber(system.buildNumber())
    , appVersion(system.applicationVersion())
    , m_composer(composer)
    , m_supportAddress(std::move(supportAddress))
{}

Alert MailManager::mailErrorAlert()
{
    return Alert{QStringLiteral("Mail Error"),
                 QStringLiteral("Your device has not been configured to send e-mails"),
                 {AlertAction{QStringLiteral("OK"), AlertAction::Style::normal, {}, {}}},
                 std::nullopt};
}

QString MailManager::htmlBody(const QString& deviceName, const QString& systemVersion,
                              const QString& appVersion, const QString& buildNumber)
{
    // The model and system names come from the firmware and the distribution: escaped, they
    // stay text in the mail program's HTML view.
    return QStringLiteral("<p>Device: ") + deviceName.toHtmlEscaped() +
           QStringLiteral(" <p>iOS: ") + systemVersion.toHtmlEscaped() +
           QStringLiteral(" <p>App Version: ") + appVersion.toHtmlEscaped() + QStringLiteral(" (") +
           buildNumber.toHtmlEscaped() + QStringLiteral(")</p> </p>");
}

void MailManager::sendSupportMail(AlertPresenter& presenter,
                                  const std::optional<QString>& attachmentPath)
{
    MailDraft draft;
    draft.recipients = QStringList{m_supportAddress};
    draft.subject = QStringLiteral("Wendlebrook - User Question");
    draft.htmlBody = htmlBody(deviceName, systemVersion, appVersion, buildNumber);
    if (attachmentPath) {
        QFile file(*attachmentPath);
        if (file.open(QIODevice::ReadOnly)) {
            draft.attachment =
                MailAttachment{file.readAll(), QStringLiteral("application/octet-stream"),
                               QFileInfo(*attachmentPath).fileName()};
        } else {
            qWarning("%s: %s", qPrintable(*attachmentPath), qPrintable(file.errorString()));
        }
    }
    m_composer.compose(draft, [&presenter](bool opened) {
        if (opened) {
            return;
        }
        presenter.presentAlert(mailErrorAlert());
    });
}
