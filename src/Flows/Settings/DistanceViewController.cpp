// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DistanceViewController.h"

#include "BaseUi/Resources.h"
#include "Managers/AppSettings.h"
#include "Models/Localizable.h"

#include <algorithm>

// Offers the distance units as rows, where a row number is an index into `distances` for the
// names, the check mark and the selection alike. Each appearance sets the check mark from the
// stored unit; selecting a row moves it and, once the view has loaded, stores the new unit.
DistanceViewController::DistanceViewController(AppSettings& settings, QObject* parent)
    : SettingsPageViewController(parent)
    , m_settings(settings)
{}

DistanceViewController::~DistanceViewController() = default;

QUrl DistanceViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/Settings/qml/DistanceView.qml"));
}

QString DistanceViewController::titleText()
{
    return Localizable::text("settings.Distance");
}

QStringList DistanceViewController::distanceNames()
{
    QStringList names;
    for (const DistanceType unit : distances) {
        names.append(displayName(unit));
    }
    return names;
}

QUrl DistanceViewController::checkmarkImage()
{
    // An image that is not found gives an empty URL.
    return Resources::image(QStringLiteral("Settings/checkmark")).value_or(QUrl());
}

void DistanceViewController::viewDidLoad()
{
    m_loaded = true;
}

void DistanceViewController::viewDidAppear(bool /*animated*/)
{
    const auto* found = std::find(distances.cbegin(), distances.cend(), m_settings.distanceUnit());
    // The offset from the start is the row: the first unit gives 0, the second 1. A unit that is
    // not offered gives -1, which checks no row.
    setCheckedRow(found != distances.cend() ? static_cast<int>(found - distances.cbegin()) : -1);
}

void DistanceViewController::selectRow(int row)
{
    // Rows outside the list change neither the check mark nor the setting.
    if (row < 0 || row >= static_cast<int>(distances.size())) {
        return;
    }
    setCheckedRow(row);
    // Before loading only the check mark moves; the next appearance sets it from the stored unit
    // again.
    if (m_loaded) {
        m_settings.setDistanceUnit(distances[static_cast<std::size_t>(row)]);
    }
}

void DistanceViewController::setCheckedRow(int row)
{
    if (row != m_checkedRow) {
        m_checkedRow = row;
        emit checkedRowChanged();
    }
}
