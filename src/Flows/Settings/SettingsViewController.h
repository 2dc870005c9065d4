// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"
#include "Settings.h"
#include "SettingsListModel.h"
#include "SettingsSections.h"

#include <optional>

#include <QList>
#include <QUrl>

struct AppServices;

/// The Settings tab: the questions and answers, support, the documents, rating, sharing, the
/// distance unit and the left-behind alerts, in three sections. The distance row names the stored
/// unit afresh each time the screen appears; when the screen has gone, the list is back at its top.
class SettingsViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tab bar.")
    Q_PROPERTY(SettingsListModel* sections READ sectionsModel CONSTANT)
    Q_PROPERTY(qreal titleFontSize READ titleFontSize CONSTANT)
    Q_PROPERTY(qreal subtitleFontSize READ subtitleFontSize CONSTANT)

public:
    explicit SettingsViewController(AppServices& services, QObject* parent = nullptr);

    QUrl viewUrl() const override;

    /// "rateUs" as the settings held it when the screen was made.
    const QString& rateUsValue() const { return m_rateUsValue; }
    /// As built before the last appearance.
    QList<SettingsSections> sections() const { return m_sections; }
    SettingsListModel* sectionsModel() { return &m_sectionsModel; }
    /// Row titles and the distance unit, smaller in the user's language where they run long.
    qreal titleFontSize() const { return m_titleFontSize; }
    qreal subtitleFontSize() const { return m_subtitleFontSize; }

    /// The text that "Share With Friends" hands on: the invitation and the store address.
    QString shareText() const;

    /// The user tapped row `row` of the list.
    Q_INVOKABLE void selectRow(int row);
    void didSelect(Settings setting);

signals:
    /// The list is to show its first row at the top, without animation.
    void scrollToTop();

protected:
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void reloadData();
    void push(ViewController* screen);
    void presentWebPage(const QUrl& address);
    void rateUs();

    AppServices& m_services;
    const QString m_rateUsValue;
    const qreal m_titleFontSize;
    const qreal m_subtitleFontSize;
    QList<SettingsSections> m_sections;
    SettingsListModel m_sectionsModel;
};
