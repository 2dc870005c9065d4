// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsListModel.h"

#include "BaseUi/Resources.h"

#include <QLocale>

// Flattens the settings sections into one list for QML, each row carrying its section's title and
// its place at the section's edges. setSections builds the new rows in full and compares them with
// those shown: a different set of rows resets the model, while new content in the same rows is
// reported row by row with the roles that changed. A row number can be turned back into its
// setting for handling a selection.
void SettingsListModel::setSections(const QList<SettingsSections>& sections,
                                    const AppSettings& appSettings)
{
    QList<Row> rows;
    for (const SettingsSections section : sections) {
        // The `::` is needed because the local list `rows` hides the function of that name.
        const std::span<const Settings> settings = ::rows(section);
        const QString sectionTitle = QLocale().toUpper(title(section));
        // In a section of three rows, row 0 is the first and row 2 the last; a single row is both.
        // An empty section adds nothing.
        for (std::size_t i = 0; i < settings.size(); ++i) {
            rows.append(Row{settings[i], sectionTitle, settingsRowContent(settings[i], appSettings),
                            i == 0, i + 1 == settings.size()});
        }
    }

    // Compares which rows there are, not what they show: a new distance unit keeps this true,
    // while a changed section title makes it false. The size test comes first because std::equal
    // reads as many of the old rows as there are new ones.
    const bool sameRows =
        rows.size() == m_rows.size() &&
        std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(), [](const Row& a, const Row& b) {
            return a.setting == b.setting && a.sectionTitle == b.sectionTitle;
        });
    if (!sameRows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i]) {
            continue;
        }
        // Qt reads an empty role list as all roles changed, so a row that differs only outside its
        // content is refreshed whole.
        QList<int> changed;
        const SettingsRowContent& before = m_rows[i].content;
        const SettingsRowContent& after = rows[i].content;
        if (before.image != after.image) {
            changed.append(ImageRole);
        }
        if (before.title != after.title) {
            changed.append(TitleRole);
        }
        if (before.subtitle != after.subtitle) {
            changed.append(SubtitleRole);
        }
        if (before.chevron != after.chevron) {
            changed.append(ChevronRole);
        }
        // Stored after the comparisons, because `before` refers into m_rows, and ahead of the
        // signal, because views answer it by reading data().
        m_rows[i] = rows[i];
        const QModelIndex at = index(static_cast<int>(i));
        emit dataChanged(at, at, changed);
    }
}

std::optional<Settings> SettingsListModel::setting(int row) const
{
    // A row outside the list gives no setting.
    if (row < 0 || row >= m_rows.size()) {
        return std::nullopt;
    }
    return m_rows[row].setting;
}

int SettingsListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SettingsListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows[index.row()];
    switch (role) {
    case SectionTitleRole:
        return row.sectionTitle;
    case ImageRole:
        // Rows hold resource names, resolved at each read; a picture that is not found gives an
        // empty URL.
        return Resources::image(row.content.image).value_or(QUrl());
    case TitleRole:
        return row.content.title;
    case SubtitleRole:
        // A row without a subtitle gives QML an empty string, so the role's type stays the same.
        return row.content.subtitle.value_or(QString());
    case ChevronRole:
        return Resources::image(row.content.chevron).value_or(QUrl());
    case FirstInSectionRole:
        return row.firstInSection;
    case LastInSectionRole:
        return row.lastInSection;
    default:
        return {};
    }
}

QHash<int, QByteArray> SettingsListModel::roleNames() const
{
    return {
        {SectionTitleRole, "sectionTitle"},
        {ImageRole, "image"},
        {TitleRole, "title"},
        {SubtitleRole, "subtitle"},
        {ChevronRole, "chevron"},
        {FirstInSectionRole, "firstInSection"},
        {LastInSectionRole, "lastInSection"},
    };
}
