// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// What the application can learn about the machine it runs on and about itself.
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;

    /// The machine's maker and model as Linux names them ("PINE64 PinePhone", "LENOVO
    /// ThinkPad X1 Carbon"); empty when the firmware names none.
    virtual QString machineName() const = 0;
    /// The operating system and its version, as shown to people.
    virtual QString systemVersion() const = 0;
    virtual QString applicationVersion() const = 0;
    virtual QString buildNumber() const = 0;
};
