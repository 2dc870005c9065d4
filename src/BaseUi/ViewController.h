// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class BarButtonItem;
class NavigationStack;

/// One screen's behaviour and state, drawn by the QML file at `viewUrl`. The containers it is
/// shown in (navigation stacks, the tab bar, modal presentation) call its life-cycle steps: it is
/// loaded once, before it first appears, and then appears and disappears as it comes and goes.
/// QML draws the screen and does not call these steps itself. The screen states which bars it
/// wants; the containers show and hide them as it comes to the top.
class ViewController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their flows.")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QUrl viewUrl READ viewUrl CONSTANT)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(BarButtonItem* leftBarButtonItem READ leftBarButtonItem CONSTANT)
    Q_PROPERTY(BarButtonItem* rightBarButtonItem READ rightBarButtonItem CONSTANT)

public:
    explicit ViewController(QObject* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    /// The QML file that draws this screen.
    virtual QUrl viewUrl() const = 0;

    /// Whether the navigation bar of the stack that holds this screen hides while the screen is
    /// on top.
    bool prefersNavigationBarHidden() const { return m_prefersNavigationBarHidden; }
    /// Whether the tab bar hides while this screen is the top of the shown tab's stack.
    bool hidesTabBar() const { return m_hidesTabBar; }

    /// The buttons at the ends of the navigation bar while this screen is on top; none leaves
    /// that end empty.
    BarButtonItem* leftBarButtonItem() const { return m_leftBarButtonItem; }
    BarButtonItem* rightBarButtonItem() const { return m_rightBarButtonItem; }

    /// The stack that holds this screen, if any.
    NavigationStack* navigationController() const { return m_navigationController; }
    bool isViewLoaded() const { return m_viewLoaded; }
    /// On screen: it has appeared and not disappeared since.
    bool isVisible() const { return m_visible; }

    void loadViewIfNeeded();

    /// The way back that Escape takes: the screen leaves as its own back, close or cancel
    /// button makes it leave. False where there is no way back. By default the navigation bar's
    /// back button, if the screen has one.
    virtual bool goBack();
    /// Called by containers; each does nothing when the screen is already in that state.
    void appear(bool animated);
    void disappear(bool animated);

signals:
    void titleChanged();
    void visibleChanged();

protected:
    /// Set in the constructor: the containers read them each time the screen comes to the top.
    void setPrefersNavigationBarHidden(bool hidden) { m_prefersNavigationBarHidden = hidden; }
    void setHidesTabBar(bool hides) { m_hidesTabBar = hides; }
    /// Set in the constructor; the screen owns them.
    void setBarButtonItems(BarButtonItem* left, BarButtonItem* right)
    {
        m_leftBarButtonItem = left;
        m_rightBarButtonItem = right;
    }

    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}

private:
    friend class NavigationStack;

    QString m_title;
    NavigationStack* m_navigationController = nullptr;
    bool m_viewLoaded = false;
    bool m_visible = false;
    bool m_prefersNavigationBarHidden = false;
    bool m_hidesTabBar = false;
    BarButtonItem* m_leftBarButtonItem = nullptr;
    BarButtonItem* m_rightBarButtonItem = nullptr;
};
