// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"
#include "BaseUi/WeakDelegate.h"
#include "Managers/NotificationManager.h"
#include "Models/DetailsModel.h"
#include "RenamingViewController.h"
#include "SettingsDetails.h"
#include "SettingsDetailsTableModel.h"

#include <memory>
#include <optional>

struct AppServices;

/// Told that the device was renamed in its settings.
class SettingsDetailsViewControllerDelegate
{
public:
    virtual ~SettingsDetailsViewControllerDelegate() = default;
    virtual void deviceDidRename(const QString& name) = 0;
};

/// Told that the user flipped the "Notify When Lost" switch.
class NotificationDetailsTableViewCellDelegate
{
public:
    virtual ~NotificationDetailsTableViewCellDelegate() = default;
    virtual void notifySwitchDidChange(bool isOn) = 0;
};

/// The device settings, presented over the find screen: the device's name (a tap renames it),
/// its signal level, identifier and connection, and the "Notify When Lost" switch that watches
/// a saved device for being left behind.
class SettingsDetailsViewController : public ViewController,
                                      public RenamingViewControllerDelegate,
                                      public NotificationDetailsTableViewCellDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the find screen.")
    Q_PROPERTY(SettingsDetailsTableModel* tableView READ tableView CONSTANT)

public:
    explicit SettingsDetailsViewController(AppServices& services, QObject* parent = nullptr);
    ~SettingsDetailsViewController() override;

    QUrl viewUrl() const override;
    /// Closes as "Done" does.
    bool goBack() override;

    /// Builds the two sections from the device as it is now; nothing without a device.
    void setupSections();
    QList<SettingsDetails> sections() const { return m_sections; }
    /// The rows as drawn.
    SettingsDetailsTableModel* tableView() { return &m_tableView; }
    /// The name saved in this visit; empty until then.
    QString newNameDevice() const { return m_newNameDevice; }

    /// A tap on the row at `index` of the table: the name row opens the renaming screen.
    Q_INVOKABLE void tableRowTapped(int index);
    Q_INVOKABLE void doneTapped();
    Q_INVOKABLE void notifySwitchDidChange(bool isOn) override;

    void renamingDidSave(const QString& name) override;
    void notificationAuthorizationDidFinish(bool granted);

    /// The device shown; set by the opener before `setupSections`.
    std::optional<DetailsModel> deviceModelTest;
    /// Whether the device was saved as the opener showed it, and after a rename. The switch
    /// does not go by it: whether the device can be watched is the store's to say.
    bool isSelectedTrack = false;
    WeakDelegate<SettingsDetailsViewControllerDelegate> delegate;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    /// Draws `sections` again: a switch the user flipped returns to its recorded state.
    void reloadData();
    void openRenaming();
    void recordSwitch(bool isOn);
    bool switchShown() const;
    void showSwitch(bool isOn);
    QString deviceIdentifier() const;

    AppServices& m_services;
    const std::unique_ptr<NotificationManager> m_notificationManager;
    QList<SettingsDetails> m_sections;
    SettingsDetailsTableModel m_tableView;
    QString m_newNameDevice;
};
