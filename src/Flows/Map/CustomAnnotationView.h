// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/DeviceKind.h"

#include <optional>

#include <QString>

/// A device's pin on the map.
namespace CustomAnnotationView {

/// The pin image of a device kind.
QString image(DeviceKind kind);
/// The pin image for a pin's title (the advertised name): the kind its name gives, or the
/// default kind's without a title.
QString imageForTitle(const std::optional<QString>& title);

} // namespace CustomAnnotationView
