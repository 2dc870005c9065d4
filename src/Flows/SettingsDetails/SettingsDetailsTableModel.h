// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The device settings as QML draws them: the rows of every section one after another, each
/// saying which cell draws it and where it stands in its group. Updated in place.
class SettingsDetailsTableModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the device settings.")

public:
    /// The cell that draws a row.
    enum Cell {
        RenamingCell,
        DetailsCell,
        NotificationCell,
    };
    Q_ENUM(Cell)

    enum Role {
        SectionRole = Qt::UserRole + 1,
        CellRole,
        TitleRole,
        /// The name of a renaming cell, the value of a details cell; empty without one.
        ValueRole,
        /// The switch of a notification cell.
        IsOnRole,
        FirstInSectionRole,
        LastInSectionRole,
    };
    Q_ENUM(Role)

    struct Row
    {
        int section = 0;
        Cell cell = DetailsCell;
        QString title;
        QString value;
        bool isOn = false;
        bool firstInSection = false;
        bool lastInSection = false;

        friend bool operator==(const Row&, const Row&) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    void setRows(const QList<Row>& rows);
    QList<Row> rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Row> m_rows;
};
