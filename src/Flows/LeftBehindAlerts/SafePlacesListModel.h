// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

/// The safe places as the left-behind alerts screen lists them, in the order they were added.
/// Updated in place: places that went are removed, new ones inserted, renamed ones changed.
class SafePlacesListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the left-behind alerts screen.")

public:
    enum Role {
        /// On one line, as stored otherwise: the row elides it.
        NameRole = Qt::UserRole + 1,
        /// The radius and the devices it is for: "150 m · All devices".
        DetailsRole,
        /// What a screen reader reads for the row, and the names of its two buttons.
        SpokenTextRole,
        RenameNameRole,
        RemoveNameRole,
        FirstRowRole,
        LastRowRole,
    };
    Q_ENUM(Role)

    struct Row
    {
        QUuid id;
        QString name;
        QString details;
        QString spokenText;
        QString renameName;
        QString removeName;

        friend bool operator==(const Row&, const Row&) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    void setRows(const QList<Row>& rows);
    QList<Row> rows() const { return m_rows; }
    /// The place in `row`; a null identifier outside the list.
    QUuid id(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void changeRow(qsizetype at, const Row& row);

    QList<Row> m_rows;
};
