// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/Application.h"
#include "AppFixture.h"
#include "BaseUi/ButtonLook.h"

#include <memory>

#include <QCoreApplication>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

// Loads QML through a real engine and checks what comes out: the main window's size and title, a
// text looked up by its key, and the shared button in each style. The window needs a launched
// delegate, handed to the engine before the load. The button test takes its expectations from
// ButtonLook::of(), so it checks that the drawn item agrees with that look and not that the look
// itself is right.
TEST(MainWindow, IsAPortraitPhoneWindow)
{
    AppFixture app;
    app.delegate->launch();
    QQmlApplicationEngine engine;
    Application::setUpEngine(engine);
    engine.setInitialProperties(
        {{QStringLiteral("appDelegate"), QVariant::fromValue(app.delegate.get())}});
    engine.load(Application::mainWindowUrl());
    // A failed load leaves no root object, so this also catches errors in the QML.
    ASSERT_EQ(engine.rootObjects().size(), 1);
    const auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 390);
    EXPECT_EQ(window->height(), 844);
    EXPECT_EQ(window->title(), QStringLiteral("Wendlebrook"));
    // Animations hand their frames back when their items go, before the engine does.
    qDeleteAll(engine.rootObjects());
    // No event loop runs here, so what was given to deleteLater() is deleted by hand while the
    // engine and `app` still live.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

namespace {

// qsTrId() gives the key itself back when no translation is found, so "Online" shows that the
// table was in use.
TEST(Qml, LooksUpTheStringTableByKey)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { property string text: qsTrId(\"scanner.online\") }",
                      QUrl());
    const std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("text").toString(), QStringLiteral("Online"));
}

/// The shared button of one style, as a screen would declare it.
class Button : public ::testing::TestWithParam<int>
{};

TEST_P(Button, DrawsItsTitleOrItsImageAtItsSize)
{
    const auto style = static_cast<ButtonStyle::Style>(GetParam());
    const ButtonLook look = ButtonLook::of(style, QStringLiteral("en"));
    QQmlEngine engine;
    Application::setUpEngine(engine);
    QQmlComponent component(&engine);
    // A style without a title of its own draws the one its user gives.
    const QString title = look.title.isEmpty() ? QStringLiteral("Go") : look.title;
    // Only a style without a title gets a `text` line. For the others %2 is empty, so the title
    // must come from the button itself.
    component.setData(QStringLiteral("import QtQuick\nimport Wendlebrook\n"
                                     "Buttons { buttonStyle: %1; %2 }")
                          .arg(GetParam())
                          .arg(look.title.isEmpty() ? QStringLiteral("text: \"Go\"") : QString())
                          .toUtf8(),
                      QUrl());
    const std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* button = qobject_cast<QQuickItem*>(object.get());
    ASSERT_NE(button, nullptr);
    // An empty size means that the look sets none, so the content decides and only a size above
    // zero can be asked for.
    if (look.size.isEmpty()) {
        EXPECT_GT(button->implicitWidth(), 0);
        EXPECT_GT(button->implicitHeight(), 0);
    } else {
        EXPECT_EQ(QSizeF(button->implicitWidth(), button->implicitHeight()), look.size);
    }
    auto* content = button->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->property("text").toString(), look.hasImage() ? QString() : title);
    if (!look.hasImage()) {
        EXPECT_EQ(content->property("color").value<QColor>(), look.titleColor);
    }
    // The image item is there in every style and merely hidden where the look has no image.
    // value(0) gives null for an empty list.
    QQuickItem* image = content->childItems().value(0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->isVisible(), look.hasImage());
    if (look.hasImage()) {
        // 1 is Image.Ready in Qt Quick.
        EXPECT_EQ(image->property("status").toInt(), 1) << "the image is ready";
        EXPECT_EQ(image->property("source").toUrl(), look.image);
    }
}

// Range() leaves out its end, hence the + 1. The styles from Filled to SmallText must be numbered
// without gaps: valueToKey() gives null for a number with no key, which can't become a name.
INSTANTIATE_TEST_SUITE_P(
    Styles, Button, ::testing::Range(int(ButtonStyle::Filled), int(ButtonStyle::SmallText) + 1),
    [](const ::testing::TestParamInfo<int>& info) {
        return std::string(QMetaEnum::fromType<ButtonStyle::Style>().valueToKey(info.param));
    });

} // namespace
