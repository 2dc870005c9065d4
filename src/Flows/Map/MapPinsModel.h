// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Device.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The pins on the map, one per placed device, in the order they were placed.
class MapPinsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the map.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        /// The device's identifier in upper-case 8-4-4-4-12 form.
        UuidStringRole = Qt::UserRole + 1,
        /// The advertised name; empty when there is none.
        TitleRole,
        LatitudeRole,
        LongitudeRole,
        /// The image of the device's kind.
        ImageRole,
    };
    Q_ENUM(Role)

    struct Pin
    {
        QString uuidString;
        std::optional<QString> title;
        Location coordinate;
        QString imageName;
    };

    using QAbstractListModel::QAbstractListModel;

    /// The pin of a device that has a location.
    static Pin pinOf(const Device& device);

    void append(const Pin& pin);
    void removeAll();
    int count() const { return static_cast<int>(m_pins.size()); }
    const Pin& at(int row) const { return m_pins.at(row); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<Pin> m_pins;
};
