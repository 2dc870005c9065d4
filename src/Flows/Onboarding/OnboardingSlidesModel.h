// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The onboarding's slides as its collection view draws them: the text as shown and the
/// picture. The slides are fixed when the model is made.
class OnboardingSlidesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the onboarding.")

public:
    enum Role { TextRole = Qt::UserRole + 1, ImageRole };

    struct Slide
    {
        QString text;
        QUrl image;

        bool operator==(const Slide&) const = default;
    };

    explicit OnboardingSlidesModel(QList<Slide> slides, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<Slide> slides() const { return m_slides; }

private:
    const QList<Slide> m_slides;
};
