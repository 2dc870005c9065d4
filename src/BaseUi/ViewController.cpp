// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewController.h"

#include "BarButtonItem.h"

// Runs the life-cycle steps for the containers, with two flags that let the view load once and
// make appearing and disappearing alternate, however often they are called.
ViewController::ViewController(QObject* parent)
    : QObject(parent)
{}

void ViewController::setTitle(const QString& title)
{
    if (title != m_title) {
        m_title = title;
        emit titleChanged();
    }
}

bool ViewController::goBack()
{
    if (m_leftBarButtonItem && m_leftBarButtonItem->buttonStyle() == ButtonStyle::Back) {
        m_leftBarButtonItem->trigger();
        return true;
    }
    return false;
}

void ViewController::loadViewIfNeeded()
{
    if (!m_viewLoaded) {
        m_viewLoaded = true;
        viewDidLoad();
    }
}

void ViewController::appear(bool animated)
{
    loadViewIfNeeded();
    if (m_visible) {
        return;
    }
    viewWillAppear(animated);
    // The flag changes between the two hooks: viewWillAppear() still finds the screen hidden,
    // while listeners of visibleChanged and viewDidAppear() find it shown.
    m_visible = true;
    emit visibleChanged();
    viewDidAppear(animated);
}

void ViewController::disappear(bool animated)
{
    if (!m_visible) {
        return;
    }
    viewWillDisappear(animated);
    m_visible = false;
    emit visibleChanged();
    viewDidDisappear(animated);
}
