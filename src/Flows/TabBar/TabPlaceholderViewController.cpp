// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabPlaceholderViewController.h"

// Sets the title and hides the navigation bar once, at construction; the view address is fixed, so
// placeholders differ only by their title.
TabPlaceholderViewController::TabPlaceholderViewController(const QString& title, QObject* parent)
    : ViewController(parent)
{
    setTitle(title);
    setPrefersNavigationBarHidden(true);
}

QUrl TabPlaceholderViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/TabBar/qml/TabPlaceholderView.qml"));
}
