// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenamingViewController.h"

#include "BaseUi/Navigation.h"
#include "Flows/AppServices.h"
#include "Managers/DevicePipeline.h"
#include "Managers/SavedDevicesManager.h"
#include "Models/Localizable.h"

RenamingViewController::RenamingViewController(AppServices& services, QObject* parent)
    : ViewController(parent)
    , m_services(services)
{
    setPrefersNavigationBarHidden(true);
    setTitle(Localizable::text("details.name"));
}

QUrl RenamingViewController::viewUrl() const
{
    return QUrl(
        QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/SettingsDetails/qml/RenamingView.qml"));
}

bool RenamingViewController::goBack()
{
    backTapped();
    return true;
}

void RenamingViewController::viewDidLoad()
{
    setText(oldName);
}

void RenamingViewController::viewWillAppear(bool /*animated*/)
{
    emit textFieldFocusRequested();
}

void RenamingViewController::textFieldDidChange(const QString& text)
{
    setText(text);
}

void RenamingViewController::setText(const QString& text)
{
    m_validator.setCurrentText(text);
    if (text != m_text) {
        m_text = text;
        emit textChanged();
    }
    // A name of one character is never saved, not even one the device came with.
    const bool enabled = NameRules::canSave(text);
    if (enabled != m_saveEnabled) {
        m_saveEnabled = enabled;
        emit saveEnabledChanged();
    }
}

void RenamingViewController::saveTapped()
{
    if (!m_saveEnabled) {
        return;
    }
    const QString name = m_text;
    // The device object is the one the screens beneath show, so they see the new name too. A
    // store that cannot take it changes nothing, and they go on showing what is stored.
    const bool refused = deviceModel && deviceModel->device &&
                         !m_services.devices.savedDevices().rename(*deviceModel->device, name);
    if (RenamingViewControllerDelegate* listener = delegate.get(); listener && !refused) {
        listener->renamingDidSave(name);
    }
    close();
}

void RenamingViewController::backTapped()
{
    close();
}

void RenamingViewController::close()
{
    const QList<ViewController*> presented = m_services.navigation.presentedControllers();
    if (!presented.isEmpty() && presented.last() == this) {
        m_services.navigation.dismiss(true);
    }
}
