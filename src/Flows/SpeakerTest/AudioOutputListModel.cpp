// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioOutputListModel.h"

// Serves a flat list of output descriptions, one of which may be marked as chosen, and updates it
// in place. An update trims the end, takes over the new choice, signals the kept rows that
// changed, and appends the rest. The mark is not stored per row: each read compares the
// description with the choice, so rows with the same description are marked together.
int AudioOutputListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_descriptions.size());
}

QVariant AudioOutputListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const QString& description = m_descriptions.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case DescriptionRole:
        return description;
    case ChosenRole:
        // An empty choice marks nothing, not even a row whose description is empty.
        return !m_chosen.isEmpty() && description == m_chosen;
    default:
        return {};
    }
}

QHash<int, QByteArray> AudioOutputListModel::roleNames() const
{
    return {{DescriptionRole, "description"}, {ChosenRole, "chosen"}};
}

void AudioOutputListModel::update(const QStringList& descriptions, const QString& chosen)
{
    const qsizetype kept = std::min(descriptions.size(), m_descriptions.size());
    if (m_descriptions.size() > descriptions.size()) {
        beginRemoveRows({}, int(descriptions.size()), int(m_descriptions.size() - 1));
        m_descriptions.resize(descriptions.size());
        endRemoveRows();
    }
    // Replaced before the signals go out, so a view that reads back at once sees the new mark. The
    // old choice is kept to find the rows whose mark flips.
    const QString previousChoice = std::exchange(m_chosen, chosen);
    for (qsizetype row = 0; row < kept; ++row) {
        QList<int> roles;
        if (m_descriptions[row] != descriptions[row]) {
            m_descriptions[row] = descriptions[row];
            // A new description can also change the mark, so both roles are sent.
            roles = {DescriptionRole, ChosenRole};
        } else if ((m_descriptions[row] == previousChoice) != (m_descriptions[row] == chosen)) {
            // With rows A, B and C unchanged and the choice moving from A to B, rows 0 and 1 are
            // signalled and row 2 is not.
            roles = {ChosenRole};
        }
        if (!roles.isEmpty()) {
            emit dataChanged(index(int(row)), index(int(row)), roles);
        }
    }
    if (descriptions.size() > m_descriptions.size()) {
        beginInsertRows({}, int(m_descriptions.size()), int(descriptions.size() - 1));
        m_descriptions.append(descriptions.mid(m_descriptions.size()));
        endInsertRows();
    }
}
