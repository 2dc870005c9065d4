// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/DeviceTrackedModel.h"
#include "Models/DistanceType.h"

#include <vector>

#include <QAbstractListModel>
#include <QDateTime>
#include <QSet>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// A list of devices on screen, one row per device, keyed by identifier. Each new list updates
/// the rows in place: a new device is an inserted row, a device that left a removed row, a
/// changed value a `dataChanged` of that row for the roles that changed. Scroll positions, a
/// pressed row and running animations survive the update. The texts that rules make are made
/// here, once per list.
class DeviceRowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by view models.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdentifierRole = Qt::UserRole + 1,
        /// The shown name; empty when there is none.
        NameRole,
        /// The latest signal strength in dBm; undefined without one.
        RssiRole,
        /// "3m", "10ft", or "-" without a signal.
        DistanceTextRole,
        /// True while there is a distance to show.
        InRangeRole,
        /// "Online", "5 minutes ago", ...
        LastSeenTextRole,
        /// The image of the device's kind.
        KindIconRole,
        /// The device is saved.
        TrackingRole,
        /// The connection state's raw value; undefined when unknown.
        ConnectionStateRole,
        /// The row as a screen reader says it: name, section, distance and last seen.
        SpokenTextRole,
    };
    Q_ENUM(Role)

    /// Rows of the list section titled `section`, which a screen reader says with each row.
    explicit DeviceRowModel(QString section, QObject* parent = nullptr);

    /// Makes the rows those of `devices`, in its order, with distances in `unit` and last-seen
    /// texts as of `now`.
    void setDevices(const QList<DeviceTrackedModel>& devices, DistanceType unit,
                    const QDateTime& now);

    int count() const { return static_cast<int>(m_rows.size()); }
    /// The device of `row`, none outside the list.
    DevicePtr device(int row) const;
    bool isTracking(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Row
    {
        DevicePtr device;
        bool isTracking = false;
        QString name;
        std::optional<int> rssi;
        std::optional<QString> distance;
        QString lastSeen;
        QUrl kindIcon;
        std::optional<int> connectionState;
        QString spoken;
    };

    Row makeRow(const DeviceTrackedModel& entry, DistanceType unit, const QDateTime& now) const;
    /// The roles in which `a` and `b` differ.
    static QList<int> changedRoles(const Row& a, const Row& b);
    qsizetype indexOf(const QUuid& id, qsizetype from) const;

    QString m_section;
    std::vector<Row> m_rows;
    QSet<QUuid> m_ids;
};
