#pragma once

#include <optional>

#include <QString>

class SystemInfo;

/// The marketing name of a hardware identifier ("iPhone14,4" is "iPhone 13 mini"). A simulator
/// ("i386", "x86_64", "arm64") is "Simulator " and the name of the model it simulates, or of
/// "iOS" when it does not say; an identifier the table does not hold comes back unchanged.
QString deviceModelName(const QString& identifier,
                        const std::optional<QString>& simulatedIdentifier = std::nullopt);

/// The model name of the machine `system` describes.
QString deviceModelName(const SystemInfo& system);
