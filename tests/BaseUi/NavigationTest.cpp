// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseUi/Navigation.h"

#include "BaseUi/BarButtonItem.h"

#include <algorithm>

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlListReference>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

/// A screen that writes down its life-cycle steps.
class Screen : public ViewController
{
public:
    // The log is held by reference and shared by the screens of a test, so the steps of different
    // screens land in one list in the order of the calls. Each test declares its list before the
    // navigation or stack, so the list outlives the screens they hold.
    explicit Screen(QString name, QStringList& log)
        : m_name(std::move(name))
        , m_log(log)
    {}
    QUrl viewUrl() const override { return {}; }

protected:
    void viewDidLoad() override { m_log.append(m_name + QStringLiteral(" load")); }
    // The flag is left out of the line, so an animated step and an unanimated one read alike in
    // the expected lists.
    void viewWillAppear(bool) override { m_log.append(m_name + QStringLiteral(" willAppear")); }
    void viewDidAppear(bool) override { m_log.append(m_name + QStringLiteral(" didAppear")); }
    void viewWillDisappear(bool) override
    {
        m_log.append(m_name + QStringLiteral(" willDisappear"));
    }
    void viewDidDisappear(bool) override { m_log.append(m_name + QStringLiteral(" didDisappear")); }

private:
    QString m_name;
    QStringList& m_log;
};

/// A screen that goes without the navigation bar.
class BarlessScreen : public Screen
{
public:
    explicit BarlessScreen(QString name, QStringList& log)
        : Screen(std::move(name), log)
    {
        // This is set during construction so that a stack built on this screen finds it at once:
        // the bar test expects a hidden bar before anything is pushed.
        setPrefersNavigationBarHidden(true);
    }
};

QStringList steps(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts) {
        list.append(QString::fromLatin1(text));
    }
    return list;
}

// Carries out the pending deleteLater() requests, for whichever object they were posted. The tests
// run no event loop, so without this call a released screen would stay in memory and a QPointer to
// it would not turn null.
void deleteLaterNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(NavigationStack, ScreensLoadOnceAndAppearAsTheyComeAndGo)
{
    QStringList log;
    Navigation navigation;
    navigation.setRootController(new Screen(QStringLiteral("root"), log));
    NavigationStack& stack = *navigation.rootStack();
    auto* details = new Screen(QStringLiteral("details"), log);
    // The covered screen goes through both disappearing steps before the new one loads. The pop
    // below runs the same order the other way round, and the root appears again without a second
    // "root load".
    stack.push(details, true);
    stack.pop(true);
    EXPECT_EQ(log, (steps({"root load", "root willAppear", "root didAppear", "root willDisappear",
                           "root didDisappear", "details load", "details willAppear",
                           "details didAppear", "details willDisappear", "details didDisappear",
                           "root willAppear", "root didAppear"})));
    // Reading the popped screen here relies on pop() not destroying it on the spot; nothing in
    // this test sends deferred deletes.
    EXPECT_EQ(details->navigationController(), nullptr);
}

TEST(NavigationStack, AStackNotOnScreenLoadsNothing)
{
    QStringList log;
    NavigationStack stack(new Screen(QStringLiteral("root"), log));
    stack.push(new Screen(QStringLiteral("pushed"), log), false);
    EXPECT_TRUE(log.isEmpty());
    // Being shown is what starts the life cycle. Only the top screen is brought up, so the
    // expected list has three steps of "pushed" and none of "root", which stays unloaded
    // underneath.
    stack.setShown(true, false);
    EXPECT_EQ(log, (steps({"pushed load", "pushed willAppear", "pushed didAppear"})));
}

TEST(NavigationStack, TheBarFollowsTheTopScreenAnimatedAsTheChangeIs)
{
    QStringList log;
    NavigationStack stack(new BarlessScreen(QStringLiteral("root"), log));
    EXPECT_TRUE(stack.isNavigationBarHidden());
    // Each signal adds its animated flag, so the length counts the changes of the bar and the
    // values tell how each was made.
    std::vector<bool> changes;
    QObject::connect(&stack, &NavigationStack::navigationBarHiddenChanged,
                     [&](bool animated) { changes.push_back(animated); });

    // The root hides the bar and this screen wants it, so the bar changes and true is noted. The
    // next push, "more", also wants the bar and adds nothing; "full" hides it and adds false.
    stack.push(new Screen(QStringLiteral("details"), log), true);
    EXPECT_FALSE(stack.isNavigationBarHidden());
    stack.push(new Screen(QStringLiteral("more"), log), false);
    stack.push(new BarlessScreen(QStringLiteral("full"), log), false);
    EXPECT_TRUE(stack.isNavigationBarHidden());
    stack.pop(true);
    EXPECT_FALSE(stack.isNavigationBarHidden());
    // This uncovers "details", which wants the bar just as "more" did, so nothing is noted. The
    // next pop reaches the barless root and adds the last false.
    stack.pop(false);
    stack.pop(false);
    EXPECT_TRUE(stack.isNavigationBarHidden());
    // Only changes of the bar are told, each animated as its push or pop.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

TEST(NavigationStack, TheRootIsNeverPopped)
{
    QStringList log;
    NavigationStack stack(new Screen(QStringLiteral("root"), log));
    // Popping the last screen is refused with a null result instead of leaving an empty stack.
    EXPECT_EQ(stack.pop(false), nullptr);
    EXPECT_EQ(stack.depth(), 1);
}

TEST(NavigationStack, APoppedScreenLivesUntilEveryViewOfItIsGone)
{
    QStringList log;
    NavigationStack stack(new Screen(QStringLiteral("root"), log));
    // A QPointer turns null when its object is destroyed, which lets the checks below ask whether
    // the screen still lives without touching freed memory.
    QPointer<ViewController> pushed = new Screen(QStringLiteral("pushed"), log);
    stack.push(pushed, true);
    auto* view = new QObject;
    auto* secondView = new QObject;
    // Any QObject will do as a view here, since its destruction is what counts. With two of them
    // attached, the test can tell waiting for the last view from waiting for the first.
    stack.attachView(pushed, view);
    stack.attachView(pushed, secondView);
    stack.pop(true);
    // Pending deletes are carried out before each check that the screen lives; otherwise a delete
    // requested too early would go unnoticed.
    deleteLaterNow();
    ASSERT_TRUE(pushed);
    delete view;
    deleteLaterNow();
    ASSERT_TRUE(pushed);
    delete secondView;
    deleteLaterNow();
    EXPECT_FALSE(pushed);

    // Without a view, nothing holds it.
    QPointer<ViewController> unseen = new Screen(QStringLiteral("unseen"), log);
    stack.push(unseen, false);
    stack.pop(false);
    deleteLaterNow();
    EXPECT_FALSE(unseen);

    // Nor does a view that went before the pop.
    QPointer<ViewController> leftBehind = new Screen(QStringLiteral("left behind"), log);
    stack.push(leftBehind, false);
    {
        // This view is destroyed at the end of the block, while the screen is still on the stack.
        // It must no longer count when the pop decides whether to wait.
        QObject gone;
        stack.attachView(leftBehind, &gone);
    }
    stack.pop(false);
    deleteLaterNow();
    EXPECT_FALSE(leftBehind);
}

// Builds an alert with a single OK button and no proposed button. Without a handler the
// std::function is empty, so choosing that button must work with nothing to call.
Alert alertWith(const QString& title, std::function<void()> handler = {})
{
    return Alert{title, {}, {AlertAction{QStringLiteral("OK"), {}, {}, std::move(handler)}}, {}};
}

TEST(NavigationAlerts, AnAlertWaitsForTheOneOnScreen)
{
    Navigation navigation;
    navigation.presentAlert(alertWith(QStringLiteral("first")));
    navigation.presentAlert(alertWith(QStringLiteral("second")));
    ASSERT_NE(navigation.currentAlert(), nullptr);
    EXPECT_EQ(navigation.currentAlert()->title, QStringLiteral("first"));
    // currentAlert() gives the alert as data and alert() the object that is drawn, read by
    // property name. Both have to move on together when the queue advances.
    EXPECT_EQ(navigation.alert()->property("title").toString(), QStringLiteral("first"));
    // Choosing a button closes the first alert and brings up the waiting one within the same call,
    // so the test needs no event loop in between.
    navigation.chooseAlertAction(0);
    ASSERT_NE(navigation.currentAlert(), nullptr);
    EXPECT_EQ(navigation.alert()->property("title").toString(), QStringLiteral("second"));
    navigation.chooseAlertAction(0);
    EXPECT_EQ(navigation.currentAlert(), nullptr);
    EXPECT_EQ(navigation.alert(), nullptr);
}

TEST(NavigationAlerts, TheAlertClosesBeforeItsButtonActs)
{
    Navigation navigation;
    bool closedFirst = false;
    // The handler runs inside chooseAlertAction(). It must find no current alert, and the alert it
    // presents itself must then come up directly instead of being lost when the call finishes.
    navigation.presentAlert(alertWith(QStringLiteral("question"), [&] {
        closedFirst = navigation.currentAlert() == nullptr;
        navigation.presentAlert(alertWith(QStringLiteral("answer")));
    }));
    navigation.chooseAlertAction(0);
    EXPECT_TRUE(closedFirst);
    ASSERT_NE(navigation.currentAlert(), nullptr);
    EXPECT_EQ(navigation.currentAlert()->title, QStringLiteral("answer"));
}

TEST(NavigationAlerts, AButtonsNamedColourReachesTheDrawnAlert)
{
    Navigation navigation;
    Alert alert{QStringLiteral("colours"), {}, {}, {}};
    alert.actions.push_back(
        AlertAction{QStringLiteral("plain"), AlertAction::Style::normal, {}, {}});
    alert.actions.push_back(AlertAction{
        QStringLiteral("accent"), AlertAction::Style::normal, QStringLiteral(" mainBlue"), {}});
    navigation.presentAlert(std::move(alert));
    // The buttons are reached as a QML list property, by name. The count is asserted first because
    // the checks after it index into the list.
    const QQmlListReference buttons(navigation.alert(), "buttons");
    ASSERT_EQ(buttons.count(), 2);
    EXPECT_EQ(buttons.at(1)->property("titleColor"), QColor(0x2F, 0x6B, 0xFF));
    // The plain button names no colour and must differ from the accent; otherwise a list that
    // paints every button blue would pass.
    EXPECT_NE(buttons.at(0)->property("titleColor"), QColor(0x2F, 0x6B, 0xFF));
}

TEST(NavigationAlerts, AButtonThatIsNotThereDoesNothing)
{
    Navigation navigation;
    // No alert is on screen yet, so even index 0 has no button. Later, with one button, 1 and -1
    // lie just outside the range on either side, and the alert must stay open.
    navigation.chooseAlertAction(0);
    navigation.presentAlert(alertWith(QStringLiteral("only")));
    navigation.chooseAlertAction(1);
    navigation.chooseAlertAction(-1);
    ASSERT_NE(navigation.currentAlert(), nullptr);
    EXPECT_EQ(navigation.currentAlert()->title, QStringLiteral("only"));
}

/// An alert's buttons by style, the one it proposes, and the one Escape chooses.
struct WayOutCase
{
    const char* name;
    std::vector<AlertAction::Style> styles;
    // Both optionals hold positions in the list of styles. An empty proposal means that no button
    // is preferred, and an empty way out means that Escape leaves the alert open.
    std::optional<std::size_t> preferred;
    std::optional<std::size_t> wayOut;

    // GoogleTest finds this function by argument lookup and prints the case by its name in failure
    // messages instead of as raw bytes.
    friend void PrintTo(const WayOutCase& wayOut, std::ostream* out) { *out << wayOut.name; }
};

class AlertWayOut : public ::testing::TestWithParam<WayOutCase>
{};

TEST_P(AlertWayOut, EscapeChoosesTheButtonThatClosesWithoutActing)
{
    const WayOutCase& alertCase = GetParam();
    Alert alert{QStringLiteral("question"), {}, {}, alertCase.preferred};
    QStringList chosen;
    for (std::size_t i = 0; i < alertCase.styles.size(); ++i) {
        alert.actions.push_back(
            AlertAction{QString::number(i), alertCase.styles[i], {}, [&chosen, i] {
                            // The position is captured by value because the handler runs after the
                            // loop has ended; the list is captured by reference so that the test
                            // can read it.
                            chosen.append(QString::number(i));
                        }});
    }
    Navigation navigation;
    navigation.presentAlert(std::move(alert));

    // The result of goBack(), the closing of the alert and the handler that ran must all agree.
    // For a way out of 1 that means true, no alert left and exactly "1" in the list.
    EXPECT_EQ(navigation.goBack(), alertCase.wayOut.has_value());
    EXPECT_EQ(navigation.currentAlert() == nullptr, alertCase.wayOut.has_value());
    EXPECT_EQ(chosen,
              alertCase.wayOut ? QStringList{QString::number(*alertCase.wayOut)} : QStringList());
}

using Style = AlertAction::Style;

// A cancel button wins wherever it stands. Failing that, a single button is taken, or the other of
// two when one is proposed and the other is not destructive: with button 1 of two normal ones
// proposed, Escape takes 0. The remaining cases have no way out.
INSTANTIATE_TEST_SUITE_P(
    Alerts, AlertWayOut,
    ::testing::Values(
        WayOutCase{"its cancel button", {Style::normal, Style::cancel}, 0, 1},
        WayOutCase{"cancel beside destruction", {Style::cancel, Style::destructive}, 1, 0},
        WayOutCase{"its only button", {Style::normal}, std::nullopt, 0},
        WayOutCase{"the other of a proposal", {Style::normal, Style::normal}, 1, 0},
        WayOutCase{"the harmless other of a destructive proposal",
                   {Style::destructive, Style::normal},
                   0,
                   1},
        WayOutCase{
            "none without a proposal", {Style::normal, Style::normal}, std::nullopt, std::nullopt},
        WayOutCase{
            "none of two others", {Style::normal, Style::normal, Style::normal}, 0, std::nullopt},
        WayOutCase{"none but destruction", {Style::normal, Style::destructive}, 0, std::nullopt}),
    [](const ::testing::TestParamInfo<WayOutCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so blanks are
        // replaced. A new case must avoid other punctuation and must not share its name with
        // another.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

/// A screen whose way back is written down.
class LeavingScreen : public Screen
{
public:
    // The name and the log are kept a second time because those of the base are private. The base
    // is initialised first and gets a copy, so the name can then be moved into the member.
    LeavingScreen(QString name, QStringList& log)
        : Screen(name, log)
        , m_name(std::move(name))
        , m_log(log)
    {}
    // Returning true reports the step as handled. The screen only writes its line and does not
    // close itself, so the test has to dismiss the sheet on its own.
    bool goBack() override
    {
        m_log.append(m_name + QStringLiteral(" back"));
        return true;
    }

private:
    QString m_name;
    QStringList& m_log;
};

TEST(NavigationBack, EscapeLeavesTheScreenOnTopByItsOwnWayBack)
{
    QStringList log;
    Navigation navigation;
    navigation.setRootController(new LeavingScreen(QStringLiteral("root"), log));
    navigation.present(new LeavingScreen(QStringLiteral("sheet"), log), false);
    log.clear();

    EXPECT_TRUE(navigation.goBack());
    navigation.dismiss(false);
    EXPECT_TRUE(navigation.goBack());
    // Dismissing the sheet has written its disappearing steps as well; these are dropped so that
    // just the ways back are compared.
    log.removeIf([](const QString& step) { return !step.endsWith(QStringLiteral(" back")); });
    EXPECT_EQ(log, steps({"sheet back", "root back"}));
}

/// A pushed screen with a back button in the bar.
class BackButtonScreen : public Screen
{
public:
    BackButtonScreen(QStringList& log, std::function<void()> back)
        : Screen(QStringLiteral("pushed"), log)
    {
        // This screen does not override goBack(), so the test reaches the handler through the back
        // button in the bar and nothing else.
        setBarButtonItems(new BarButtonItem(ButtonStyle::Back, std::move(back), this), nullptr);
    }
};

TEST(NavigationBack, AScreenGoesBackByItsBarsBackButtonOrNotAtAll)
{
    QStringList log;
    Navigation navigation;
    navigation.setRootController(new Screen(QStringLiteral("root"), log));
    EXPECT_FALSE(navigation.goBack()) << "the first screen has no way back";

    int backs = 0;
    navigation.rootStack()->push(new BackButtonScreen(log, [&] { ++backs; }), false);
    EXPECT_TRUE(navigation.goBack());
    EXPECT_EQ(backs, 1);
}

TEST(NavigationModal, PresentedScreensAppearOverTheStackAndCloseInTurn)
{
    QStringList log;
    Navigation navigation;
    navigation.setRootController(new Screen(QStringLiteral("root"), log));
    log.clear();
    // QML keeps the views of the rows that stay: one row at a time, never a reset.
    QStringList rows;
    PresentedScreensModel& model = *navigation.presentedScreens();
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) {
                         rows.append(QStringLiteral("+%1-%2").arg(first).arg(last));
                     });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) {
                         rows.append(QStringLiteral("-%1-%2").arg(first).arg(last));
                     });
    QObject::connect(&model, &QAbstractItemModel::modelReset,
                     [&] { rows.append(QStringLiteral("reset")); });
    // No step of the root may follow: a presented screen covers the stack without making it
    // disappear. In the same way "mail" leaves "web" as it is, and "web" gets no second appearance
    // when "mail" goes.
    navigation.present(new Screen(QStringLiteral("web"), log), true);
    navigation.present(new Screen(QStringLiteral("mail"), log), true);
    EXPECT_EQ(navigation.presentedControllers().size(), 2);
    EXPECT_EQ(
        model.data(model.index(1), PresentedScreensModel::ControllerRole).value<ViewController*>(),
        navigation.presentedControllers().last());
    navigation.dismiss(true);
    navigation.dismiss(true);
    // Two screens were presented, so this third call finds none. It must add neither a row change
    // nor a life-cycle step.
    navigation.dismiss(true);
    EXPECT_TRUE(navigation.presentedControllers().isEmpty());
    EXPECT_EQ(rows, (steps({"+0-0", "+1-1", "-1-1", "-0-0"})));
    EXPECT_EQ(log, (steps({"web load", "web willAppear", "web didAppear", "mail load",
                           "mail willAppear", "mail didAppear", "mail willDisappear",
                           "mail didDisappear", "web willDisappear", "web didDisappear"})));
}

} // namespace
