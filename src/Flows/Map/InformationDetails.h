// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// One row of the information card: a title and its value, if any.
struct InformationValue
{
    QString title;
    std::optional<QString> value;

    friend bool operator==(const InformationValue&, const InformationValue&) = default;
};

/// The rows of the information card, updated in place.
class InformationDetails : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the information card.")

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        /// Empty without a value.
        ValueRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    void setCells(const QList<InformationValue>& cells);
    QList<InformationValue> cells() const { return m_cells; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<InformationValue> m_cells;
};
