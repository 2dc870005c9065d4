// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebPageNavigationPolicy.h"

#include <algorithm>

#include <QStringList>

namespace {

// Sorts each address a page is asked to open into loading in place, handing over to the desktop or
// refusal. `navigation` tries loading in place first, which needs the first address and the target
// both to pass `mayLoad` and to share a host; only then does a followed link get the wider
// `opensOutside` test. `newWindow` reuses that decision.
bool isWeb(const QUrl& address)
{
    return address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http");
}

/// 127.0.0.0/8 as QUrl writes it (four decimal numbers, whatever form it was given in), ::1,
/// or the name that always means them.
bool isLoopback(const QString& host)
{
    // `QUrl::host` gives an IPv6 address without its brackets, so the bare form is compared.
    if (host == QLatin1String("localhost") || host == QLatin1String("::1")) {
        return true;
    }
    const QStringList parts = host.split(QLatin1Char('.'));
    // Four parts starting with 127 can still be a name: "127.a.b.c" passes the count and fails the
    // digit test at "a".
    return parts.size() == 4 && parts.constFirst() == QLatin1String("127") &&
           std::all_of(parts.cbegin(), parts.cend(), [](const QString& part) {
               return !part.isEmpty() && part.size() <= 3 &&
                      std::all_of(part.cbegin(), part.cend(),
                                  [](QChar c) { return c >= u'0' && c <= u'9'; });
           });
}

} // namespace

bool WebPageNavigationPolicy::opensOutside(const QUrl& address)
{
    if (!address.isValid()) {
        return false;
    }
    if (isWeb(address)) {
        return !address.host().isEmpty();
    }
    // A mailto address has no host; its recipient is in the path, so a bare "mailto:" is refused.
    return address.scheme() == QLatin1String("mailto") && !address.path().isEmpty();
}

bool WebPageNavigationPolicy::mayLoad(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty()) {
        return false;
    }
    return address.scheme() == QLatin1String("https") ||
           (address.scheme() == QLatin1String("http") && isLoopback(address.host()));
}

WebPageNavigationPolicy::WebPageNavigationPolicy(QUrl firstAddress)
    : m_firstAddress(std::move(firstAddress))
{}

WebPageNavigationPolicy::Action WebPageNavigationPolicy::navigation(const QUrl& target,
                                                                    Cause cause) const
{
    if (!target.isValid()) {
        return Action::refuse;
    }
    // QUrl writes every host in one form (lower case, one spelling of international names).
    if (mayLoad(m_firstAddress) && mayLoad(target) && target.host() == m_firstAddress.host()) {
        // Scheme, port and path may differ, but a subdomain is another host. `cause` is not
        // consulted here, so redirects and frames within the site load too.
        return Action::loadInPlace;
    }
    return cause == Cause::link && opensOutside(target) ? Action::openOutside : Action::refuse;
}

WebPageNavigationPolicy::Action WebPageNavigationPolicy::newWindow(const QUrl& target,
                                                                   bool userInitiated) const
{
    if (!userInitiated) {
        return Action::refuse;
    }
    const Action action = navigation(target, Cause::link);
    // A target on the page's own host comes back as `loadInPlace` and is turned into
    // `openOutside`.
    return action == Action::refuse ? Action::refuse : Action::openOutside;
}
