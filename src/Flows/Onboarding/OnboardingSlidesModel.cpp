// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnboardingSlidesModel.h"

// Serves a fixed list of slides to the view; as the list is const, no change signals are needed
// after construction.
OnboardingSlidesModel::OnboardingSlidesModel(QList<Slide> slides, QObject* parent)
    : QAbstractListModel(parent)
    , m_slides(std::move(slides))
{}

int OnboardingSlidesModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_slides.size());
}

QVariant OnboardingSlidesModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes before the row is used.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Slide& slide = m_slides[index.row()];
    switch (role) {
    case TextRole:
        return slide.text;
    case ImageRole:
        return slide.image;
    default:
        return {};
    }
}

QHash<int, QByteArray> OnboardingSlidesModel::roleNames() const
{
    return {{TextRole, "text"}, {ImageRole, "image"}};
}
