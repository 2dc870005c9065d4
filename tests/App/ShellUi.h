// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "App/Application.h"
#include "AppFixture.h"
#include "DrawnPixels.h"
#include "LoopbackHttpServer.h"

#include <algorithm>
#include <functional>

#include <QDir>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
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
        app.delegate->launch();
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

    /// Saves what the window shows to the build folder, and gives it for its pixels to be checked.
    QImage screenshot(const char* name)
    {
        QCoreApplication::processEvents();
        const QImage image = window->grabWindow();
        EXPECT_FALSE(image.isNull()) << name;
        const QString folder = QStringLiteral(WENDLEBROOK_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(QStringLiteral("%1/%2.png").arg(folder, QString::fromLatin1(name))));
        return image;
    }

    /// The first Image item inside `item`; null when it has none.
    static const QQuickItem* imageIn(const QQuickItem* item)
    {
        const QList<QQuickItem*> inside = item->childItems();
        const auto image = std::find_if(inside.begin(), inside.end(), [](const QQuickItem* child) {
            return child->inherits("QQuickImage");
        });
        return image == inside.end() ? nullptr : *image;
    }

    /// Where `item` lies in the window.
    static QRectF sceneRect(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    /// What the Image item `image` shows, made again from its source at the size it is painted:
    /// the picture that the window must show where the item is.
    QImage pictureOf(const QQuickItem* image)
    {
        const QUrl source = image->property("source").toUrl();
        const QSize size(qRound(image->property("paintedWidth").toReal()),
                         qRound(image->property("paintedHeight").toReal()));
        QImage picture;
        if (source.scheme() == QLatin1String("image")) {
            auto* provider =
                dynamic_cast<QQuickImageProvider*>(engine.imageProvider(source.host()));
            if (provider != nullptr) {
                QSize original;
                picture = provider->requestImage(source.toString().section(QLatin1Char('/'), 3),
                                                 &original, size);
            }
        } else {
            QImageReader reader(source.scheme() == QLatin1String("qrc")
                                    ? QLatin1Char(':') + source.path()
                                    : source.toLocalFile());
            reader.setScaledSize(size);
            picture = reader.read();
        }
        return picture.isNull() || picture.size() == size
                   ? picture
                   : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    /// The share of the opaque pixels of the Image item `image` that `shot` shows as its
    /// picture has them: near 1 where it is drawn, near 0 where it is covered or missing. A
    /// picture drawn at its own size is shown exactly: a light one, whose pale parts the default
    /// `tolerance` takes for white, is told from a white cover with a smaller one.
    double imageShown(const QImage& shot, const QQuickItem* image, int tolerance = 40)
    {
        const QImage picture = pictureOf(image);
        if (picture.isNull()) {
            ADD_FAILURE() << "no picture for "
                          << image->property("source").toString().toStdString();
            return 0;
        }
        // Painted in the middle of the item, as an Image aligns by default.
        const QRectF item = sceneRect(image);
        const QPointF origin(item.center().x() - picture.width() / 2.0,
                             item.center().y() - picture.height() / 2.0);
        return DrawnPixels::pictureShown(shot, origin, picture, tolerance);
    }

    /// Checks that `shot` shows the alert titled `title` over the screens: its card's own colour
    /// along its leading edge, where nothing is written, and beside the card the dimming over the
    /// background of screens that show nothing else there.
    void expectAlertDrawn(const QImage& shot, const QString& title)
    {
        const QQuickItem* heading = textItem(title);
        ASSERT_NE(heading, nullptr) << title.toStdString();
        // The title lies in the card's column, and the card on the dimming.
        const QQuickItem* card = heading->parentItem()->parentItem();
        const QColor dimming = card->parentItem()->property("color").value<QColor>();
        // The card is all but opaque: what lies beneath hardly shows through it.
        const QColor colour = DrawnPixels::over(card->property("color").value<QColor>(),
                                                DrawnPixels::over(dimming, Qt::white));
        const double radius = card->property("radius").toReal();
        const QRectF shown = sceneRect(card);
        const QRectF edge(shown.left() + 2, shown.top() + radius, 8, shown.height() - 2 * radius);
        EXPECT_GE(DrawnPixels::share(shot, edge, colour, 8), 0.9)
            << "the alert's card shows "
            << DrawnPixels::describe(DrawnPixels::at(shot, edge.center())).toStdString() << " for "
            << colour.name().toStdString();
        // The card alone is near the light background: the dimming tells the alert from none.
        const QColor dimmed = DrawnPixels::over(dimming, window->color());
        const QRectF beside(shown.left() - 40, edge.top(), 16, edge.height());
        EXPECT_GE(DrawnPixels::share(shot, beside, dimmed, 8), 0.9)
            << "beside the alert's card "
            << DrawnPixels::describe(DrawnPixels::at(shot, beside.center())).toStdString()
            << " for " << dimmed.name().toStdString();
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
