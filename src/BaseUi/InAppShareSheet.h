// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/ShareSheet.h"
#include "ShareSheetViewController.h"

/// The share sheet of a desktop or phone without a system one: the in-app sheet, shown over
/// whatever is on screen.
class InAppShareSheet final : public ShareSheet
{
public:
    explicit InAppShareSheet(ShareSheetViewController::Services services)
        : m_services(services)
    {}

    void share(const QString& text, const QUrl& link) override;

private:
    ShareSheetViewController::Services m_services;
};
