// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafePlacesListModel.h"

#include <algorithm>

// Turns the held rows into the given ones with the smallest signals it can, matching places by
// identifier. Rows whose place is gone are removed first, then one pass over the new list either
// updates the row at that position or inserts a new one. Updates go through changeRow, which
// signals just the roles that differ. Reads come back through data(), where the first and last
// flags are worked out from the position and not stored.
void SafePlacesListModel::setRows(const QList<Row>& rows)
{
    const qsizetype before = m_rows.size();
    // Places keep their order: those that went leave, and the rest line up with `rows` as new
    // ones are inserted between them.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        const QUuid id = m_rows[i].id;
        if (std::none_of(rows.cbegin(), rows.cend(),
                         [&](const Row& row) { return row.id == id; })) {
            beginRemoveRows({}, static_cast<int>(i), static_cast<int>(i));
            // Going from the end to the start, a removal shifts only rows that have been visited
            // already.
            m_rows.removeAt(i);
            endRemoveRows();
        }
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // With A, C held and A, B, C given, A matches, B is inserted at 1, and C, pushed to 2,
        // matches in its turn.
        if (i < m_rows.size() && m_rows[i].id == rows[i].id) {
            changeRow(i, rows[i]);
            continue;
        }
        beginInsertRows({}, static_cast<int>(i), static_cast<int>(i));
        // The rows before i match by now, so i is at most the current size and a valid place to
        // insert.
        m_rows.insert(i, rows[i]);
        endInsertRows();
    }
    // Left over only where places changed their order, which the store never does.
    if (m_rows.size() > rows.size()) {
        // With A, B held and B, A given, B is inserted ahead of A, A matches, and the old B at the
        // end is dropped here.
        beginRemoveRows({}, static_cast<int>(rows.size()), static_cast<int>(m_rows.size() - 1));
        m_rows.resize(rows.size());
        endRemoveRows();
    }
    // The group's rounded ends follow the first and the last row.
    if (m_rows.size() != before && !m_rows.isEmpty()) {
        emit dataChanged(index(0), index(static_cast<int>(m_rows.size() - 1)),
                         {FirstRowRole, LastRowRole});
    }
}

void SafePlacesListModel::changeRow(qsizetype at, const Row& row)
{
    Row& old = m_rows[at];
    // Equal rows must stop here: an empty role list in dataChanged would tell views that every
    // role changed. The identifiers already match, so past this point at least one role is listed.
    if (old == row) {
        return;
    }
    QList<int> changed;
    if (old.name != row.name) {
        changed.append(NameRole);
    }
    if (old.details != row.details) {
        changed.append(DetailsRole);
    }
    if (old.spokenText != row.spokenText) {
        changed.append(SpokenTextRole);
    }
    if (old.renameName != row.renameName) {
        changed.append(RenameNameRole);
    }
    if (old.removeName != row.removeName) {
        changed.append(RemoveNameRole);
    }
    // Stored before the signal, because views read data() again in answer to it.
    old = row;
    const QModelIndex changedIndex = index(static_cast<int>(at));
    emit dataChanged(changedIndex, changedIndex, changed);
}

QUuid SafePlacesListModel::id(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].id : QUuid();
}

int SafePlacesListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SafePlacesListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows[index.row()];
    switch (role) {
    case NameRole:
        return row.name;
    case DetailsRole:
        return row.details;
    case SpokenTextRole:
        return row.spokenText;
    case RenameNameRole:
        return row.renameName;
    case RemoveNameRole:
        return row.removeName;
    case FirstRowRole:
        // This flag and the next depend on the position, so changeRow cannot see them change;
        // setRows signals them itself.
        return index.row() == 0;
    case LastRowRole:
        return index.row() + 1 == m_rows.size();
    default:
        return {};
    }
}

QHash<int, QByteArray> SafePlacesListModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {DetailsRole, "details"},
        {SpokenTextRole, "spokenText"},
        {RenameNameRole, "renameName"},
        {RemoveNameRole, "removeName"},
        {FirstRowRole, "firstRow"},
        {LastRowRole, "lastRow"},
    };
}
