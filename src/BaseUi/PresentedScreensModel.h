// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

class ViewController;

/// The screens presented over the application's stack, the last one on top, for QML to draw.
/// Rows come and go one at a time, so the views of the screens that stay are kept.
class PresentedScreensModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigation.")

public:
    enum Role { ControllerRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<ViewController*> controllers() const { return m_controllers; }
    void append(ViewController* controller);
    /// Takes the last row off; none when there is none.
    ViewController* takeLast();

private:
    QList<ViewController*> m_controllers;
};
