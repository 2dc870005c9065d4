// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapPinsModel.h"

#include "BaseUi/Resources.h"
#include "CustomAnnotationView.h"

// Holds the map's pins as list rows: a device is turned into a pin, pins are added at the end, and
// the list is emptied as a whole. Adding and emptying signal both the rows and the count.
MapPinsModel::Pin MapPinsModel::pinOf(const Device& device)
{
    // The identifier becomes upper-case text without braces, so comparisons with it need that
    // form. A device without a location gets a default Location, so callers that want no such pin
    // must check first.
    return {device.id.toString(QUuid::WithoutBraces).toUpper(), device.oldName,
            device.location.value_or(Location{}),
            CustomAnnotationView::imageForTitle(device.oldName)};
}

void MapPinsModel::append(const Pin& pin)
{
    // count() is still the old size, which is the new pin's row: with three pins, row 3.
    beginInsertRows({}, count(), count());
    m_pins.append(pin);
    endInsertRows();
    emit countChanged();
}

void MapPinsModel::removeAll()
{
    // With no pins the range below would run from 0 to -1, which beginRemoveRows does not accept.
    if (m_pins.isEmpty()) {
        return;
    }
    beginRemoveRows({}, 0, count() - 1);
    m_pins.clear();
    endRemoveRows();
    emit countChanged();
}

int MapPinsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant MapPinsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Pin& pin = m_pins.at(index.row());
    switch (role) {
    case UuidStringRole:
        return pin.uuidString;
    case TitleRole:
        return pin.title.value_or(QString());
    case LatitudeRole:
        return pin.coordinate.latitude;
    case LongitudeRole:
        return pin.coordinate.longitude;
    case ImageRole:
        // A name without an image gives an empty URL.
        return Resources::image(pin.imageName).value_or(QUrl());
    default:
        return {};
    }
}

QHash<int, QByteArray> MapPinsModel::roleNames() const
{
    return {{UuidStringRole, "uuidString"},
            {TitleRole, "title"},
            {LatitudeRole, "latitude"},
            {LongitudeRole, "longitude"},
            {ImageRole, "image"}};
}
