// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/MailComposer.h"

#include <chrono>

#include <QObject>
#include <QUrl>

/// Hands drafts to the desktop's mail program as mailto: links. A desktop without a mail program
/// registered for mailto: cannot send mail.
class DesktopMailComposer final : public MailComposer
{
public:
    /// The mailto: link for `draft`: every text is percent-encoded, so no text can add fields.
    static QUrl mailtoUrl(const MailDraft& draft);

    void compose(const MailDraft& draft, Completion completion) override;

private:
    // Pending handler queries end with the composer instead of calling back into it.
    QObject m_context;
};
