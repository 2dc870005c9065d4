// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Managers/DistanceTypeSaveManager.h"
#include "Models/DistanceType.h"
#include "SettingsPageViewController.h"

#include <memory>

#include <QStringList>

class SettingsStore;

/// The choice of the unit in which distances are shown: metres or feet, the stored one checked.
class DistanceViewController : public SettingsPageViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen.")
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    /// The units' names, one row each.
    Q_PROPERTY(QStringList distanceNames READ distanceNames CONSTANT)
    /// The row with the check mark; -1 for none.
    Q_PROPERTY(int checkedRow READ checkedRow NOTIFY checkedRowChanged)
    Q_PROPERTY(QUrl checkmarkImage READ checkmarkImage CONSTANT)

public:
    /// The units offered, in order.
    static constexpr std::array distances = allDistanceTypes;

    explicit DistanceViewController(SettingsStore& defaults, QObject* parent = nullptr);
    ~DistanceViewController() override;

    QUrl viewUrl() const override;

    static QString titleText();
    static QStringList distanceNames();
    static QUrl checkmarkImage();
    int checkedRow() const { return m_checkedRow; }

    /// Checks `row` and stores its unit.
    Q_INVOKABLE void selectRow(int row);

signals:
    void checkedRowChanged();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void setCheckedRow(int row);

    SettingsStore& m_defaults;
    /// The stored unit; none until the view has loaded.
    std::unique_ptr<DistanceTypeSaveManager> m_localSettings;
    int m_checkedRow = -1;
};
