// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarButtonItem.h"

// Keeps a bar button's fixed style and tap action beside its selected state; setSelected signals
// real changes alone, and trigger does nothing without an action.
BarButtonItem::BarButtonItem(ButtonStyle::Style style, std::function<void()> action,
                             QObject* parent)
    : QObject(parent)
    , m_style(style)
    , m_action(std::move(action))
{}

void BarButtonItem::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        emit selectedChanged();
    }
}

void BarButtonItem::trigger()
{
    if (m_action) {
        m_action();
    }
}
