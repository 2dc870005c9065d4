// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The audio outputs that the output picker offers, by the description the system shows for
/// each, with the one the user chose marked. Updated in place as the outputs come and go.
class AudioOutputListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the speaker test.")

public:
    enum Role { DescriptionRole = Qt::UserRole + 1, ChosenRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList descriptions() const { return m_descriptions; }
    QString chosen() const { return m_chosen; }
    /// Shows `descriptions` in order, with `chosen` marked where it is among them.
    void update(const QStringList& descriptions, const QString& chosen);

private:
    QStringList m_descriptions;
    QString m_chosen;
};
