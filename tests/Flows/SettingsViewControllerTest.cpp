// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Settings/SettingsViewController.h"

#include "AppFixture.h"
#include "BaseUi/NavigationController.h"
#include "BaseUi/Resources.h"
#include "Flows/Settings/DistanceViewController.h"
#include "Flows/Settings/FAQViewController.h"
#include "Flows/Settings/SettingsFontSizes.h"
#include "Flows/Settings/WebViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/SettingsKeys.h"
#include "TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The settings keys are plain C strings, while the stores take QString.
QString key(const char* name)
{
    return QString::fromLatin1(name);
}

/// The values of the role named `role` in every row of `model`, as QML's delegates see them.
QVariantList column(const QAbstractItemModel& model, const QByteArray& role)
{
    // Finds the role's number by its name, the reverse of how a view uses the table; -1 stands for
    // a name the model does not have. The check is an EXPECT because GoogleTest's fatal assertions
    // cannot be used in a function that returns a value.
    const int roleKey = model.roleNames().key(role, -1);
    EXPECT_NE(roleKey, -1) << role.constData();
    QVariantList values;
    for (int row = 0; row < model.rowCount(); ++row) {
        values.append(model.data(model.index(row, 0), roleKey));
    }
    return values;
}

// Wraps the expected texts as QString inside QVariant, the form that `column()` gives for a text
// role, so the two lists can be compared directly.
QVariantList texts(std::initializer_list<const char*> values)
{
    QVariantList list;
    for (const char* value : values) {
        list.append(QString::fromUtf8(value));
    }
    return list;
}

/// The Settings tab, opened the way a user opens it after the loading screen.
class SettingsTab : public ::testing::Test
{
protected:
    /// Opens the tab; the screen reads "rateUs" as it is now.
    void openSettingsTab()
    {
        // The flag has to be stored before the launch for the tab bar to be on top after loading.
        // Stored units and remote values are likewise set by the tests before this method is
        // called.
        app.defaults.setBoolean(key(SettingsKeys::onboardingDone), true);
        app.launchAndWaitForLoading();
        tabBar = app.top<AppTabBarController>();
        ASSERT_NE(tabBar, nullptr);
        tabBar->selectTab(AppTabBarController::settings);
        // Lets the work queued by the tab change run before the stack is looked at.
        app.time.runDue();
        stack = tabBar->stack(AppTabBarController::settings);
        settings = qobject_cast<SettingsViewController*>(stack->topController());
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(settings->isVisible());
    }

    /// The model row that shows `setting`.
    int rowOf(Settings setting) const
    {
        // Searching for the setting spares the tests fixed row numbers, so they hold even if the
        // order of the list changes.
        SettingsListModel* model = settings->sectionsModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->setting(row) == setting) {
                return row;
            }
        }
        // Marks the test as failed without leaving it; the caller goes on with -1, which is no row
        // of the model.
        ADD_FAILURE() << "no row for the setting";
        return -1;
    }

    // Reads the text through the model's role, as the list itself does, and not from the stored
    // setting.
    QString distanceSubtitle() const
    {
        SettingsListModel* model = settings->sectionsModel();
        return model->data(model->index(rowOf(Settings::distance)), SettingsListModel::SubtitleRole)
            .toString();
    }

    // Taps the row and looks at the top of the tab's own stack. Null means that something else is
    // there, for example the settings list itself when nothing was pushed.
    template <typename Screen>
    Screen* tapAndFindPushed(Settings setting)
    {
        settings->selectRow(rowOf(setting));
        return qobject_cast<Screen*>(stack->topController());
    }

    /// The web page viewer presented last, inside its navigation stack.
    WebViewController* presentedWebPage()
    {
        const QList<ViewController*> presented = app.navigation().presentedControllers();
        // With nothing presented the index is -1. `QList::value()` then gives a null pointer,
        // where `at()` would be out of bounds, and the cast passes the null on to the caller.
        auto* wrapper = qobject_cast<NavigationController*>(presented.value(presented.size() - 1));
        return wrapper ? qobject_cast<WebViewController*>(wrapper->stack()->topController())
                       : nullptr;
    }

    AppFixture app;
    AppTabBarController* tabBar = nullptr;
    NavigationStack* stack = nullptr;
    SettingsViewController* settings = nullptr;
};

TEST_F(SettingsTab, ShowsThreeSectionsInOrderWithUpperCaseTitles)
{
    openSettingsTab();
    EXPECT_EQ(settings->title(), QStringLiteral("Settings"));
    EXPECT_EQ(settings->sections(),
              (QList<SettingsSections>{SettingsSections::feedback, SettingsSections::document,
                                       SettingsSections::other}));
    const SettingsListModel& model = *settings->sectionsModel();
    // The title of a section is repeated in each of its rows: two, two and four rows make the
    // eight of the list.
    EXPECT_EQ(column(model, "sectionTitle"),
              texts({"FEEDBACK", "FEEDBACK", "PUBLIC DOCUMENTS", "PUBLIC DOCUMENTS", "OTHER",
                     "OTHER", "OTHER", "OTHER"}));
    EXPECT_EQ(column(model, "title"),
              texts({"FAQ", "Support", "Privacy Policy", "Terms of Use", "Rate Us",
                     "Share With Friends", "Distance", "Left-Behind Alerts"}));
    // Distance is the one row with a subtitle, and with nothing stored it reads "Meters".
    EXPECT_EQ(column(model, "subtitle"), texts({"", "", "", "", "", "", "Meters", ""}));
    // With sections of two, two and four rows, the first ones are at 0, 2 and 4, and the last ones
    // at 1, 3 and 7.
    EXPECT_EQ(column(model, "firstInSection"),
              (QVariantList{true, false, true, false, true, false, false, false}));
    EXPECT_EQ(column(model, "lastInSection"),
              (QVariantList{false, true, false, true, false, false, false, true}));

    QVariantList images;
    for (const char* name :
         {"Settings/faq", "Settings/mail", "Settings/privacyTerms", "Settings/privacyTerms",
          "Settings/rate", "Settings/share", "Settings/distance", "Settings/leftBehind"}) {
        const std::optional<QUrl> image = Resources::image(QString::fromLatin1(name));
        // Fatal, because the optional is dereferenced next; the message names the picture that
        // could not be found.
        ASSERT_TRUE(image) << name;
        images.append(*image);
    }
    EXPECT_EQ(column(model, "image"), images);
    // A missing picture turns into an empty address, which the next check catches. Otherwise eight
    // empty values could match eight empty ones and the comparison would pass.
    const QVariant chevron = Resources::image(QStringLiteral("Settings/chevron")).value_or(QUrl());
    EXPECT_FALSE(chevron.toUrl().isEmpty());
    EXPECT_EQ(column(model, "chevron"), QVariantList(8, chevron));
}

// The stored number that goes in and what both screens must make of it: the subtitle in the list
// and the checked row on the distance screen.
struct StoredUnitCase
{
    const char* label;
    // Empty leaves the setting untouched, as on a first start, which is not the same as storing 0.
    std::optional<int> stored;
    const char* subtitle;
    /// The checked row of the distance screen; -1 for none.
    int checkedRow;
};

// Derives from WithParamInterface and not from TestWithParam: the fixture already has
// `::testing::Test` as a base, and TestWithParam would bring in a second one.
class StoredUnits : public SettingsTab, public ::testing::WithParamInterface<StoredUnitCase>
{};

TEST_P(StoredUnits, TheDistanceRowNamesTheUnitAndTheDistanceScreenChecksIt)
{
    if (GetParam().stored) {
        app.defaults.setInteger(key(SettingsKeys::distance), *GetParam().stored);
    }
    openSettingsTab();
    // The list and the distance screen are checked in the same run, so they cannot disagree about
    // what an odd stored value means.
    EXPECT_EQ(distanceSubtitle(), QString::fromLatin1(GetParam().subtitle));

    auto* distance = tapAndFindPushed<DistanceViewController>(Settings::distance);
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->distanceNames(),
              (QStringList{QStringLiteral("Meters"), QStringLiteral("Feet")}));
    EXPECT_EQ(distance->checkedRow(), GetParam().checkedRow);
}

// Both 7 and -1 lie outside the two units. They must read "Meters" and check row 0, exactly as if
// nothing had been stored.
INSTANTIATE_TEST_SUITE_P(Units, StoredUnits,
                         ::testing::Values(StoredUnitCase{"fresh install", std::nullopt, "Meters",
                                                          0},
                                           StoredUnitCase{"meters", 0, "Meters", 0},
                                           StoredUnitCase{"feet", 1, "Feet", 1},
                                           StoredUnitCase{"no unit", 7, "Meters", 0},
                                           StoredUnitCase{"negative", -1, "Meters", 0}),
                         LabelName());

TEST_F(SettingsTab, ChoosingFeetShowsFeetInTheListOnceBackWithoutRebuildingIt)
{
    openSettingsTab();
    auto* distance = tapAndFindPushed<DistanceViewController>(Settings::distance);
    ASSERT_NE(distance, nullptr);
    EXPECT_TRUE(distance->hidesTabBar());
    EXPECT_TRUE(tabBar->isTabBarHidden());
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(distance->titleText(), QStringLiteral("Distance"));

    QSignalSpy checked(distance, &DistanceViewController::checkedRowChanged);
    distance->selectRow(1);
    EXPECT_EQ(distance->checkedRow(), 1);
    EXPECT_EQ(checked.size(), 1);
    // The choice is stored on the tap, while the distance screen is still open, and not on leaving
    // it.
    EXPECT_EQ(app.defaults.integer(key(SettingsKeys::distance)), 1);
    // Rows beyond the units change nothing.
    distance->selectRow(2);
    // 2 and -1 are the nearest rows on either side of the valid 0 and 1; neither may move the
    // check mark or reach the store.
    distance->selectRow(-1);
    EXPECT_EQ(distance->checkedRow(), 1);
    EXPECT_EQ(app.defaults.integer(key(SettingsKeys::distance)), 1);

    // Attached after the choice and just before going back, so the two spies record what the
    // return to the list does and nothing earlier.
    QSignalSpy reset(settings->sectionsModel(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(settings->sectionsModel(), &QAbstractItemModel::dataChanged);
    distance->backButtonClick();
    EXPECT_EQ(stack->topController(), settings);
    EXPECT_FALSE(tabBar->isTabBarHidden());
    EXPECT_EQ(distanceSubtitle(), QStringLiteral("Feet"));
    // No reset means that the view keeps its rows. A single change is announced instead, for the
    // distance row and its subtitle role; the arguments of `dataChanged` are the first index, the
    // last index and the list of roles.
    EXPECT_EQ(reset.size(), 0);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), rowOf(Settings::distance));
    EXPECT_EQ(changed.first().at(2).value<QList<int>>(),
              QList<int>{SettingsListModel::SubtitleRole});

    // Metres again, this time leaving with a swipe.
    distance = tapAndFindPushed<DistanceViewController>(Settings::distance);
    ASSERT_NE(distance, nullptr);
    // This is a newly pushed screen, so the check mark on feet comes from the stored setting.
    EXPECT_EQ(distance->checkedRow(), 1);
    distance->selectRow(0);
    // The list has to be brought up to date on this way out as well, not just after the back
    // button.
    distance->swipeBack();
    EXPECT_EQ(distanceSubtitle(), QStringLiteral("Meters"));
}

// One possible outcome of the remote fetch, and whether the row then asks before it opens the
// review page.
struct RateUsCase
{
    const char* label;
    /// The remote value as served at launch; none: the fetch fails.
    std::optional<const char*> served;
    bool asksTheQuestion;
};

class RateUsValues : public SettingsTab, public ::testing::WithParamInterface<RateUsCase>
{};

TEST_P(RateUsValues, OnlyOneAsksTheQuestionEverythingElseOpensTheReviewPage)
{
    if (GetParam().served) {
        // Served or failed before the launch, because the value is fetched at launch and read when
        // the settings screen is made.
        app.remoteConfig.served.insert(key(SettingsKeys::rateUs),
                                       QString::fromUtf8(*GetParam().served));
    } else {
        app.remoteConfig.failure = QStringLiteral("The network is unreachable");
    }
    openSettingsTab();
    settings->selectRow(rowOf(Settings::rate));
    // After the current event.
    EXPECT_EQ(app.navigation().currentAlert(), nullptr);
    EXPECT_TRUE(app.urlOpener.opened.isEmpty());
    // The checks before this line make sure that the tap itself opens nothing; the effect comes
    // with the due work.
    app.time.runDue();

    if (GetParam().asksTheQuestion) {
        ASSERT_NE(app.navigation().currentAlert(), nullptr);
        EXPECT_EQ(app.navigation().currentAlert()->title,
                  QStringLiteral("Do You Like Wendlebrook?"));
        EXPECT_TRUE(app.urlOpener.opened.isEmpty());
        // "Yes" opens the review page.
        app.navigation().chooseAlertAction(0);
        app.time.runDue();
    } else {
        EXPECT_EQ(app.navigation().currentAlert(), nullptr);
    }
    // Both ways end at the same address, opened once: straight from the tap, or after the answer
    // to the question.
    EXPECT_EQ(app.urlOpener.opened,
              QList<QUrl>{QUrl(QStringLiteral("appstream://example.wendlebrook.wendlebrook"))});
}

// The value has to be exactly "1". A trailing blank is enough to miss it, and an empty value or a
// failed fetch counts like any other text: the review page opens without a question.
INSTANTIATE_TEST_SUITE_P(Values, RateUsValues,
                         ::testing::Values(RateUsCase{"one", "1", true},
                                           RateUsCase{"zero", "0", false},
                                           RateUsCase{"other text", "yes", false},
                                           RateUsCase{"one with a blank", "1 ", false},
                                           RateUsCase{"nothing served", "", false},
                                           RateUsCase{"fetch failed", std::nullopt, false}),
                         LabelName());

TEST_F(SettingsTab, TheRemoteValueCountsAsItWasWhenTheScreenWasMade)
{
    openSettingsTab();
    // Changed while the screen exists. Had the value been read at the tap, the question would
    // appear; the page opens directly instead, since the value from the making of the screen still
    // holds.
    app.defaults.setString(key(SettingsKeys::rateUs), QStringLiteral("1"));
    settings->selectRow(rowOf(Settings::rate));
    app.time.runDue();
    EXPECT_EQ(app.navigation().currentAlert(), nullptr);
    EXPECT_EQ(app.urlOpener.opened.size(), 1);
}

TEST_F(SettingsTab, FaqPushesTheSevenQuestionsAndALeftTabComesBackToTheList)
{
    openSettingsTab();
    // Attached before the tap, because the list scrolls to its top while the FAQ is being pushed
    // over it.
    QSignalSpy scrolled(settings, &SettingsViewController::scrollToTop);
    auto* faq = tapAndFindPushed<FAQViewController>(Settings::faq);
    ASSERT_NE(faq, nullptr);
    // The list went back to its top as it went out of sight.
    EXPECT_EQ(scrolled.size(), 1);
    EXPECT_TRUE(faq->hidesTabBar());
    EXPECT_EQ(faq->titleText(), QStringLiteral("FAQ"));
    const AnswersModel& answers = *faq->props();
    EXPECT_EQ(column(answers, "question"),
              texts({"How to use the application?", "How to find a single headphone?",
                     "How to find two headphones?", "How to find the headphones case?",
                     "Why can't I see my device?", "Why are the numbers unstable?",
                     "Why don't devices appear on the map screen?"}));
    const QVariantList answerTexts = column(answers, "answer");
    ASSERT_EQ(answerTexts.size(), 7);
    EXPECT_EQ(answerTexts.first(),
              QStringLiteral("Turn on Bluetooth in order to detect your lost device. Select the "
                             "lost device from the list. A list of devices will appear after "
                             "scanning. Move around slowly and follow the distance indicators on "
                             "the screen."));
    EXPECT_EQ(answerTexts.at(2), QStringLiteral("Two headphones can be detected only if they are "
                                                "not in the case and connected to your Phone."));
    // A set drops repeated texts, so seven entries prove that no answer has been put under two
    // questions.
    QSet<QString> distinct;
    for (const QVariant& answer : answerTexts) {
        EXPECT_FALSE(answer.toString().isEmpty());
        distinct.insert(answer.toString());
    }
    EXPECT_EQ(distinct.size(), 7);

    // The tab is left with the FAQ on top, and on return the list must be there: leaving the tab
    // takes the pushed screen off the stack.
    tabBar->selectTab(AppTabBarController::map);
    app.time.runDue();
    tabBar->selectTab(AppTabBarController::settings);
    app.time.runDue();
    EXPECT_EQ(stack->topController(), settings);
    EXPECT_TRUE(settings->isVisible());

    // Leaving the tab from the list takes it to its top too.
    tabBar->selectTab(AppTabBarController::scan);
    // The count went to one when the FAQ covered the list. Leaving the tab from the FAQ added
    // nothing, as the list was already out of sight, and leaving it from the list makes two.
    EXPECT_EQ(scrolled.size(), 2);
}

TEST_F(SettingsTab, SupportStartsTheMailOrSaysThatNoneCanBeSent)
{
    openSettingsTab();
    settings->selectRow(rowOf(Settings::support));
    ASSERT_EQ(app.mailComposer.drafts.size(), 1u);
    EXPECT_EQ(app.mailComposer.drafts.front().recipients,
              QStringList{QStringLiteral("support@wendlebrook.example")});
    EXPECT_EQ(app.mailComposer.drafts.front().subject,
              QStringLiteral("Wendlebrook - User Question"));
    EXPECT_EQ(app.navigation().currentAlert(), nullptr);

    // Changed while the screen is open, so the ability to send mail has to be asked for at the tap
    // and cannot be remembered from the opening.
    app.mailComposer.canSendMail = false;
    settings->selectRow(rowOf(Settings::support));
    ASSERT_NE(app.navigation().currentAlert(), nullptr);
    EXPECT_EQ(app.navigation().currentAlert()->title, QStringLiteral("Mail Error"));
}

TEST_F(SettingsTab, ShareHandsOnTheInvitationAndTheStoreAddress)
{
    openSettingsTab();
    settings->selectRow(rowOf(Settings::share));
    const QUrl store(QStringLiteral("appstream://example.wendlebrook.wendlebrook"));
    // The store address is handed over twice: at the end of the text, after the line break, and on
    // its own as a link.
    const QList<RecordingShareSheet::Shared> expected{
        {QStringLiteral("This app will help you to find lost Bluetooth devices: \n") +
             store.toString(),
         store}};
    EXPECT_EQ(app.shareSheet.shared, expected);
}

// A row of the list and the address that its page must open.
struct DocumentCase
{
    const char* label;
    Settings row;
    const char* address;
};

class Documents : public SettingsTab, public ::testing::WithParamInterface<DocumentCase>
{};

TEST_P(Documents, OpenInTheWebViewerOverEverythingAndCloseWithBack)
{
    openSettingsTab();
    settings->selectRow(rowOf(GetParam().row));
    WebViewController* page = presentedWebPage();
    ASSERT_NE(page, nullptr);
    // The text that was handed over and the address made from it are checked separately; the
    // second is what an unusable text would leave empty.
    EXPECT_EQ(page->urlString, QString::fromLatin1(GetParam().address));
    EXPECT_EQ(page->url(), QUrl(QString::fromLatin1(GetParam().address)));
    // No web view reports back in this test, so the page stays in its loading state.
    EXPECT_EQ(page->state(), WebViewController::State::Loading);
    EXPECT_TRUE(page->isVisible());
    EXPECT_NE(page->leftBarButtonItem(), nullptr);
    // The list stays in its tab beneath.
    EXPECT_EQ(stack->topController(), settings);

    page->backButtonClick();
    EXPECT_TRUE(app.navigation().presentedControllers().isEmpty());

    // Opened a second time to try the other way of closing. The viewer is fetched again, since the
    // pointer from before belongs to the page that was closed.
    settings->selectRow(rowOf(GetParam().row));
    page = presentedWebPage();
    ASSERT_NE(page, nullptr);
    page->swipeBack();
    EXPECT_TRUE(app.navigation().presentedControllers().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pages, Documents,
                         ::testing::Values(DocumentCase{"privacy policy", Settings::privacy,
                                                        "https://wendlebrook.example/privacy"},
                                           DocumentCase{"terms of use", Settings::terms,
                                                        "https://wendlebrook.example/terms"}),
                         LabelName());

// The expected sizes for one language. The three texts are listed separately because a language
// may shrink one and leave the others.
struct FontSizeCase
{
    const char* label;
    const char* language;
    qreal rowTitle;
    qreal rowSubtitle;
    qreal question;
};

class FontSizes : public ::testing::TestWithParam<FontSizeCase>
{};

TEST_P(FontSizes, ShrinkOnlyInTheLanguagesThatNeedIt)
{
    const QString language = QString::fromLatin1(GetParam().language);
    // The sizes are whole numbers, which a floating-point value holds exactly, so a plain
    // comparison is enough.
    EXPECT_EQ(SettingsFontSizes::rowTitle(language), GetParam().rowTitle);
    EXPECT_EQ(SettingsFontSizes::rowSubtitle(language), GetParam().rowSubtitle);
    EXPECT_EQ(SettingsFontSizes::question(language), GetParam().question);
}

// Twenty is the size without shrinking. Russian lowers both texts of a row, French the title alone
// and German the question alone; Arabic keeps the full size like English.
INSTANTIATE_TEST_SUITE_P(Languages, FontSizes,
                         ::testing::Values(FontSizeCase{"English", "en", 20, 20, 20},
                                           FontSizeCase{"Russian", "ru", 16, 16, 20},
                                           FontSizeCase{"French", "fr", 16, 20, 20},
                                           FontSizeCase{"German", "de", 20, 20, 18},
                                           FontSizeCase{"Arabic", "ar", 20, 20, 20}),
                         LabelName());

/// The web page viewer on its own, presented as the settings present it.
class WebPage : public ::testing::Test
{
protected:
    // Sets the address before the page is presented, so the tests can check the outcome right
    // after the call. The page goes inside a navigation controller, and the application's
    // simulated time is handed to it, which lets the tests run its time-out without waiting.
    WebViewController* present(std::optional<QString> address)
    {
        auto* page = new WebViewController(app.time, app.navigation(), app.urlOpener);
        page->urlString = std::move(address);
        app.navigation().present(new NavigationController(page), true);
        return page;
    }

    AppFixture app;
};

TEST_F(WebPage, AnUnusableAddressShowsTheFailureAtOnceWithoutRetry)
{
    // In turn: no address, an empty one, one with a blank, a path without a host, plain http to a
    // remote host, and a local file. None of them may get as far as loading.
    for (const std::optional<QString>& address :
         {std::optional<QString>(), std::optional(QString()), std::optional(QStringLiteral("x y")),
          std::optional(QStringLiteral("/privacy")),
          std::optional(QStringLiteral("http://wendlebrook.example/privacy")),
          std::optional(QStringLiteral("file:///etc/passwd"))}) {
        WebViewController* page = present(address);
        EXPECT_EQ(page->state(), WebViewController::State::Failed)
            << address.value_or(QStringLiteral("none")).toStdString();
        EXPECT_TRUE(page->url().isEmpty());
        // Trying again would meet the same address, so no retry is offered. Calling `retry()` all
        // the same must leave the failure in place.
        EXPECT_FALSE(page->canRetry());
        EXPECT_EQ(page->failureMessage(), QStringLiteral("The address of this page is not valid."));
        page->retry();
        EXPECT_EQ(page->state(), WebViewController::State::Failed);
    }
}

// What the web view reports at the end of a load, and the state that must follow. A status of 0
// stands for a load that had none to report.
struct LoadCase
{
    const char* label;
    bool succeeded;
    int httpStatus;
    WebViewController::State state;
};

class PageLoads : public WebPage, public ::testing::WithParamInterface<LoadCase>
{};

TEST_P(PageLoads, AServerErrorCountsAsAFailure)
{
    // Plain http is accepted for this local address, whereas the test above expects it to be
    // refused for a remote host. Nothing is fetched: the test itself reports the end of the load.
    WebViewController* page = present(QStringLiteral("http://127.0.0.1:9/privacy"));
    ASSERT_EQ(page->state(), WebViewController::State::Loading);
    page->pageLoadFinished(GetParam().succeeded, GetParam().httpStatus);
    EXPECT_EQ(page->state(), GetParam().state);
}

// A load can succeed and still bring an error page, so the status counts as well: 304 passes, 404
// and 500 fail. A success without a status is trusted, and a failed load fails whatever the
// status.
INSTANTIATE_TEST_SUITE_P(
    Answers, PageLoads,
    ::testing::Values(LoadCase{"ok", true, 200, WebViewController::State::Loaded},
                      LoadCase{"without a status", true, 0, WebViewController::State::Loaded},
                      LoadCase{"redirected", true, 304, WebViewController::State::Loaded},
                      LoadCase{"not found", true, 404, WebViewController::State::Failed},
                      LoadCase{"server error", true, 500, WebViewController::State::Failed},
                      LoadCase{"no connection", false, 0, WebViewController::State::Failed}),
    LabelName());

TEST_F(WebPage, APageWithoutAnAnswerFailsAfterSixtySecondsAndCanBeTriedAgain)
{
    WebViewController* page = present(QStringLiteral("http://127.0.0.1:9/privacy"));
    QSignalSpy stop(page, &WebViewController::stopRequested);
    QSignalSpy reload(page, &WebViewController::reloadRequested);
    // The limit is tried from both sides: after 59 seconds the page is still loading, and the
    // sixtieth ends it.
    app.time.advance(59s);
    EXPECT_EQ(page->state(), WebViewController::State::Loading);
    app.time.advance(1s);
    EXPECT_EQ(page->state(), WebViewController::State::Failed);
    // The page gives up by itself and has to tell the web view to stop, once.
    EXPECT_EQ(stop.size(), 1);
    EXPECT_TRUE(page->canRetry());
    EXPECT_EQ(page->failureMessage(),
              QStringLiteral("Check your internet connection and try again."));
    // The stopped load's own report changes nothing.
    page->pageLoadFinished(false, 0);

    page->retry();
    EXPECT_EQ(page->state(), WebViewController::State::Loading);
    EXPECT_EQ(reload.size(), 1);
    // The retry starts at 60 seconds and finishes at 90. Its time-out would fall at 120, which the
    // next step of 60 seconds passes, so a timer that was still in force would show as a failure
    // and a second stop.
    app.time.advance(30s);
    page->pageLoadFinished(true, 200);
    // The timer of the finished load does nothing when it comes.
    app.time.advance(60s);
    EXPECT_EQ(page->state(), WebViewController::State::Loaded);
    EXPECT_EQ(stop.size(), 1);

    // A link followed in the page loads under a time-out of its own.
    page->pageLoadStarted();
    EXPECT_EQ(page->state(), WebViewController::State::Loading);
    // The load began at 150 seconds on the simulated clock and fails at 210, a full sixty seconds
    // later. This is the second stop of the test, after the one for the first load.
    app.time.advance(60s);
    EXPECT_EQ(page->state(), WebViewController::State::Failed);
    EXPECT_EQ(stop.size(), 2);
}

// The page's links are decided as the policy says; those that leave the site reach the desktop.
TEST_F(WebPage, LinksThatLeaveTheSiteOpenOutsideTheApplication)
{
    WebViewController* page = present(QStringLiteral("https://wendlebrook.example/privacy"));
    // The first flag tells whether the main frame is to navigate, the second whether a link was
    // followed. True lets the page load in the viewer; false refuses it there, whether or not the
    // address is opened outside.
    EXPECT_TRUE(page->navigationRequested(page->url(), true, false));
    EXPECT_TRUE(page->navigationRequested(QUrl(QStringLiteral("https://wendlebrook.example/terms")),
                                          true, true));
    const QUrl elsewhere(QStringLiteral("https://elsewhere.example/"));
    // Without this press the link below would be refused and not handed to the desktop either.
    page->userPressed();
    EXPECT_FALSE(page->navigationRequested(elsewhere, true, true));
    // The web view's report of the refused navigation leaves the page as it is.
    page->pageLoadFinished(true, 200);
    // Names the refused address, so the start must be ignored; otherwise the page would go back to
    // loading and wait for an end that does not come.
    page->pageLoadStarted(elsewhere);
    EXPECT_EQ(page->state(), WebViewController::State::Loaded);
    // Neither a redirect nor a frame sends anything outside.
    EXPECT_FALSE(
        page->navigationRequested(QUrl(QStringLiteral("https://redirect.example/")), true, false));
    EXPECT_FALSE(
        page->navigationRequested(QUrl(QStringLiteral("https://frame.example/")), false, true));
    EXPECT_FALSE(page->navigationRequested(QUrl(QStringLiteral("file:///etc/passwd")), true, true));
    // The flag says that no user asked for this window, so its address must be missing from the
    // list checked next.
    page->newWindowRequested(QUrl(QStringLiteral("https://popup.example/")), false);
    EXPECT_EQ(app.urlOpener.opened, QList<QUrl>{elsewhere});

    // Without a browser the user is told.
    app.urlOpener.opens = false;
    page->userPressed();
    page->newWindowRequested(elsewhere, true);
    EXPECT_EQ(app.urlOpener.opened.size(), 2);
    ASSERT_NE(app.navigation().currentAlert(), nullptr);
    EXPECT_EQ(app.navigation().currentAlert()->title,
              QStringLiteral("No application can open this link"));
    EXPECT_EQ(app.navigation().currentAlert()->message, elsewhere.toDisplayString());
}

// A page's script can click a link, and the web view reports that as a link the user followed:
// only the user's own press on the page, a moment before, lets a link open outside, and one link
// per press.
TEST_F(WebPage, ALinkOpensOutsideOnlyJustAfterTheUsersOwnPressOncePerPress)
{
    // `pressedBefore` is the time between the press and the first link, empty when there is no
    // press at all; `links` is how many links follow, and `opened` how many of them may reach the
    // desktop.
    struct Case
    {
        const char* label;
        std::optional<std::chrono::milliseconds> pressedBefore;
        int links;
        qsizetype opened;
    };
    const QUrl elsewhere(QStringLiteral("https://elsewhere.example/"));
    // The limit of one second is inclusive: 1000 ms after the press the link still opens, at 1001
    // ms it does not.
    for (const Case& c :
         {Case{"without a press", std::nullopt, 1, 0}, Case{"just after a press", 200ms, 1, 1},
          Case{"a second after", 1000ms, 1, 1}, Case{"over a second after", 1001ms, 1, 0},
          Case{"two links for one press", 100ms, 2, 1}}) {
        // A link in the page and a request for a new window arrive through different methods, so
        // each case runs through both.
        for (const bool newWindow : {false, true}) {
            // A new page for each round, so a press left unused in the round before cannot count
            // here.
            WebViewController* page =
                present(QStringLiteral("https://wendlebrook.example/privacy"));
            // The opener is shared by the rounds, so its record has to be emptied before the
            // count.
            app.urlOpener.opened.clear();
            if (c.pressedBefore) {
                page->userPressed();
                app.time.advance(*c.pressedBefore);
            }
            // No time passes between the links. With two of them 100 ms after the press, the
            // second is still within the second allowed, so it can be turned down just because the
            // press has been used.
            for (int i = 0; i < c.links; ++i) {
                if (newWindow) {
                    page->newWindowRequested(elsewhere, true);
                } else {
                    // Refused inside the viewer in each case; the press decides merely whether the
                    // address goes to the desktop.
                    EXPECT_FALSE(page->navigationRequested(elsewhere, true, true));
                }
            }
            EXPECT_EQ(app.urlOpener.opened.size(), c.opened)
                << c.label << (newWindow ? ", new window" : ", link");
            // A link of the page's own site needs no press, and uses none up.
            EXPECT_TRUE(page->navigationRequested(
                QUrl(QStringLiteral("https://wendlebrook.example/terms")), true, true));
        }
    }
}

} // namespace
