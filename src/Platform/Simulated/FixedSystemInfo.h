// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/SystemInfo.h"

/// A machine described by hand.
class FixedSystemInfo final : public SystemInfo
{
public:
    // The getters read the public fields at call time, so an assignment to a field shows from the
    // next call on.
    QString machineName() const override { return machine; }
    QString systemVersion() const override { return system; }
    QString applicationVersion() const override { return version; }
    QString buildNumber() const override { return build; }

    // These defaults hold until a field is assigned; strings returned earlier are copies and keep
    // their old text.
    QString machine = QStringLiteral("PINE64 PinePhone");
    QString system = QStringLiteral("16.4");
    QString version = QStringLiteral("1.2");
    QString build = QStringLiteral("7");
};
