// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/MailComposer.h"

#include <vector>

/// Keeps the drafts it is given; `canSendMail` says whether it takes them.
class InMemoryMailComposer final : public MailComposer
{
public:
    void compose(const MailDraft& draft, Completion completion) override
    {
        if (canSendMail) {
            drafts.push_back(draft);
        }
        completion(canSendMail);
    }

    bool canSendMail = true;
    std::vector<MailDraft> drafts;
};
