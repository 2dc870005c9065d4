#pragma once

#include "App/Application.h"
#include "AppFixture.h"
#include "LoopbackHttpServer.h"

#include <functional>

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

/// The real window and QML on the simulated application, drawn offscreen.
class ShellUi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.navigation().setAnimationsEnabled(false);
        app.delegate->didFinishLaunching();
        Application::setUpEngine(engine);
        engine.setInitialProperties(
            {{QStringLiteral("appDelegate"), QVariant::fromValue(app.delegate.get())}});
        engine.load(Application::mainWindowUrl());
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override
    {
        // Animations hand their frames back when their items go, before the engine does.
        qDeleteAll(engine.rootObjects());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    /// Texts drawn inside the window: visible, not transparent, within its bounds.
    QStringList textsOnScreen() const
    {
        QStringList texts;
        const QRectF bounds(0, 0, window->width(), window->height());
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() == 0) {
                return;
            }
            if (item->inherits("QQuickText")) {
                const QRectF drawn = item->mapRectToScene(item->boundingRect());
                if (bounds.intersects(drawn)) {
                    texts.append(item->property("text").toString());
                }
            }
            for (QQuickItem* child : item->childItems()) {
                visit(child);
            }
        };
        visit(window->contentItem());
        return texts;
    }

    /// The drawn item named `objectName`, once there is one; a visible one where several have
    /// that name (each stack has a navigation bar).
    QQuickItem* item(const char* objectName) const
    {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String(objectName) &&
                (!found || !found->isVisible())) {
                found = item;
            }
            for (QQuickItem* child : item->childItems()) {
                visit(child);
            }
        };
        processEventsUntil([&] {
            visit(window->contentItem());
            return found != nullptr;
        });
        return found;
    }

    /// No bar is moving and no stack is between two screens.
    bool settled() const
    {
        bool moving = false;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            const bool stackBusy =
                item->inherits("QQuickStackView") && item->property("busy").toBool();
            const bool barMoving = item->objectName() == QLatin1String("tabBar") &&
                                   item->height() > 0 && item->height() < 58;
            moving = moving || stackBusy || barMoving;
            for (QQuickItem* child : item->childItems()) {
                visit(child);
            }
        };
        visit(window->contentItem());
        return !moving;
    }

    /// The drawn text item showing `text`, if there is one.
    QQuickItem* textItem(const QString& text) const
    {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (item->inherits("QQuickText") && item->property("text").toString() == text) {
                found = item;
            }
            for (QQuickItem* child : item->childItems()) {
                visit(child);
            }
        };
        visit(window->contentItem());
        return found;
    }

    bool showsText(const QString& text) const
    {
        return processEventsUntil([&] { return textsOnScreen().contains(text); });
    }

    /// Saves what the window shows to the build folder.
    void screenshot(const char* name)
    {
        QCoreApplication::processEvents();
        const QImage image = window->grabWindow();
        EXPECT_FALSE(image.isNull()) << name;
        const QString folder = QStringLiteral(WENDLEBROOK_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(QStringLiteral("%1/%2.png").arg(folder, QString::fromLatin1(name))));
    }

    /// Taps the item named `objectName` in its middle, as a finger would.
    void tap(const char* objectName)
    {
        QQuickItem* target = item(objectName);
        ASSERT_NE(target, nullptr) << objectName;
        tap(target);
    }

    void tap(QQuickItem* target)
    {
        const QPoint point =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        // Through the platform, as a real click comes: an event sent straight to the window
        // has no press position, so that drag handlers take every press for a long drag.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
        QCoreApplication::processEvents();
    }

    AppFixture app;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};
