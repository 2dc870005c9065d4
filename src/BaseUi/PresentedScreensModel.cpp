// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PresentedScreensModel.h"

#include "ViewController.h"

// Offers a list of screen pointers as a flat list model with a single role. Changes happen only at
// the end of the list, between the begin and end calls that tell attached views which row is
// affected. The model never deletes a screen; takeLast hands the pointer back.
int PresentedScreensModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_controllers.size());
}

QVariant PresentedScreensModel::data(const QModelIndex& index, int role) const
{
    // checkIndex also refuses a row out of range, so the list access below needs no check of its
    // own.
    if (role != ControllerRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    return QVariant::fromValue(m_controllers[index.row()]);
}

QHash<int, QByteArray> PresentedScreensModel::roleNames() const
{
    return {{ControllerRole, "controller"}};
}

void PresentedScreensModel::append(ViewController* controller)
{
    const int row = static_cast<int>(m_controllers.size());
    beginInsertRows({}, row, row);
    m_controllers.append(controller);
    endInsertRows();
}

ViewController* PresentedScreensModel::takeLast()
{
    if (m_controllers.isEmpty()) {
        return nullptr;
    }
    // With three screens this is row 2; it has to be announced before the list shrinks.
    const int row = static_cast<int>(m_controllers.size()) - 1;
    beginRemoveRows({}, row, row);
    ViewController* last = m_controllers.takeLast();
    endRemoveRows();
    return last;
}
