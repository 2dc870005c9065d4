// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsDetailsTableModel.h"

// Stores the table's rows as one flat list and brings it to a new list with the fewest signals its
// position-by-position comparison allows. A new list first trims the surplus at the end, then
// rewrites the kept rows that differ, then appends what is left over; the reads serve whatever the
// list holds at that moment. Going from 5 rows to 3 removes rows 3 to 4, and going from 2 to 6
// inserts rows 2 to 5. The begin and end calls must enclose each size change, or attached views
// lose count of the rows.
void SettingsDetailsTableModel::setRows(const QList<Row>& rows)
{
    const int kept = static_cast<int>(std::min(rows.size(), m_rows.size()));
    if (rows.size() < m_rows.size()) {
        beginRemoveRows({}, kept, static_cast<int>(m_rows.size()) - 1);
        m_rows.resize(kept);
        endRemoveRows();
    }
    for (int row = 0; row < kept; ++row) {
        // Equal rows send nothing, so a repeated list leaves the drawn cells alone.
        if (m_rows[row] != rows[row]) {
            m_rows[row] = rows[row];
            emit dataChanged(index(row), index(row));
        }
    }
    if (rows.size() > m_rows.size()) {
        beginInsertRows({}, kept, static_cast<int>(rows.size()) - 1);
        m_rows.append(rows.mid(kept));
        endInsertRows();
    }
}

int SettingsDetailsTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no rows below a row, so a valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SettingsDetailsTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case SectionRole:
        return row.section;
    case CellRole:
        return row.cell;
    case TitleRole:
        return row.title;
    case ValueRole:
        return row.value;
    case IsOnRole:
        return row.isOn;
    case FirstInSectionRole:
        return row.firstInSection;
    case LastInSectionRole:
        return row.lastInSection;
    default:
        return {};
    }
}

QHash<int, QByteArray> SettingsDetailsTableModel::roleNames() const
{
    return {{SectionRole, "section"},
            {CellRole, "cell"},
            {TitleRole, "title"},
            {ValueRole, "value"},
            {IsOnRole, "isOn"},
            {FirstInSectionRole, "firstInSection"},
            {LastInSectionRole, "lastInSection"}};
}
