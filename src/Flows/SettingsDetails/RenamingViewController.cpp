#include "RenamingViewController.h"

#include "BaseUi/Navigation.h"
#include "Flows/AppServices.h"
#include "Managers/DevicePipeline.h"
#include "Managers/DeviceRepository.h"
#include "Models/Localizable.h"

#include <algorithm>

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
    if (deviceModel && deviceModel->device) {
        renameDevice(*deviceModel->device, name);
    }
    if (RenamingViewControllerDelegate* listener = delegate.get()) {
        listener->renamingDidSave(name);
    }
    close();
}

// The record is replaced: the same identifier and place under the new name. The device object
// is the one the screens beneath show, so they see the new name too.
void RenamingViewController::renameDevice(Device& device, const QString& name)
{
    const std::unique_ptr<DeviceRepository> repository = m_services.devices.makeRepository();
    const QList<DevicePtr> saved = repository->fetchAll();
    const auto stored = std::find_if(saved.cbegin(), saved.cend(), [&](const DevicePtr& entry) {
        return entry && entry->id == device.id;
    });
    if (stored != saved.cend()) {
        // A device opened while out of range may not carry its stored place.
        if (!device.location) {
            device.location = (*stored)->location;
        }
        repository->remove(device);
    }
    device.name = name;
    repository->add(device);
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
