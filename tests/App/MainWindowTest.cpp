#include "App/Application.h"
#include "AppFixture.h"

#include <memory>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

TEST(MainWindow, IsAPortraitPhoneWindow)
{
    AppFixture app;
    app.delegate->didFinishLaunching();
    QQmlApplicationEngine engine;
    Application::setUpEngine(engine);
    engine.setInitialProperties(
        {{QStringLiteral("appDelegate"), QVariant::fromValue(app.delegate.get())}});
    engine.load(Application::mainWindowUrl());
    ASSERT_EQ(engine.rootObjects().size(), 1);
    const auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 390);
    EXPECT_EQ(window->height(), 844);
    EXPECT_EQ(window->title(), QStringLiteral("Wendlebrook"));
    // Animations hand their frames back when their items go, before the engine does.
    qDeleteAll(engine.rootObjects());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

namespace {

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

} // namespace
