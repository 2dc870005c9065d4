#include "BaseUi/InAppShareSheet.h"
#include "BaseUi/NavigationController.h"
#include "BaseUi/Style.h"
#include "Flows/Settings/DistanceViewController.h"
#include "Flows/Settings/FAQViewController.h"
#include "Flows/Settings/SettingsViewController.h"
#include "Flows/Settings/WebViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "LoopbackHttpServer.h"
#include "Managers/SettingsKeys.h"
#include "ShellUi.h"

#include <QLocale>
#include <QTcpServer>

namespace {

/// The Settings tab in the real window, reached by tapping its tab.
class SettingsScreenUi : public ShellUi
{
protected:
    void TearDown() override
    {
        ShellUi::TearDown();
        QLocale::setDefault(m_locale);
    }

    /// The screens of the tab bar are made in `language`, as after the user chose it.
    void useLanguage(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }

    void openSettingsTab()
    {
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.time.advance(LoadingViewController::delay);
        tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        tap("tabItem3");
        app.time.runDue();
        ASSERT_EQ(tabBar->selectedIndex(), AppTabBarController::settings);
        settings = qobject_cast<SettingsViewController*>(
            tabBar->stack(AppTabBarController::settings)->topController());
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(processEventsUntil([this] { return settled(); }));
        ASSERT_TRUE(showsText(QStringLiteral("FEEDBACK")));
    }

    template <typename Screen>
    Screen* top() const
    {
        return qobject_cast<Screen*>(tabBar->stack(AppTabBarController::settings)->topController());
    }

    /// Taps the row of the settings list named `objectName` and waits for what it opens.
    void tapRow(const char* objectName)
    {
        tap(objectName);
        app.time.runDue();
        ASSERT_TRUE(processEventsUntil([this] { return settled(); }));
    }

    /// The font of the drawn text `text`.
    QFont fontOf(const QString& text) const
    {
        QQuickItem* shown = textItem(text);
        EXPECT_NE(shown, nullptr) << text.toStdString();
        return shown ? shown->property("font").value<QFont>() : QFont();
    }

    /// The presented web page, once it has settled in `state`.
    WebViewController* webPageIn(WebViewController::State state)
    {
        WebViewController* page = nullptr;
        const bool reached = processEventsUntil([&] {
            page = item("webView") ? webPage() : nullptr;
            return page && page->state() == state;
        });
        EXPECT_TRUE(reached) << "the web page reaches state " << static_cast<int>(state);
        return reached ? page : nullptr;
    }

    WebViewController* webPage()
    {
        const QList<ViewController*> presented = app.navigation().presentedControllers();
        if (presented.isEmpty()) {
            return nullptr;
        }
        const auto* wrapper = qobject_cast<NavigationController*>(presented.constLast());
        return wrapper ? qobject_cast<WebViewController*>(wrapper->stack()->topController())
                       : nullptr;
    }

    AppTabBarController* tabBar = nullptr;
    SettingsViewController* settings = nullptr;

private:
    const QLocale m_locale;
};

TEST_F(SettingsScreenUi, ListsTheSectionsAndChoosesTheDistanceUnit)
{
    openSettingsTab();
    for (const char* text :
         {"Settings", "FEEDBACK", "FAQ", "Support", "PUBLIC DOCUMENTS", "Privacy Policy",
          "Terms of Use", "OTHER", "Rate Us", "Share With Friends", "Distance", "Meters"}) {
        EXPECT_TRUE(showsText(QString::fromLatin1(text))) << text;
    }
    // The sections follow one another down the screen.
    EXPECT_LT(textItem(QStringLiteral("FEEDBACK"))->mapToScene({}).y(),
              textItem(QStringLiteral("PUBLIC DOCUMENTS"))->mapToScene({}).y());
    EXPECT_LT(textItem(QStringLiteral("PUBLIC DOCUMENTS"))->mapToScene({}).y(),
              textItem(QStringLiteral("OTHER"))->mapToScene({}).y());
    EXPECT_EQ(fontOf(QStringLiteral("FAQ")), Style::medium(20));
    screenshot("13-settings");

    tapRow("settingsRow6");
    auto* distance = top<DistanceViewController>();
    ASSERT_NE(distance, nullptr);
    EXPECT_TRUE(showsText(QStringLiteral("Feet")));
    EXPECT_FALSE(item("tabBar")->isVisible());
    QQuickItem* metersRow = item("distanceRow0");
    QQuickItem* feetRow = item("distanceRow1");
    ASSERT_NE(metersRow, nullptr);
    ASSERT_NE(feetRow, nullptr);
    const auto checked = [](QQuickItem* row) {
        return row->findChild<QQuickItem*>(QStringLiteral("checkmark"))->isVisible();
    };
    EXPECT_TRUE(processEventsUntil([&] { return checked(metersRow); }));
    EXPECT_FALSE(checked(feetRow));
    screenshot("13-settings-distance");

    tap(feetRow);
    EXPECT_TRUE(checked(feetRow));
    EXPECT_FALSE(checked(metersRow));
    tap("leftBarButton");
    ASSERT_TRUE(processEventsUntil([this] { return settled(); }));
    EXPECT_EQ(top<SettingsViewController>(), settings);
    EXPECT_TRUE(showsText(QStringLiteral("Feet")));
    EXPECT_TRUE(item("tabBar")->isVisible());
}

TEST_F(SettingsScreenUi, ShowsEveryAnswerInFullAndLeavesTheFaqWithTheTab)
{
    openSettingsTab();
    tapRow("settingsRow0");
    auto* faq = top<FAQViewController>();
    ASSERT_NE(faq, nullptr);
    EXPECT_TRUE(showsText(QStringLiteral("How to use the application?")));
    screenshot("13-settings-faq");

    // Each answer stands whole below its question, and the next row below both.
    QQuickItem* list = item("faqList");
    ASSERT_NE(list, nullptr);
    for (int row = 0; row < 7; ++row) {
        list->setProperty("contentY", 0);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        const QByteArray name = "faqRow" + QByteArray::number(row);
        QQuickItem* cell = item(name.constData());
        ASSERT_NE(cell, nullptr) << row;
        auto* question = cell->findChild<QQuickItem*>(QStringLiteral("questionLabel"));
        auto* answer = cell->findChild<QQuickItem*>(QStringLiteral("answerLabel"));
        ASSERT_TRUE(question && answer);
        EXPECT_GE(question->height(), question->property("contentHeight").toReal()) << row;
        EXPECT_GE(answer->height(), answer->property("contentHeight").toReal()) << row;
        EXPECT_FALSE(answer->property("truncated").toBool()) << row;
        EXPECT_LE(answer->y() + answer->height(), cell->height()) << row;
    }

    // Away to the map and back (the questions hide the tab bar: the tabs are chosen as the
    // system would): the list, not the questions.
    tabBar->selectTab(AppTabBarController::map);
    app.time.runDue();
    tap("tabItem3");
    app.time.runDue();
    ASSERT_TRUE(processEventsUntil([this] { return settled(); }));
    EXPECT_EQ(top<SettingsViewController>(), settings);
    EXPECT_TRUE(showsText(QStringLiteral("PUBLIC DOCUMENTS")));
}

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

TEST_F(SettingsScreenUi, TheInAppShareSheetHandsTheInvitationOn)
{
    openSettingsTab();
    tapRow("settingsRow5");
    ASSERT_EQ(app.shareSheet.shared.size(), 1);
    const QString invitation = app.shareSheet.shared.constFirst();

    // The sheet the application uses where the platform has none.
    InAppShareSheet sheet({app.navigation(), app.mailComposer, app.urlOpener});
    sheet.share(invitation);
    EXPECT_TRUE(showsText(QStringLiteral("Copy")));
    EXPECT_TRUE(showsText(QStringLiteral("Send by Mail")));
    EXPECT_TRUE(showsText(QStringLiteral("Open Link")));
    EXPECT_TRUE(showsText(QStringLiteral("Cancel")));
    screenshot("13-share-sheet");
    tap("shareOpenLink");
    EXPECT_EQ(app.urlOpener.opened,
              QList<QUrl>{QUrl(QStringLiteral("appstream://wendlebrook.desktop"))});
    EXPECT_TRUE(
        processEventsUntil([this] { return app.navigation().presentedControllers().isEmpty(); }));
}

TEST_F(SettingsScreenUi, FrenchSetsTheRowTitlesSmaller)
{
    useLanguage(QLocale::French, QLocale::France);
    openSettingsTab();
    EXPECT_EQ(fontOf(QStringLiteral("FAQ")), Style::medium(16));
    EXPECT_EQ(fontOf(QStringLiteral("Meters")), Style::medium(20));
    screenshot("13-settings-fr");
    tapRow("settingsRow0");
    EXPECT_EQ(fontOf(QStringLiteral("How to use the application?")), Style::medium(20));
}

TEST_F(SettingsScreenUi, GermanSetsTheQuestionsSmaller)
{
    useLanguage(QLocale::German, QLocale::Germany);
    openSettingsTab();
    EXPECT_EQ(fontOf(QStringLiteral("FAQ")), Style::medium(20));
    screenshot("13-settings-de");
    tapRow("settingsRow0");
    EXPECT_TRUE(showsText(QStringLiteral("How to use the application?")));
    EXPECT_EQ(fontOf(QStringLiteral("How to use the application?")), Style::medium(18));
    screenshot("13-settings-faq-de");
}

} // namespace
