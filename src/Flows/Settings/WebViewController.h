// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"
#include "Managers/WebPageNavigationPolicy.h"

#include <chrono>
#include <optional>

#include <QUrl>

class Navigation;
class Scheduler;
class UrlOpener;

/// Shows one web page (the privacy policy, the terms of use) in a web view, presented over the
/// application with a back button. While the page loads a spinner turns; a page that cannot be
/// shown (no address, no connection, an error from the server, no answer within the time-out)
/// gives way to a message that says so, with a button to try again. The page stays on its site:
/// what the web view is asked to go to is decided here (`WebPageNavigationPolicy`), and a link
/// that leaves the site opens in the desktop's browser or mail program.
class WebViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen.")
    /// The page to show; empty until the view has loaded, and for an address that is unusable
    /// or not one to show in the application (only https, and http on the loopback address).
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    /// Trying again can help: the address is usable.
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY urlChanged)
    Q_PROPERTY(QString failureTitle READ failureTitle CONSTANT)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY urlChanged)
    Q_PROPERTY(QString retryTitle READ retryTitle CONSTANT)
    Q_PROPERTY(QUrl unavailableImage READ unavailableImage CONSTANT)

public:
    enum class State { Blank, Loading, Loaded, Failed };
    Q_ENUM(State)

    /// How long a page may take before it counts as failed.
    static constexpr std::chrono::seconds timeout{60};
    /// A link opens outside the application only this soon after the user's own press on the
    /// page, once per press: the web view reports a navigation that a script started by clicking
    /// a link as a link the user followed.
    static constexpr std::chrono::milliseconds pressOpensFor{1000};

    WebViewController(Scheduler& scheduler, Navigation& navigation, UrlOpener& urlOpener,
                      QObject* parent = nullptr);

    QUrl viewUrl() const override;

    /// The address to show, set by the presenter before the screen is shown.
    std::optional<QString> urlString;

    QUrl url() const { return m_url; }
    State state() const { return m_state; }
    bool canRetry() const { return !m_url.isEmpty(); }
    static QString failureTitle();
    QString failureMessage() const;
    static QString retryTitle();
    static QUrl unavailableImage();

    /// The web view started loading a page (the first one, or a link followed in it).
    /// Of `url`: the web view reports a navigation it was told to refuse as a load that starts
    /// and never finishes, which changes nothing here.
    Q_INVOKABLE void pageLoadStarted(const QUrl& url = QUrl());
    /// The web view finished a page: `succeeded` as it reports it, with the HTTP status when the
    /// server answered (0 otherwise).
    Q_INVOKABLE void pageLoadFinished(bool succeeded, int httpStatus);
    /// The web view is asked to go to `target`, in the page itself (`mainFrame`) or in a frame
    /// of it, for a link the user followed (`linkClicked`) or otherwise: true to let it, false
    /// when it is refused or opened outside the application.
    Q_INVOKABLE bool navigationRequested(const QUrl& target, bool mainFrame, bool linkClicked);
    /// The page asks for a new window for `target`; none opens in the application.
    Q_INVOKABLE void newWindowRequested(const QUrl& target, bool userInitiated);
    /// The user pressed on the page: a mouse button, a finger, or a key that follows a link.
    Q_INVOKABLE void userPressed();
    /// Loads the page again after a failure.
    Q_INVOKABLE void retry();
    /// Dismisses the viewer without animation.
    Q_INVOKABLE void backButtonClick();
    /// The swipe from the left edge has ended.
    Q_INVOKABLE void swipeBack();

signals:
    void urlChanged();
    void stateChanged();
    /// The web view is to stop loading: the page took too long.
    void stopRequested();
    /// The web view is to load `url` again.
    void reloadRequested();

protected:
    void viewDidLoad() override;

private:
    void setState(State state);
    void startTimeout();
    void apply(WebPageNavigationPolicy::Action action, const QUrl& target);
    /// Whether a press of the user's is there to open a link outside; it is used up.
    bool takePress();

    Scheduler& m_scheduler;
    Navigation& m_navigation;
    UrlOpener& m_urlOpener;
    QUrl m_url;
    /// Set with the address; until then nothing is loaded or opened.
    std::optional<WebPageNavigationPolicy> m_policy;
    /// The page's latest navigation that was not let through.
    QUrl m_turnedAway;
    State m_state = State::Blank;
    /// Tells a time-out of the current load from those of loads before it.
    quint64 m_load = 0;
    /// When the user last pressed on the page, until a link opened outside used it.
    std::optional<std::chrono::milliseconds> m_pressedAt;
};
