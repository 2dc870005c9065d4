// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

/// A file attached to a mail.
struct MailAttachment
{
    QByteArray data;
    QString mimeType;
    QString fileName;
};

/// A message for the user to finish and send.
struct MailDraft
{
    QStringList recipients;
    QString subject;
    QString htmlBody;
    std::optional<MailAttachment> attachment;
};

/// Hands a draft to the user's mail program.
class MailComposer
{
public:
    using Completion = std::function<void(bool opened)>;

    virtual ~MailComposer() = default;

    /// Offers `draft` to the user; `completion` receives false when the device has no way to send
    /// mail, true once the draft is in the user's hands. It may run before `compose` returns.
    virtual void compose(const MailDraft& draft, Completion completion) = 0;
};
