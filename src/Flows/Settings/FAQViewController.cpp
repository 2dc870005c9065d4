// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FAQViewController.h"

#include "Models/Localizable.h"
#include "SettingsFontSizes.h"

// Serves the fixed questions and answers to QML, one row per entry of allAnswers, and gives their
// screen its view, title and question size. The model stores no texts: data looks them up at each
// read, and the rows never change in number or order.
int AnswersModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(allAnswers.size());
}

QVariant AnswersModel::data(const QModelIndex& index, int role) const
{
    // Must come before the array access, which has no bounds check of its own: with seven entries,
    // row 7 ends here with an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Answer answer = allAnswers[static_cast<std::size_t>(index.row())];
    switch (role) {
    case QuestionRole:
        return question(answer);
    case AnswerRole:
        return answerText(answer);
    default:
        return {};
    }
}

QHash<int, QByteArray> AnswersModel::roleNames() const
{
    return {{QuestionRole, "question"}, {AnswerRole, "answer"}};
}

// The size is taken from the language once, at construction, in keeping with its CONSTANT
// property.
FAQViewController::FAQViewController(QObject* parent)
    : SettingsPageViewController(parent)
    , m_questionFontSize(SettingsFontSizes::question(Localizable::languageCode()))
{}

QUrl FAQViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/Settings/qml/FAQView.qml"));
}

QString FAQViewController::titleText()
{
    return Localizable::text("settings.faq");
}
