// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InAppShareSheet.h"

#include "Navigation.h"

void InAppShareSheet::share(const QString& text, const QUrl& link)
{
    m_services.navigation.present(new ShareSheetViewController(text, link, m_services), true);
}
