// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/DistanceType.h"
#include "SettingsPageViewController.h"

#include <QStringList>

class AppSettings;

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

    explicit DistanceViewController(AppSettings& settings, QObject* parent = nullptr);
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

    AppSettings& m_settings;
    /// The unit is stored once the view has loaded.
    bool m_loaded = false;
    int m_checkedRow = -1;
};
