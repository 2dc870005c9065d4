// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChooseDeviceMapListModel.h"

#include "Models/Localizable.h"

// Keeps the rows of the map's drop-down: row 0 stands for all devices, and row n for the device at
// n - 1. m_listed tells a list filled with no devices, which still has row 0, from a cleared one
// without rows. Filling clears first, so views see a removal and then an insertion.
void ChooseDeviceMapListModel::setDevices(const QList<DevicePtr>& devices)
{
    clear();
    // The last row is the device count itself because of row 0: two devices give rows 0 to 2.
    beginInsertRows({}, 0, static_cast<int>(devices.size()));
    m_listed = true;
    m_devices = devices;
    endInsertRows();
    emit countChanged();
}

void ChooseDeviceMapListModel::clear()
{
    setCheckedRow(-1);
    if (!m_listed) {
        return;
    }
    // count() depends on m_listed, so the range has to be taken before the flag is cleared.
    beginRemoveRows({}, 0, count() - 1);
    m_listed = false;
    m_devices.clear();
    endRemoveRows();
    emit countChanged();
}

void ChooseDeviceMapListModel::setCheckedRow(int row)
{
    if (row == m_checked) {
        return;
    }
    const int previous = std::exchange(m_checked, row);
    for (const int changed : {previous, row}) {
        // Either row can be -1, for none, which has no index to signal.
        if (changed >= 0 && changed < count()) {
            emit dataChanged(index(changed), index(changed), {CheckedRole});
        }
    }
}

void ChooseDeviceMapListModel::choose(int row)
{
    if (row < 0 || row >= count()) {
        return;
    }
    setCheckedRow(-1);
    if (delegate) {
        if (row == 0) {
            delegate->didChooseAllDevices(m_devices);
        } else {
            delegate->didChooseDevice(m_devices.at(row - 1));
        }
    }
    // Checked last, so that an uncheck made while the delegate was called does not undo the
    // choice.
    setCheckedRow(row);
}

int ChooseDeviceMapListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_listed ? 0 : static_cast<int>(m_devices.size()) + 1;
}

QVariant ChooseDeviceMapListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    switch (role) {
    case TitleRole:
        return index.row() == 0 ? Localizable::text("map.allDevices")
                                : m_devices.at(index.row() - 1)->name.value_or(QString());
    case CheckedRole:
        return index.row() == m_checked;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChooseDeviceMapListModel::roleNames() const
{
    return {{TitleRole, "title"}, {CheckedRole, "checked"}};
}
