// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

/// What a web page of the application does with an address it is asked to go to: a link
/// followed, a redirect, a form, a frame, a new window. The page shows one site, its first
/// address's host, over https (plain http on the loopback address alone, for tests); a link
/// that leaves it goes to the desktop's browser or mail program, and anything else is refused.
class WebPageNavigationPolicy
{
public:
    enum class Action {
        /// The page goes there itself.
        loadInPlace,
        /// The desktop's handler for the address opens it instead.
        openOutside,
        /// Nothing happens.
        refuse,
    };

    /// What moves the page.
    enum class Cause {
        /// The user followed a link of the page.
        link,
        /// Anything else: its first load, a reload, a redirect, a form, a script.
        page,
        /// A frame inside the page goes somewhere.
        frame,
    };

    /// Whether a page may be shown from `address` at all.
    static bool mayLoad(const QUrl& address);
    /// Whether `address` is worth handing to the desktop: a web page or mail, never a file, a
    /// script or a scheme that starts some program.
    static bool opensOutside(const QUrl& address);

    /// For the page that first loaded `firstAddress`.
    explicit WebPageNavigationPolicy(QUrl firstAddress);

    /// What to do with a navigation to `target`. Only a link the user followed goes outside:
    /// a page that moves by itself could otherwise open programs on its own.
    Action navigation(const QUrl& target, Cause cause) const;
    /// What to do with a new window for `target`; none is opened in the application, and
    /// only one the user asked for is opened outside.
    Action newWindow(const QUrl& target, bool userInitiated) const;

private:
    QUrl m_firstAddress;
};
