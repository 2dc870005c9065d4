// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class AppSettings;
class RemoteConfig;
class Scheduler;

/// Copies the remotely configured rating switch into the settings at every launch: the
/// remote "rateUs" as text after a successful fetch, "0" after a failed one.
class RemoteSettingsManager
{
public:
    RemoteSettingsManager(RemoteConfig& service, AppSettings& settings, Scheduler& scheduler);

    void fetch();

private:
    RemoteConfig& m_service;
    AppSettings& m_settings;
    Scheduler& m_scheduler;
    // Completions that outlive the manager find this gone and do nothing.
    std::shared_ptr<RemoteSettingsManager*> m_self;
};
