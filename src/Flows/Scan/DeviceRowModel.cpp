// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceRowModel.h"

#include "BaseUi/Resources.h"
#include "Models/DistanceText.h"
#include "Models/LastSeenText.h"
#include "Models/Localizable.h"
#include "Models/ShownName.h"

#include <algorithm>
#include <utility>

namespace {

/// "Pods Pro, Other Devices, 2m away, Online". A screen reader speaks it as one sentence, so
/// the name an advertiser sent is put on one line.
QString spokenText(const QString& name, const QString& section,
                   const std::optional<QString>& distance, const QString& lastSeen)
{
    QString spokenName = ShownName::oneLine(name);
    // Tested after the name is put on one line, so a name with nothing left to speak counts as
    // missing too.
    if (spokenName.isEmpty()) {
        spokenName = Localizable::text("scanner.spokenNoName");
    }
    const QString spokenDistance = distance
                                       ? Localizable::text("scanner.spokenDistance").arg(*distance)
                                       : Localizable::text("scanner.spokenNoDistance");
    // The four texts are filled in by one call on purpose: chained calls would take a "%2" inside
    // a device's name for a placeholder.
    return Localizable::text("scanner.spokenRow")
        .arg(spokenName, section, spokenDistance, lastSeen);
}

} // namespace

// The section's title is needed by makeRow, which puts it into each row's spoken text.
DeviceRowModel::DeviceRowModel(QString section, QObject* parent)
    : QAbstractListModel(parent)
    , m_section(std::move(section))
{}

DeviceRowModel::Row DeviceRowModel::makeRow(const DeviceTrackedModel& entry, DistanceType unit,
                                            const QDateTime& now) const
{
    const Device& device = *entry.device;
    Row row{
        .device = entry.device,
        .isTracking = entry.isTracked,
        .name = device.name.value_or(QString()),
        .rssi = device.rssi,
        .distance = listDistanceText(device, unit),
        .lastSeen = lastSeenText(device, now),
        .kindIcon = Resources::image(device.kindIcon()).value_or(QUrl()),
        .connectionState = device.isConnecting,
        .spoken = {},
    };
    // Made last, because it is put together from the name, distance and last-seen text already in
    // the row.
    row.spoken = spokenText(row.name, m_section, row.distance, row.lastSeen);
    return row;
}

// Compares two rows of the same device, so the identifier needs no check. A distance going from
// "2m" to "3m" reports only the text, while one going from none to "3m" reports InRangeRole as
// well. A field added to Row needs a line here, or views keep its old value.
QList<int> DeviceRowModel::changedRoles(const Row& a, const Row& b)
{
    QList<int> roles;
    const auto compare = [&roles](bool differ, Role role) {
        if (differ) {
            roles.append(role);
        }
    };
    compare(a.name != b.name, NameRole);
    compare(a.rssi != b.rssi, RssiRole);
    compare(a.distance != b.distance, DistanceTextRole);
    compare(a.distance.has_value() != b.distance.has_value(), InRangeRole);
    compare(a.lastSeen != b.lastSeen, LastSeenTextRole);
    compare(a.kindIcon != b.kindIcon, KindIconRole);
    compare(a.isTracking != b.isTracking, TrackingRole);
    compare(a.connectionState != b.connectionState, ConnectionStateRole);
    compare(a.spoken != b.spoken, SpokenTextRole);
    return roles;
}

// The result counts from the start of m_rows, not from `from`; -1 when the identifier is not
// found.
qsizetype DeviceRowModel::indexOf(const QUuid& id, qsizetype from) const
{
    const auto found = std::find_if(m_rows.begin() + from, m_rows.end(),
                                    [&id](const Row& row) { return row.device->id == id; });
    return found == m_rows.end() ? -1 : found - m_rows.begin();
}

// Turns the present rows into the wanted ones with the fewest signals it can easily give, so that
// views keep their state: departed rows go first, then one walk inserts, moves and updates. For
// example, rows A B C D with C E A wanted lose D, then B; C moves up before A, E is inserted
// between them, and A is already in place.
void DeviceRowModel::setDevices(const QList<DeviceTrackedModel>& devices, DistanceType unit,
                                const QDateTime& now)
{
    const int before = count();

    // The first entry of an identifier wins; a list never holds one twice, but a row per
    // identifier is what keeps the updates sound.
    std::vector<Row> wanted;
    wanted.reserve(static_cast<size_t>(devices.size()));
    QSet<QUuid> wantedIds;
    wantedIds.reserve(devices.size());
    for (const DeviceTrackedModel& entry : devices) {
        if (!wantedIds.contains(entry.device->id)) {
            wantedIds.insert(entry.device->id);
            wanted.push_back(makeRow(entry, unit, now));
        }
    }

    // Rows of devices that left, in runs from the end so that indexes stay valid.
    for (qsizetype last = count() - 1; last >= 0;) {
        if (wantedIds.contains(m_rows[static_cast<size_t>(last)].device->id)) {
            --last;
            continue;
        }
        // Widens the run downwards: if B and C leave A B C D, rows 1 to 2 go in one removal and
        // the search goes on at row 0.
        qsizetype first = last;
        while (first > 0 &&
               !wantedIds.contains(m_rows[static_cast<size_t>(first - 1)].device->id)) {
            --first;
        }
        beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last));
        // The identifiers are read from the rows, so they must leave m_ids before the rows are
        // erased. m_ids always has to match m_rows, as the walk below relies on it to tell new
        // devices from known ones.
        for (qsizetype i = first; i <= last; ++i) {
            m_ids.remove(m_rows[static_cast<size_t>(i)].device->id);
        }
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }

    // Before each pass, the rows ahead of i already match the wanted ones in order and content.
    for (size_t i = 0; i < wanted.size();) {
        const QUuid& id = wanted[i].device->id;
        const int row = static_cast<int>(i);
        if (!m_ids.contains(id)) {
            // A run of new devices is one insertion.
            size_t end = i + 1;
            while (end < wanted.size() && !m_ids.contains(wanted[end].device->id)) {
                ++end;
            }
            beginInsertRows(QModelIndex(), row, static_cast<int>(end - 1));
            // Must come before the insertion, which moves the rows out of `wanted` and with them
            // the device pointers read here.
            for (size_t k = i; k < end; ++k) {
                m_ids.insert(wanted[k].device->id);
            }
            m_rows.insert(m_rows.begin() + static_cast<qsizetype>(i),
                          std::make_move_iterator(wanted.begin() + static_cast<qsizetype>(i)),
                          std::make_move_iterator(wanted.begin() + static_cast<qsizetype>(end)));
            endInsertRows();
            // The inserted rows are up to date already, so the walk skips past the whole run.
            i = end;
            continue;
        }
        if (m_rows[i].device->id != id) {
            // Lists keep their order, so a row moves only when the device manager's order
            // changes (a device saved or unsaved elsewhere).
            const qsizetype from = indexOf(id, static_cast<qsizetype>(i) + 1);
            // The device is known, is not at i, and cannot be ahead of i, where other identifiers
            // are settled. So `from` is found and lies beyond `row`, which makes this an upward
            // move that Qt accepts.
            beginMoveRows(QModelIndex(), static_cast<int>(from), static_cast<int>(from),
                          QModelIndex(), row);
            // Lifts one row and shifts those between down by one: with row 1 and from 3, A B C D
            // becomes A D B C.
            std::rotate(m_rows.begin() + row, m_rows.begin() + from, m_rows.begin() + from + 1);
            endMoveRows();
        }
        // Compared before the move below empties the wanted row. The row is replaced even when no
        // role differs, since the entry may carry another device object with the same identifier.
        const QList<int> roles = changedRoles(m_rows[i], wanted[i]);
        m_rows[i] = std::move(wanted[i]);
        if (!roles.isEmpty()) {
            emit dataChanged(index(row), index(row), roles);
        }
        ++i;
    }

    // Sent once, after all the changes; one device replaced by another leaves the count equal and
    // gives no signal.
    if (count() != before) {
        emit countChanged();
    }
}

// A row out of range gives a null pointer, which callers have to expect.
DevicePtr DeviceRowModel::device(int row) const
{
    return row >= 0 && row < count() ? m_rows[static_cast<size_t>(row)].device : nullptr;
}

bool DeviceRowModel::isTracking(int row) const
{
    return row >= 0 && row < count() && m_rows[static_cast<size_t>(row)].isTracking;
}

int DeviceRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DeviceRowModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows[static_cast<size_t>(index.row())];
    // A missing number becomes an invalid QVariant, which QML sees as undefined, rather than a
    // misleading 0.
    const auto optional = [](const std::optional<int>& value) {
        return value ? QVariant(*value) : QVariant();
    };
    switch (role) {
    case IdentifierRole:
        // QUuid writes lower-case digits, hence the conversion.
        return row.device->id.toString(QUuid::WithoutBraces).toUpper();
    case Qt::DisplayRole:
    case NameRole:
        return row.name;
    case RssiRole:
        return optional(row.rssi);
    case DistanceTextRole:
        // The dash is only for display; InRangeRole tells whether there is a distance.
        return row.distance.value_or(QStringLiteral("-"));
    case InRangeRole:
        return row.distance.has_value();
    case LastSeenTextRole:
        return row.lastSeen;
    case KindIconRole:
        return row.kindIcon;
    case TrackingRole:
        return row.isTracking;
    case ConnectionStateRole:
        return optional(row.connectionState);
    case SpokenTextRole:
        return row.spoken;
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceRowModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one breaks them without a compile error here.
    return {
        {IdentifierRole, QByteArrayLiteral("identifier")},
        {NameRole, QByteArrayLiteral("name")},
        {RssiRole, QByteArrayLiteral("rssi")},
        {DistanceTextRole, QByteArrayLiteral("distanceText")},
        {InRangeRole, QByteArrayLiteral("inRange")},
        {LastSeenTextRole, QByteArrayLiteral("lastSeenText")},
        {KindIconRole, QByteArrayLiteral("kindIcon")},
        {TrackingRole, QByteArrayLiteral("isTracking")},
        {ConnectionStateRole, QByteArrayLiteral("connectionState")},
        {SpokenTextRole, QByteArrayLiteral("spokenText")},
    };
}
