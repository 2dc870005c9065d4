// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsScreenUi.h"

#include <unistd.h>

#include <QProcess>
#include <QTcpServer>

// The only screens that start the web engine, in a program of their own.
TEST_F(SettingsScreenUi, ShowsAWebPageAndSaysSoWhenOneCannotBeLoaded)
{
    LoopbackHttpServer server(LoopbackHttpServer::Responder([](const QByteArray& head) {
        if (head.startsWith("GET /privacy ")) {
            return LoopbackHttpServer::Response{
                200,
                "<html><body><h1>Our privacy policy</h1><p>We keep nothing.</p></body></html>"};
        }
        return LoopbackHttpServer::Response{404, "<html><body>Not here</body></html>"};
    }));
    app.delegate->services().privacyPolicyAddress = server.url(QStringLiteral("/privacy"));
    app.delegate->services().termsOfUseAddress = server.url(QStringLiteral("/terms"));
    openSettingsTab();

    tapRow("settingsRow2");
    WebViewController* page = webPageIn(WebViewController::State::Loaded);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_TRUE(server.requests().constFirst().startsWith("GET /privacy HTTP/1.1"));
    EXPECT_TRUE(item("webView")->isVisible());
    EXPECT_FALSE(textsOnScreen().contains(WebViewController::failureTitle()));
    screenshot("13-settings-web-page");
    tap("leftBarButton");
    EXPECT_TRUE(
        processEventsUntil([this] { return app.navigation().presentedControllers().isEmpty(); }));

    // The server has no such page.
    tapRow("settingsRow3");
    page = webPageIn(WebViewController::State::Failed);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(showsText(QStringLiteral("This page could not be loaded")));
    EXPECT_TRUE(showsText(QStringLiteral("Check your internet connection and try again.")));
    EXPECT_TRUE(showsText(QStringLiteral("Try Again")));
    screenshot("13-settings-web-page-failed");

    // Nothing answers at all: the same message, after trying again too.
    tap("leftBarButton");
    EXPECT_TRUE(
        processEventsUntil([this] { return app.navigation().presentedControllers().isEmpty(); }));
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    app.delegate->services().termsOfUseAddress =
        QUrl(QStringLiteral("http://127.0.0.1:%1/terms").arg(port));
    tapRow("settingsRow3");
    ASSERT_NE(webPageIn(WebViewController::State::Failed), nullptr);
    tap("retryButton");
    ASSERT_NE(webPageIn(WebViewController::State::Failed), nullptr);
    EXPECT_TRUE(showsText(QStringLiteral("This page could not be loaded")));
}

// A link to another site opens in the desktop's browser, never in the page, and only just after
// the user's own press on the page: a script that clicks a link opens nothing. One of the page's
// own site loads in place.
TEST_F(SettingsScreenUi, LinksToAnotherSiteOpenOutsideThePageOnlyForTheUsersOwnPress)
{
    LoopbackHttpServer elsewhere({200, "<html><body>Elsewhere</body></html>", false});
    // The loopback address by another name: another site.
    const QUrl away(QStringLiteral("http://localhost:%1/away").arg(elsewhere.url().port()));
    LoopbackHttpServer server(LoopbackHttpServer::Responder([&away](const QByteArray& head) {
        const QByteArray links = "<a id='away' href='" + away.toEncoded() +
                                 "'>Elsewhere</a> <a id='terms' href='/terms'>Terms</a> "
                                 "<a id='privacy' href='/privacy'>Privacy</a>";
        return LoopbackHttpServer::Response{
            .body = "<html><body>" +
                    QByteArray(head.startsWith("GET /privacy ") ? "Our policy " : "Our terms ") +
                    links + "</body></html>",
            .contentType = "text/html"};
    }));
    app.delegate->services().privacyPolicyAddress = server.url(QStringLiteral("/privacy"));
    openSettingsTab();
    tapRow("settingsRow2");
    WebViewController* page = webPageIn(WebViewController::State::Loaded);
    ASSERT_NE(page, nullptr);
    QQuickItem* view = item("webView");
    const auto runScript = [view](const QString& script) {
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, script));
    };
    const auto click = [&runScript](const char* id) {
        runScript(
            QStringLiteral("document.getElementById('%1').click()").arg(QString::fromLatin1(id)));
    };
    // Navigations are answered in order: once the page of the site is shown, the link before it
    // was decided.
    const auto goTo = [&](const char* id, const QString& path) {
        click(id);
        EXPECT_TRUE(processEventsUntil([&] {
            return view->property("url").toUrl() == server.url(path) &&
                   page->state() == WebViewController::State::Loaded;
        })) << id;
    };
    const auto pressOnThePage = [view] {
        // Below the links, where the page is blank.
        QTest::mouseClick(
            view->window(), Qt::LeftButton, Qt::NoModifier,
            view->mapToScene(QPointF(view->width() / 2, view->height() * 0.8)).toPoint());
    };

    click("away");
    goTo("terms", QStringLiteral("/terms"));
    EXPECT_TRUE(app.urlOpener.opened.isEmpty()) << "a script opened a link outside";

    pressOnThePage();
    click("away");
    ASSERT_TRUE(processEventsUntil([this] { return !app.urlOpener.opened.isEmpty(); }));
    EXPECT_EQ(app.urlOpener.opened, QList<QUrl>{away});
    EXPECT_EQ(view->property("url").toUrl(), server.url(QStringLiteral("/terms")));
    EXPECT_EQ(page->state(), WebViewController::State::Loaded);

    // The press is used up.
    click("away");
    goTo("privacy", QStringLiteral("/privacy"));
    EXPECT_EQ(app.urlOpener.opened.size(), 1);
    EXPECT_EQ(elsewhere.connections(), 0) << "the other site was asked for the page";

    // The page's dialogs are answered "no" at once: none of the engine's own shows.
    runScript(
        QStringLiteral("document.title = 'asked ' + confirm('Leave?') + ' ' + prompt('Name?')"));
    EXPECT_TRUE(processEventsUntil([view] {
        return view->property("title").toString() == QStringLiteral("asked false null");
    })) << view->property("title").toString().toStdString();
}

// Root runs the engine without its sandbox, which cannot work for root; the programs the
// application starts (the browser, xdg-open) must not inherit that.
TEST(WebEngineSetUp, TheSandboxIsOffForTheEngineAloneUnderRoot)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root runs the engine without its sandbox";
    }
    QProcess child;
    child.start(QStringLiteral("/usr/bin/env"), {});
    ASSERT_TRUE(child.waitForFinished(10000));
    const QByteArray environment = child.readAllStandardOutput();
    ASSERT_TRUE(environment.contains("PATH="));
    EXPECT_FALSE(environment.contains("QTWEBENGINE_DISABLE_SANDBOX")) << environment.data();
}
