// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Device.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// Told which devices the user chose in the map's list.
class ChooseMapDeviceViewDelegate
{
public:
    virtual ~ChooseMapDeviceViewDelegate() = default;
    virtual void didChooseDevice(const DevicePtr& device) = 0;
    virtual void didChooseAllDevices(const QList<DevicePtr>& devices) = 0;
};

/// The map's drop-down list: "All Devices", then one row per saved device; the chosen row is
/// checked.
class ChooseDeviceMapListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the map.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        /// "All Devices", or the device's name (empty without one).
        TitleRole = Qt::UserRole + 1,
        CheckedRole,
    };
    Q_ENUM(Role)

    static constexpr qreal rowHeight = 46;

    using QAbstractListModel::QAbstractListModel;

    /// "All Devices" and then `devices`, none checked.
    void setDevices(const QList<DevicePtr>& devices);
    /// No rows.
    void clear();
    /// The saved devices listed.
    QList<DevicePtr> allDevices() const { return m_devices; }
    int count() const { return rowCount(); }
    /// The row with the checkmark; -1 for none.
    int checkedRow() const { return m_checked; }
    void setCheckedRow(int row);

    /// The user chose `row`: the delegate hears of it and the row is checked.
    Q_INVOKABLE void choose(int row);

    /// Not owned.
    ChooseMapDeviceViewDelegate* delegate = nullptr;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    bool m_listed = false;
    QList<DevicePtr> m_devices;
    int m_checked = -1;
};
