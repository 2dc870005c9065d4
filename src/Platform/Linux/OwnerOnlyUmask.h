// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

/// While it lives, files and folders that other code creates (Qt's atomic saves, lock files,
/// the network cache) are made for their owner alone. The umask is the process's: hold it only
/// around the creation, on the main thread, so that programs started later keep the user's.
class OwnerOnlyUmask
{
public:
    OwnerOnlyUmask()
        : m_saved(::umask(077))
    {
        // A umask stricter still stays.
        ::umask(m_saved | 077);
    }
    ~OwnerOnlyUmask() { ::umask(m_saved); }
    OwnerOnlyUmask(const OwnerOnlyUmask&) = delete;
    OwnerOnlyUmask& operator=(const OwnerOnlyUmask&) = delete;

private:
    mode_t m_saved;
};
