// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class RemoteConfig;
class Scheduler;
class SettingsStore;

/// Copies the remotely configured rating switch into the settings store at every launch: the
/// remote "rateUs" as text after a successful fetch, "0" after a failed one.
class RemoteSettingsManager
{
public:
    RemoteSettingsManager(RemoteConfig& service, SettingsStore& defaults, Scheduler& scheduler);

    void fetch();

private:
    RemoteConfig& m_service;
    SettingsStore& m_defaults;
    Scheduler& m_scheduler;
    // Completions that outlive the manager find this gone and do nothing.
    std::shared_ptr<RemoteSettingsManager*> m_self;
};
