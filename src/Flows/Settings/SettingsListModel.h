// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Settings.h"
#include "SettingsSections.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

class AppSettings;

/// The settings list as rows in section order, each row knowing its section. Rebuilding with
/// the same sections changes the rows in place (a `dataChanged` for what changed), so a list on
/// screen keeps its place.
class SettingsListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen.")

public:
    enum Role {
        /// The section's title in upper case.
        SectionTitleRole = Qt::UserRole + 1,
        ImageRole,
        TitleRole,
        /// Empty when the row has none.
        SubtitleRole,
        ChevronRole,
        FirstInSectionRole,
        LastInSectionRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    /// The rows of `sections`, with the contents as `settings` make them now.
    void setSections(const QList<SettingsSections>& sections, const AppSettings& settings);

    /// The setting shown in `row`; none outside the list.
    std::optional<Settings> setting(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row
    {
        Settings setting;
        QString sectionTitle;
        SettingsRowContent content;
        bool firstInSection = false;
        bool lastInSection = false;

        bool operator==(const Row&) const = default;
    };

    QList<Row> m_rows;
};
