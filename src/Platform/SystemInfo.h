#pragma once

#include <optional>

#include <QString>

/// What the application can learn about the machine it runs on and about itself.
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;

    /// The hardware identifier: the model that the firmware names, else the kernel's machine
    /// field ("x86_64", "aarch64").
    virtual QString machineIdentifier() const = 0;
    /// The operating system and its version, as shown to people.
    virtual QString systemVersion() const = 0;
    virtual QString applicationVersion() const = 0;
    virtual QString buildNumber() const = 0;
    /// A variable of the process environment, when set.
    virtual std::optional<QString> environment(const char* name) const = 0;
};
