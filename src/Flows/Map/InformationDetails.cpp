// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InformationDetails.h"

// Holds title and value rows and updates them by position, not by title. A shorter list first
// loses its tail, then the rows common to both are overwritten where they differ, and a longer
// list gets the rest appended. Rows that stay equal send no signal.
void InformationDetails::setCells(const QList<InformationValue>& cells)
{
    // From four rows to none, kept is 0 and rows 0 to 3 are removed; from none to four, the loop
    // is skipped and rows 0 to 3 are inserted.
    const int kept = static_cast<int>(std::min(cells.size(), m_cells.size()));
    if (cells.size() < m_cells.size()) {
        beginRemoveRows({}, kept, static_cast<int>(m_cells.size()) - 1);
        m_cells.resize(kept);
        endRemoveRows();
    }
    for (int row = 0; row < kept; ++row) {
        if (m_cells[row] != cells[row]) {
            m_cells[row] = cells[row];
            emit dataChanged(index(row), index(row), {TitleRole, ValueRole});
        }
    }
    if (cells.size() > m_cells.size()) {
        beginInsertRows({}, kept, static_cast<int>(cells.size()) - 1);
        m_cells.append(cells.mid(kept));
        endInsertRows();
    }
}

int InformationDetails::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_cells.size());
}

QVariant InformationDetails::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const InformationValue& cell = m_cells.at(index.row());
    switch (role) {
    case TitleRole:
        return cell.title;
    case ValueRole:
        // A missing value and an empty one look the same to the view.
        return cell.value.value_or(QString());
    default:
        return {};
    }
}

QHash<int, QByteArray> InformationDetails::roleNames() const
{
    return {{TitleRole, "title"}, {ValueRole, "value"}};
}
