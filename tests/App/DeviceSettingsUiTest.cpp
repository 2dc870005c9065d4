// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Details/DetailsViewController.h"
#include "Flows/SettingsDetails/RenamingViewController.h"
#include "Flows/SettingsDetails/SettingsDetailsViewController.h"
#include "Flows/TabBar/AppTabBarController.h"
#include "Managers/DeviceRepository.h"
#include "Managers/SettingsKeys.h"
#include "ShellUi.h"

#include <QInputMethodEvent>
#include <QLocale>

namespace {

using namespace std::chrono_literals;

/// The device settings and the renaming screen in the real window, reached from the find
/// screen, in the user's language `language`.
class DeviceSettingsUi : public ShellUi, public ::testing::WithParamInterface<const char*>
{
protected:
    // The default locale belongs to the whole process, so the old one is remembered first and put
    // back in TearDown.
    void SetUp() override
    {
        m_locale = QLocale();
        // The screens read the language when they are drawn: set before the window is made.
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        ShellUi::SetUp();
    }

    // Undoes SetUp in reverse order: the base class cleans up while the test's language still
    // applies, and only then does the old locale return.
    void TearDown() override
    {
        ShellUi::TearDown();
        QLocale::setDefault(m_locale);
    }

    /// Opens the find screen of the device that advertises `name`, then its settings.
    void openSettingsOf(const QString& name)
    {
        // Set before the loading delay runs out, so that the loading screen leads to the tab bar,
        // which the next assertion expects on top. A failed ASSERT here leaves only this helper;
        // the calling test goes on.
        app.defaults.setBoolean(QString::fromLatin1(SettingsKeys::onboardingDone), true);
        app.time.advance(LoadingViewController::delay);
        ASSERT_NE(app.top<AppTabBarController>(), nullptr);
        app.world.setBluetoothState(RadioState::on);
        // The number and signal come back on the settings screen: 12 is C in hexadecimal, hence
        // the ID starting 0000000C, -61 is shown as "-61 dBm", and the connected state as "Yes".
        app.world.advertise(numberedUuid(12), name, -61, PeripheralState::connected);
        app.time.advance(1s);
        ASSERT_TRUE(showsText(name));
        tap(textItem(name));
        // The tap starts a change of screen; the info button is tapped only once that has come to
        // rest.
        ASSERT_TRUE(processEventsUntil([&] { return settled(); }));
        tap("infoButton");
        ASSERT_TRUE(showsText(QStringLiteral("Notify When Lost")));
    }

    template <typename Controller>
    Controller* presented()
    {
        // Looks only at the last presented screen, so a result that is not null also proves that
        // nothing is presented above it. Null when nothing is presented or the last one is of
        // another type.
        const QList<ViewController*> screens = app.navigation().presentedControllers();
        return screens.isEmpty() ? nullptr : qobject_cast<Controller*>(screens.last());
    }

    /// The text that the keyboard's input method commits into the focused field.
    void commit(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        // The event goes straight to whatever has the focus, so the field must have it before this
        // is called.
        QObject* field = window->focusObject();
        ASSERT_NE(field, nullptr);
        QCoreApplication::sendEvent(field, &event);
        QCoreApplication::processEvents();
    }

    /// Types plain ASCII `text` key by key.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            // toLatin1() turns a character outside Latin-1 into 0, so emoji have to go through
            // commit() instead.
            QTest::keyClick(window, c.toLatin1());
        }
        QCoreApplication::processEvents();
    }

    QString fieldText() { return item("textField")->property("text").toString(); }

    // Adds the language to the name, as in "14-renaming-fr", so the runs do not share one
    // screenshot name.
    std::string shot(const char* screen) const { return std::string(screen) + '-' + GetParam(); }

    int doneFontSize() { return item("doneButton")->property("font").value<QFont>().pixelSize(); }

private:
    QLocale m_locale;
};

// Walks down from the find screen to the renaming and back up again. The same English words are
// expected in all three runs; the language changes only the font size of Done and Save.
TEST_P(DeviceSettingsUi, TheInfoButtonOpensTheSettingsAndTheNameRowTheRenaming)
{
    openSettingsOf(QStringLiteral("Pods Pro"));
    for (const char* text :
         {"Settings", "Done", "Device Name", "Pods Pro", "Level RSSI", "-61 dBm", "ID",
          "0000000C-1234-4ABC-8000-00000000000C", "Connect Bluetooth", "Yes"}) {
        EXPECT_TRUE(showsText(QString::fromLatin1(text))) << text;
    }
    // Done and Save are smaller where their words run long.
    const bool smaller = QLatin1String(GetParam()) == QLatin1String("fr");
    EXPECT_EQ(doneFontSize(), smaller ? 17 : 19);
    screenshot(shot("13-device-settings").c_str());

    tap("renamingCell");
    ASSERT_NE(presented<RenamingViewController>(), nullptr);
    ASSERT_NE(item("textField"), nullptr);
    EXPECT_EQ(fieldText(), QStringLiteral("Pods Pro"));
    // The field takes the focus without a tap, and the key presses below depend on it.
    EXPECT_TRUE(processEventsUntil([&] { return item("textField")->hasActiveFocus(); }));
    EXPECT_EQ(item("saveButton")->property("font").value<QFont>().pixelSize(), smaller ? 17 : 19);
    screenshot(shot("14-renaming").c_str());

    // Typed through the keyboard and saved: every screen beneath shows the new name.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_FALSE(item("saveButton")->isEnabled());
    type(QStringLiteral("K"));
    // One letter is still too short a name, so Save stays off just as it does for the empty field.
    EXPECT_FALSE(item("saveButton")->isEnabled());
    screenshot(shot("15-renaming-one-letter").c_str());
    type(QStringLiteral("itchen Buds"));
    EXPECT_TRUE(item("saveButton")->isEnabled());
    tap("saveButton");
    ASSERT_NE(presented<SettingsDetailsViewController>(), nullptr);
    EXPECT_TRUE(showsText(QStringLiteral("Kitchen Buds")));
    // A new repository reads the store itself, which shows that the name was saved and not only
    // changed on the screens. The test never marked the device as a favourite, so the single entry
    // comes from the renaming.
    const QList<DevicePtr> saved = app.devices.makeRepository()->fetchAll();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0]->name, QStringLiteral("Kitchen Buds"));

    tap("doneButton");
    EXPECT_TRUE(app.navigation().presentedControllers().isEmpty());
    EXPECT_TRUE(showsText(QStringLiteral("Kitchen Buds")));
    // The favourites button is on for the same reason: saving a new name also saves the device.
    EXPECT_TRUE(item("rightBarButton")->property("checked").toBool());
}

TEST_P(DeviceSettingsUi, TheFieldRefusesTheFortyFirstCharacter)
{
    openSettingsOf(QStringLiteral("Pods Pro"));
    tap("renamingCell");
    ASSERT_NE(item("textField"), nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return item("textField")->hasActiveFocus(); }));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);

    // One character to the reader, but four code points joined into one, or seven UTF-16 units.
    const QString technologist = QStringLiteral("\U0001F469\U0001F3FD\u200D\U0001F4BB");
    type(QString(38, QLatin1Char('W')));
    commit(technologist);
    type(QStringLiteral("W"));
    // 38 + 1 + 1 makes 40 characters as a reader counts them, although the string is 46 units
    // long. A limit on units would have refused the last W.
    const QString forty = QString(38, QLatin1Char('W')) + technologist + QLatin1Char('W');
    EXPECT_EQ(fieldText(), forty);
    type(QStringLiteral("X"));
    // The limit holds for committed text as well as for keys, and the emoji is refused whole, with
    // no part of it left in the field.
    commit(technologist);
    EXPECT_EQ(fieldText(), forty);
    screenshot(shot("16-renaming-forty").c_str());
}

TEST_P(DeviceSettingsUi, ALongHostileNameStaysPlainAndInside)
{
    // Markup, a character that reverses the text direction, and 240 wide letters: 252 units in
    // all, far beyond the forty that the field accepts.
    const QString name = QStringLiteral("<b>Buds</b>\u202E") + QString(240, QLatin1Char('W'));
    openSettingsOf(name);
    QQuickItem* label = item("deviceNameLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("text").toString(), name);
    EXPECT_EQ(label->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_TRUE(label->property("truncated").toBool());
    // Mapped to the window's coordinates, so that the edges can be compared with the window's
    // width.
    const QRectF drawn = label->mapRectToScene(label->boundingRect());
    EXPECT_GE(drawn.left(), 0);
    EXPECT_LE(drawn.right(), window->width());
    screenshot(shot("17-device-settings-hostile-name").c_str());

    tap("renamingCell");
    ASSERT_NE(item("textField"), nullptr);
    EXPECT_EQ(fieldText(), name);
    // Longer than a name may be: it can still be shortened.
    QTest::keyClick(window, Qt::Key_End);
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_EQ(fieldText(), name.chopped(1));
    // The name is still over the limit after losing one letter, so nothing may be added: an
    // overlong text can shrink but not grow.
    type(QStringLiteral("W"));
    EXPECT_EQ(fieldText(), name.chopped(1));
    screenshot(shot("18-renaming-hostile-name").c_str());
}

INSTANTIATE_TEST_SUITE_P(Languages, DeviceSettingsUi, ::testing::Values("en", "fr", "de"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The language becomes the end of the test's name. GoogleTest accepts
                             // only letters, digits and underscores there, so a value such as
                             // "pt-BR" would need converting.
                             return std::string(info.param);
                         });

} // namespace
