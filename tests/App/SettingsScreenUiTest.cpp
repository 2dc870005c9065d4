// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsScreenUi.h"

// Drives the Settings tab of the drawn window with taps and checks the texts and fonts on screen
// and the controllers behind them. Each test opens with openSettingsTab(), which passes the
// loading screen on the simulated clock and sets `tabBar` and `settings`; top() and the later
// comparisons read these, so only useLanguage() comes before it. tapRow() then opens a screen and
// waits until the stacks are at rest. The default locale is shared by the whole process, so
// TearDown() puts it back.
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
    // Both rows have a mark, shown or hidden, so its visibility and not its presence tells the
    // chosen unit.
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
    // The same object as before, not merely the same type: going back uncovers the old list, which
    // must now show the new unit.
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
        // A list view makes rows only near its visible part, so each row is scrolled to the top
        // (mode 0, the beginning) before its item is looked up by name, such as faqRow3 for row 3.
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
        // For example, an answer at y 60 that is 100 high needs a cell of at least 160.
        EXPECT_LE(answer->y() + answer->height(), cell->height()) << row;
    }

    // Away to the map and back (the questions hide the tab bar: the tabs are chosen as the
    // system would): the list, not the questions.
    tabBar->selectTab(AppTabBarController::map);
    app.time.runDue();
    tap("tabItem3");
    app.time.runDue();
    ASSERT_TRUE(processEventsUntil([this] { return settled(); }));
    // Leaving the tab has popped the questions: the first list is on top again, as the same
    // object.
    EXPECT_EQ(top<SettingsViewController>(), settings);
    EXPECT_TRUE(showsText(QStringLiteral("PUBLIC DOCUMENTS")));
}

TEST_F(SettingsScreenUi, TheInAppShareSheetHandsTheInvitationOn)
{
    openSettingsTab();
    tapRow("settingsRow5");
    ASSERT_EQ(app.shareSheet.shared.size(), 1);
    // Kept to be passed on below, so that the sheet is tried with the application's own text and
    // link.
    const RecordingShareSheet::Shared invitation = app.shareSheet.shared.constFirst();

    // The sheet the application uses where the platform has none.
    InAppShareSheet sheet({app.navigation(), app.mailComposer, app.urlOpener});
    sheet.share(invitation.text, invitation.link);
    EXPECT_TRUE(showsText(QStringLiteral("Copy")));
    EXPECT_TRUE(showsText(QStringLiteral("Send by Mail")));
    EXPECT_TRUE(showsText(QStringLiteral("Cancel")));
    // The store page is a software centre's address, not a web page: shared, not opened.
    QQuickItem* openLink = item("shareOpenLink");
    ASSERT_NE(openLink, nullptr);
    // item() finds hidden items too, so the entry exists and its visibility carries the answer.
    EXPECT_FALSE(openLink->isVisible());
    screenshot("13-share-sheet");
    tap("shareCancel");
    EXPECT_TRUE(app.urlOpener.opened.isEmpty());
    EXPECT_TRUE(
        processEventsUntil([this] { return app.navigation().presentedControllers().isEmpty(); }));
}

TEST_F(SettingsScreenUi, FrenchSetsTheRowTitlesSmaller)
{
    // Must come before the tab is opened: a screen already made would keep the sizes of the
    // earlier locale.
    useLanguage(QLocale::French, QLocale::France);
    openSettingsTab();
    EXPECT_EQ(fontOf(QStringLiteral("FAQ")), Style::medium(16));
    // The smaller size is for row titles: the chosen unit beside them and the questions keep 20.
    EXPECT_EQ(fontOf(QStringLiteral("Meters")), Style::medium(20));
    screenshot("13-settings-fr");
    tapRow("settingsRow0");
    EXPECT_EQ(fontOf(QStringLiteral("How to use the application?")), Style::medium(20));
}

// The reverse of French: row titles keep 20 and the questions drop to 18.
TEST_F(SettingsScreenUi, GermanSetsTheQuestionsSmaller)
{
    useLanguage(QLocale::German, QLocale::Germany);
    openSettingsTab();
    EXPECT_EQ(fontOf(QStringLiteral("FAQ")), Style::medium(20));
    screenshot("13-settings-de");
    tapRow("settingsRow0");
    // fontOf() looks once and does not wait, so the text is awaited first.
    EXPECT_TRUE(showsText(QStringLiteral("How to use the application?")));
    EXPECT_EQ(fontOf(QStringLiteral("How to use the application?")), Style::medium(18));
    screenshot("13-settings-faq-de");
}
