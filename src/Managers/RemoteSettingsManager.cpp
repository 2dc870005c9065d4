// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemoteSettingsManager.h"

#include "AppSettings.h"
#include "Platform/Logging.h"
#include "Platform/RemoteConfig.h"
#include "Platform/Scheduler.h"

// `m_self` holds a pointer back to this object. The callbacks keep only weak references to it, so
// it expires with the manager.
RemoteSettingsManager::RemoteSettingsManager(RemoteConfig& service, AppSettings& settings,
                                             Scheduler& scheduler)
    : m_service(service)
    , m_settings(settings)
    , m_scheduler(scheduler)
    , m_self(std::make_shared<RemoteSettingsManager*>(this))
{}

// The steps run in a chain: fetch, activate, a turn of the scheduler, then the write to the
// settings. Each callback locks `weak` afresh, since the manager may have been destroyed between
// two steps.
void RemoteSettingsManager::fetch()
{
    const std::weak_ptr<RemoteSettingsManager*> weak = m_self;
    m_service.fetch([weak](RemoteConfig::FetchStatus status, const std::optional<QString>& error) {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        RemoteSettingsManager& manager = **self;
        if (status != RemoteConfig::FetchStatus::success) {
            // The values only tune a prompt: without them its default holds.
            qCDebug(lcRemoteConfig, "Remote values not fetched: %s",
                    qUtf8Printable(error.value_or(QStringLiteral("no reason given"))));
            // Overwrites whatever an earlier launch stored, so a failed fetch does not leave an
            // old value in force.
            manager.m_settings.setRateUs(QStringLiteral("0"));
            return;
        }
        manager.m_service.activate([weak] {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            (*self)->m_scheduler.post([weak] {
                const auto self = weak.lock();
                if (!self) {
                    return;
                }
                RemoteSettingsManager& manager = **self;
                // Read only after activation has completed; the text goes into the settings as it
                // comes, without a check of its form.
                manager.m_settings.setRateUs(
                    manager.m_service.stringValue(QStringLiteral("rateUs")));
            });
        });
    });
}
