// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Answer.h"
#include "SettingsPageViewController.h"

#include <QAbstractListModel>

/// The questions and their answers, one row each, every answer shown in full.
class AnswersModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the questions-and-answers screen.")

public:
    enum Role { QuestionRole = Qt::UserRole + 1, AnswerRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

/// The questions-and-answers screen.
class FAQViewController : public SettingsPageViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen.")
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    Q_PROPERTY(AnswersModel* props READ props CONSTANT)
    Q_PROPERTY(qreal questionFontSize READ questionFontSize CONSTANT)

public:
    explicit FAQViewController(QObject* parent = nullptr);

    QUrl viewUrl() const override;

    static QString titleText();
    AnswersModel* props() { return &m_props; }
    /// Smaller in the user's language where its questions run long.
    qreal questionFontSize() const { return m_questionFontSize; }

private:
    AnswersModel m_props;
    const qreal m_questionFontSize;
};
