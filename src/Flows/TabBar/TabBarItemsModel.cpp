// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabBarItemsModel.h"

#include "BaseUi/NavigationStack.h"

// Presents a flat, append-only list of tab items to QML views. Rows are added through append(),
// which announces each one to attached views; a delegate then reads its fields by the names in
// roleNames(), which data() resolves by role number.
int TabBarItemsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant TabBarItemsModel::data(const QModelIndex& index, int role) const
{
    // Turns away rows out of range and indexes of other models, so the list access below stays in
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Item& item = m_items[index.row()];
    switch (role) {
    case TitleRole:
        return item.title;
    case ImageRole:
        return item.image;
    case SelectedImageRole:
        return item.selectedImage;
    case StackRole:
        return QVariant::fromValue(item.stack);
    default:
        return {};
    }
}

QHash<int, QByteArray> TabBarItemsModel::roleNames() const
{
    return {{TitleRole, "title"},
            {ImageRole, "image"},
            {SelectedImageRole, "selectedImage"},
            {StackRole, "stack"}};
}

void TabBarItemsModel::append(const Item& item)
{
    const int row = static_cast<int>(m_items.size());
    // Views need this announcement before the list grows; first and last row are equal because one
    // item is added.
    beginInsertRows({}, row, row);
    m_items.append(item);
    endInsertRows();
}
