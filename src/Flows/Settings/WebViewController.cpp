// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebViewController.h"

#include "BaseUi/BarButtonItem.h"
#include "BaseUi/Navigation.h"
#include "BaseUi/NavigationStack.h"
#include "BaseUi/Resources.h"
#include "Models/Localizable.h"
#include "Platform/Scheduler.h"
#include "Platform/UrlOpener.h"

#include <QPointer>

// Takes one web page from blank through loading to loaded or failed. `viewDidLoad` checks the
// address and starts the first load; after that the web view reports starts, finishes and
// requested navigations, while a time-out fails a load that gets no answer. The policy judges each
// navigation, and one that leaves the application also needs a recent press. An unusable address
// leaves `m_url` empty, which rules out a retry and selects the failure message.
WebViewController::WebViewController(Scheduler& scheduler, Navigation& navigation,
                                     UrlOpener& urlOpener, QObject* parent)
    : ViewController(parent)
    , m_scheduler(scheduler)
    , m_navigation(navigation)
    , m_urlOpener(urlOpener)
{
    setBarButtonItems(new BarButtonItem(
                          ButtonStyle::Back, [this] { backButtonClick(); }, this),
                      nullptr);
}

QUrl WebViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/Settings/qml/WebView.qml"));
}

QString WebViewController::failureTitle()
{
    return Localizable::text("web.failedTitle");
}

QString WebViewController::failureMessage() const
{
    return Localizable::text(m_url.isEmpty() ? "web.invalidAddress" : "web.failedMessage");
}

QString WebViewController::retryTitle()
{
    return Localizable::text("web.retry");
}

QUrl WebViewController::unavailableImage()
{
    return Resources::image(QStringLiteral("Settings/pageUnavailable")).value_or(QUrl());
}

void WebViewController::viewDidLoad()
{
    // Strict parsing leaves a malformed address invalid instead of repairing it; a missing one
    // becomes an empty URL.
    const QUrl address(urlString.value_or(QString()), QUrl::StrictMode);
    if (!WebPageNavigationPolicy::mayLoad(address)) {
        // Nothing to load: the message takes the page's place at once.
        setState(State::Failed);
        return;
    }
    m_url = address;
    // Must precede the signal: a navigation requested in answer to it would be refused while there
    // is no policy.
    m_policy.emplace(address);
    emit urlChanged();
    setState(State::Loading);
    startTimeout();
}

void WebViewController::pageLoadStarted(const QUrl& url)
{
    // Taking a refused navigation for a load would show the spinner over the page until the
    // time-out failed it.
    if (m_url.isEmpty() || (!url.isEmpty() && url == m_turnedAway)) {
        return;
    }
    setState(State::Loading);
    startTimeout();
}

void WebViewController::pageLoadFinished(bool succeeded, int httpStatus)
{
    // A finish that comes after the time-out has failed the page does not change the outcome.
    if (m_state != State::Loading) {
        return;
    }
    ++m_load;
    // The web view counts a page of the server's error as loaded.
    setState(succeeded && httpStatus < 400 ? State::Loaded : State::Failed);
}

bool WebViewController::navigationRequested(const QUrl& target, bool mainFrame, bool linkClicked)
{
    using Cause = WebPageNavigationPolicy::Cause;
    const Cause cause = !mainFrame ? Cause::frame : linkClicked ? Cause::link : Cause::page;
    auto action =
        m_policy ? m_policy->navigation(target, cause) : WebPageNavigationPolicy::Action::refuse;
    // The press is used up only when the policy would open the target outside; a link loaded in
    // place leaves it for later.
    if (action == WebPageNavigationPolicy::Action::openOutside && !takePress()) {
        action = WebPageNavigationPolicy::Action::refuse;
    }
    apply(action, target);
    const bool loads = action == WebPageNavigationPolicy::Action::loadInPlace;
    if (mainFrame) {
        // Letting a navigation through clears the note, so an address refused earlier is not
        // ignored when it does load.
        m_turnedAway = loads ? QUrl() : target;
    }
    return loads;
}

void WebViewController::newWindowRequested(const QUrl& target, bool userInitiated)
{
    const auto action = m_policy ? m_policy->newWindow(target, userInitiated)
                                 : WebPageNavigationPolicy::Action::refuse;
    if (action == WebPageNavigationPolicy::Action::openOutside && !takePress()) {
        return;
    }
    apply(action, target);
}

void WebViewController::userPressed()
{
    m_pressedAt = m_scheduler.uptime();
}

bool WebViewController::takePress()
{
    const bool recent = m_pressedAt && m_scheduler.uptime() - *m_pressedAt <= pressOpensFor;
    // Cleared even when too old, so one press never opens two links. The limit is inclusive: a
    // press at 5000 ms counts at 6000 ms but not at 6001.
    m_pressedAt.reset();
    return recent;
}

void WebViewController::apply(WebPageNavigationPolicy::Action action, const QUrl& target)
{
    if (action == WebPageNavigationPolicy::Action::openOutside && !m_urlOpener.openUrl(target)) {
        m_navigation.presentAlert(
            Alert{Localizable::text("web.cannotOpenLink"),
                  target.toDisplayString(),
                  {AlertAction{Localizable::text("alert.ok"), AlertAction::Style::cancel, {}, {}}},
                  std::nullopt});
    }
}

void WebViewController::retry()
{
    if (m_url.isEmpty()) {
        return;
    }
    setState(State::Loading);
    startTimeout();
    // Sent last, since `pageLoadFinished` ignores a finish unless the state is already Loading.
    emit reloadRequested();
}

void WebViewController::startTimeout()
{
    const quint64 load = ++m_load;
    m_scheduler.postAfter(timeout, [self = QPointer(this), load] {
        // If load 1 fails and a retry starts, the count has moved on, so the time-out left from
        // load 1 no longer matches and cannot fail the new load.
        if (self && self->m_load == load && self->m_state == State::Loading) {
            // Failed comes before the stop, so a finish that the web view reports on stopping is
            // ignored.
            self->setState(State::Failed);
            emit self->stopRequested();
        }
    });
}

void WebViewController::backButtonClick()
{
    // The viewer is presented inside a navigation stack of its own.
    const NavigationStack* stack = navigationController();
    // The stack's container is what was presented, so it is compared with the topmost controller;
    // anything presented above it is not dismissed by mistake.
    const ViewController* shown = stack && stack->container() ? stack->container() : this;
    const QList<ViewController*> presented = m_navigation.presentedControllers();
    if (!presented.isEmpty() && presented.constLast() == shown) {
        m_navigation.dismiss(false);
    }
}

void WebViewController::swipeBack()
{
    backButtonClick();
}

void WebViewController::setState(State state)
{
    if (state != m_state) {
        m_state = state;
        emit stateChanged();
    }
}
