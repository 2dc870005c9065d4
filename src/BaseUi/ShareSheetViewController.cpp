// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShareSheetViewController.h"

#include "Managers/MailManager.h"
#include "Managers/WebPageNavigationPolicy.h"
#include "Models/Localizable.h"
#include "Navigation.h"
#include "Platform/MailComposer.h"
#include "Platform/UrlOpener.h"

#include <QClipboard>
#include <QGuiApplication>

// Holds the text and, if its address passes the filter, the link; a refused link is dropped here,
// so hasLink is false and openLink does nothing. Each action ends the sheet through close(). Mail
// and link take what they need out of the members before closing and touch no member afterwards,
// so it does not matter whether dismissing destroys the sheet. Failures are then shown by the
// navigation instead of the sheet.
ShareSheetViewController::ShareSheetViewController(QString text, const QUrl& link,
                                                   Services services, QObject* parent)
    : ViewController(parent)
    , m_text(std::move(text))
    , m_link(opensFromContent(link) ? std::optional(link) : std::nullopt)
    , m_services(services)
{}

QUrl ShareSheetViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/BaseUi/qml/ShareSheetView.qml"));
}

bool ShareSheetViewController::goBack()
{
    // The result is true even if close() finds another screen on top and dismisses nothing.
    cancel();
    return true;
}

bool ShareSheetViewController::opensFromContent(const QUrl& link)
{
    return WebPageNavigationPolicy::opensOutside(link);
}

QString ShareSheetViewController::copyTitle()
{
    return Localizable::text("share.copy");
}

QString ShareSheetViewController::mailTitle()
{
    return Localizable::text("share.mail");
}

QString ShareSheetViewController::openLinkTitle()
{
    return Localizable::text("share.openLink");
}

QString ShareSheetViewController::cancelTitle()
{
    return Localizable::text("alert.cancel");
}

void ShareSheetViewController::copyText()
{
    // Without a clipboard nothing is copied, but the sheet still closes.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(m_text);
    }
    close();
}

void ShareSheetViewController::sendByMail()
{
    MailDraft draft;
    draft.subject = QGuiApplication::applicationDisplayName();
    // Escaping has to come first; the other way round, the inserted line break tags would be
    // escaped as well and show up as text.
    draft.htmlBody = m_text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    // The sheet is gone by the time the mail program answers; the navigation is not.
    Navigation& navigation = m_services.navigation;
    MailComposer& composer = m_services.mailComposer;
    close();
    // The capture refers to the Navigation object itself, not to the local name, so the callback
    // may run after this function has returned.
    composer.compose(draft, [&navigation](bool opened) {
        if (!opened) {
            navigation.presentAlert(MailManager::mailErrorAlert());
        }
    });
}

void ShareSheetViewController::openLink()
{
    // QML can call this whatever hasLink says; without a link the sheet stays open.
    if (!m_link) {
        return;
    }
    // A copy, because the link is still needed after close() for opening it and for the alert's
    // text.
    const QUrl link = *m_link;
    Navigation& navigation = m_services.navigation;
    UrlOpener& opener = m_services.urlOpener;
    close();
    if (!opener.openUrl(link)) {
        navigation.presentAlert(
            Alert{Localizable::text("share.cannotOpenLink"),
                  link.toDisplayString(),
                  {AlertAction{Localizable::text("alert.ok"), AlertAction::Style::cancel, {}, {}}},
                  std::nullopt});
    }
}

void ShareSheetViewController::cancel()
{
    close();
}

void ShareSheetViewController::close()
{
    const QList<ViewController*> presented = m_services.navigation.presentedControllers();
    // dismiss() is not told which screen to take away, so it is called only while this sheet is
    // the last one presented. A second tap that arrives when the sheet has already left the list,
    // or lies under another screen, then does nothing.
    if (!presented.isEmpty() && presented.constLast() == this) {
        m_services.navigation.dismiss(true);
    }
}
