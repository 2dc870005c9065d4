// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ButtonLook.h"

#include <functional>

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A button that a screen puts in the navigation bar while it is on top: a shared button style,
/// a selected state, and what a tap does.
class BarButtonItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by screens.")
    Q_PROPERTY(ButtonStyle::Style buttonStyle READ buttonStyle CONSTANT)
    Q_PROPERTY(bool selected READ isSelected NOTIFY selectedChanged)

public:
    BarButtonItem(ButtonStyle::Style style, std::function<void()> action,
                  QObject* parent = nullptr);

    ButtonStyle::Style buttonStyle() const { return m_style; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    /// The button was tapped.
    Q_INVOKABLE void trigger();

signals:
    void selectedChanged();

private:
    ButtonStyle::Style m_style;
    std::function<void()> m_action;
    bool m_selected = false;
};
