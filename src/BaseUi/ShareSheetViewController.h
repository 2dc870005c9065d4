// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ViewController.h"

#include <optional>

#include <QString>
#include <QUrl>

class MailComposer;
class Navigation;
class UrlOpener;

/// The in-app share sheet, over the lower part of the screen: the text being shared and the
/// ways to hand it on: copy it to the clipboard, send it by mail, or open the link that came
/// with it. Every choice closes the sheet.
class ShareSheetViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the share sheet.")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(bool hasLink READ hasLink CONSTANT)
    Q_PROPERTY(QString copyTitle READ copyTitle CONSTANT)
    Q_PROPERTY(QString mailTitle READ mailTitle CONSTANT)
    Q_PROPERTY(QString openLinkTitle READ openLinkTitle CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)

public:
    /// What the sheet hands the text to; they outlive it.
    struct Services
    {
        Navigation& navigation;
        MailComposer& mailComposer;
        UrlOpener& urlOpener;
    };

    /// `link` is opened only when `opensFromContent` allows it; the text is never searched
    /// for one.
    ShareSheetViewController(QString text, const QUrl& link, Services services,
                             QObject* parent = nullptr);

    QUrl viewUrl() const override;
    /// Cancels, as "Cancel" does.
    bool goBack() override;

    /// Whether shared content may open `link`: web pages and mail addresses only. Other
    /// schemes reach file shares, local files or other programs' handlers.
    static bool opensFromContent(const QUrl& link);

    QString text() const { return m_text; }
    bool hasLink() const { return m_link.has_value(); }
    static QString copyTitle();
    static QString mailTitle();
    static QString openLinkTitle();
    static QString cancelTitle();

    Q_INVOKABLE void copyText();
    /// A new mail with the text as its body; "Mail Error" where no mail can be sent.
    Q_INVOKABLE void sendByMail();
    /// An alert says so when nothing on the system opens the link.
    Q_INVOKABLE void openLink();
    Q_INVOKABLE void cancel();

private:
    void close();

    QString m_text;
    std::optional<QUrl> m_link;
    Services m_services;
};
