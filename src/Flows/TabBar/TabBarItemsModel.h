// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class NavigationStack;

/// The tab bar's items in tag order, each with the stack that its tab shows: the title, and the
/// image as drawn unselected and selected.
class TabBarItemsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tab bar.")

public:
    enum Role { TitleRole = Qt::UserRole + 1, ImageRole, SelectedImageRole, StackRole };

    struct Item
    {
        QString title;
        QUrl image;
        QUrl selectedImage;
        NavigationStack* stack = nullptr;

        bool operator==(const Item&) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<Item> items() const { return m_items; }
    void append(const Item& item);

private:
    QList<Item> m_items;
};
