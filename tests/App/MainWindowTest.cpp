#include "App/Application.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

TEST(MainWindow, IsAPortraitPhoneWindow) {
    QQmlApplicationEngine engine;
    engine.load(Application::mainWindowUrl());
    ASSERT_EQ(engine.rootObjects().size(), 1);
    const auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 390);
    EXPECT_EQ(window->height(), 844);
    EXPECT_EQ(window->title(), QStringLiteral("Wendlebrook"));
}

} // namespace
