// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopMailComposer.h"

#include "Platform/Logging.h"

#include <memory>

#include <QDesktopServices>
#include <QProcess>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

// xdg-mime is a short shell script; one that has not answered by then never will.
constexpr auto handlerQueryLimit = 5s;

QByteArray encoded(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

} // namespace

QUrl DesktopMailComposer::mailtoUrl(const MailDraft& draft)
{
    QByteArrayList recipients;
    for (const QString& recipient : draft.recipients) {
        recipients.append(QUrl::toPercentEncoding(recipient, "@"));
    }
    QByteArray link = "mailto:" + recipients.join(',');
    link += "?subject=" + encoded(draft.subject);
    // Mail programs read a link's body as plain text: the HTML's text goes, one paragraph a line.
    link += "&body=" + encoded(QTextDocumentFragment::fromHtml(draft.htmlBody).toPlainText());
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

void DesktopMailComposer::compose(const MailDraft& draft, Completion completion)
{
    if (draft.attachment) {
        qCWarning(lcMail, "Mail links cannot carry files; %s is left out of the message.",
                  qPrintable(draft.attachment->fileName));
    }
    const QUrl link = mailtoUrl(draft);
    auto* query = new QProcess(&m_context);
    auto done = std::make_shared<bool>(false);
    auto finish = [query, done, completion = std::move(completion)](bool opened) {
        if (std::exchange(*done, true)) {
            return;
        }
        query->deleteLater();
        completion(opened);
    };
    QObject::connect(query, &QProcess::finished, &m_context,
                     [query, link, finish](int exitCode, QProcess::ExitStatus status) {
                         const bool hasHandler =
                             status == QProcess::NormalExit && exitCode == 0 &&
                             !query->readAllStandardOutput().trimmed().isEmpty();
                         finish(hasHandler && QDesktopServices::openUrl(link));
                     });
    QObject::connect(query, &QProcess::errorOccurred, &m_context,
                     [link, finish](QProcess::ProcessError error) {
                         // Without xdg-mime the handler cannot be asked about; trying the link
                         // is the only way to find out.
                         if (error == QProcess::FailedToStart) {
                             finish(QDesktopServices::openUrl(link));
                         }
                     });
    QTimer::singleShot(handlerQueryLimit, query, [query] { query->kill(); });
    query->start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                              QStringLiteral("x-scheme-handler/mailto")});
}
