// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/WebPageNavigationPolicy.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Action = WebPageNavigationPolicy::Action;
using Cause = WebPageNavigationPolicy::Cause;

TEST(WebPageNavigationPolicy, ShowsOnlyHttpsAndLoopbackPages)
{
    const struct
    {
        const char* address;
        bool mayLoad;
    } addresses[] = {
        {"https://wendlebrook.example/privacy", true},
        {"http://127.0.0.1:8080/privacy", true},
        {"http://127.1.2.3/privacy", true},
        {"http://[::1]:8080/privacy", true},
        {"http://localhost/privacy", true},
        {"http://wendlebrook.example/privacy", false},
        {"http://127.wendlebrook.example/privacy", false},
        {"http://127.0.0.1.wendlebrook.example/privacy", false},
        {"https://someone:secret@wendlebrook.example/privacy", false},
        {"https:///privacy", false},
        {"/privacy", false},
        {"file:///etc/passwd", false},
        {"ftp://wendlebrook.example/privacy", false},
        {"data:text/html,<h1>Privacy</h1>", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& address : addresses) {
        EXPECT_EQ(WebPageNavigationPolicy::mayLoad(QUrl(QString::fromUtf8(address.address))),
                  address.mayLoad)
            << address.address;
    }
}

struct NavigationCase
{
    const char* label;
    const char* target;
    Cause cause;
    Action action;
};

class PageNavigations : public ::testing::TestWithParam<NavigationCase>
{};

// The page is https://wendlebrook.example/privacy.
TEST_P(PageNavigations, StayOnTheSiteOrLeaveThroughTheDesktop)
{
    const WebPageNavigationPolicy policy(
        QUrl(QStringLiteral("https://wendlebrook.example/privacy")));
    const NavigationCase& navigation = GetParam();
    EXPECT_EQ(policy.navigation(QUrl(QString::fromUtf8(navigation.target)), navigation.cause),
              navigation.action);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PageNavigations,
    ::testing::Values(
        NavigationCase{"same site", "https://wendlebrook.example/terms", Cause::link,
                       Action::loadInPlace},
        NavigationCase{"same site in capitals", "https://WENDLEBROOK.example/terms#top",
                       Cause::link, Action::loadInPlace},
        NavigationCase{"redirect within the site", "https://wendlebrook.example/en/privacy",
                       Cause::page, Action::loadInPlace},
        NavigationCase{"frame of the site", "https://wendlebrook.example/frame", Cause::frame,
                       Action::loadInPlace},
        NavigationCase{"link to another site", "https://elsewhere.example/", Cause::link,
                       Action::openOutside},
        NavigationCase{"link to a subdomain", "https://www.wendlebrook.example/", Cause::link,
                       Action::openOutside},
        NavigationCase{"link to plain http of the site", "http://wendlebrook.example/terms",
                       Cause::link, Action::openOutside},
        NavigationCase{"link to mail", "mailto:privacy@wendlebrook.example", Cause::link,
                       Action::openOutside},
        NavigationCase{"redirect to another site", "https://elsewhere.example/", Cause::page,
                       Action::refuse},
        NavigationCase{"script sending mail", "mailto:privacy@wendlebrook.example", Cause::page,
                       Action::refuse},
        NavigationCase{"frame of another site", "https://elsewhere.example/", Cause::frame,
                       Action::refuse},
        NavigationCase{"link to mail to nobody", "mailto:", Cause::link, Action::refuse},
        NavigationCase{"link to a local file", "file:///etc/passwd", Cause::link, Action::refuse},
        NavigationCase{"link to a script", "javascript:alert(1)", Cause::link, Action::refuse},
        NavigationCase{"link to data", "data:text/html,<h1>hi</h1>", Cause::link, Action::refuse},
        NavigationCase{"link to ftp", "ftp://wendlebrook.example/", Cause::link, Action::refuse},
        NavigationCase{"link to a program's scheme", "appstream://example.wendlebrook.wendlebrook",
                       Cause::link, Action::refuse},
        NavigationCase{"no address", "", Cause::link, Action::refuse}),
    LabelName());

TEST(WebPageNavigationPolicy, APageOnTheLoopbackAddressKeepsToItsHost)
{
    const WebPageNavigationPolicy policy(QUrl(QStringLiteral("http://127.0.0.1:8080/privacy")));
    EXPECT_EQ(policy.navigation(QUrl(QStringLiteral("http://127.0.0.1:8080/terms")), Cause::link),
              Action::loadInPlace);
    EXPECT_EQ(policy.navigation(QUrl(QStringLiteral("http://localhost:8080/terms")), Cause::link),
              Action::openOutside);
}

TEST(WebPageNavigationPolicy, APageThatMayNotBeShownLoadsNothing)
{
    const WebPageNavigationPolicy policy(QUrl(QStringLiteral("http://wendlebrook.example/")));
    for (const Cause cause : {Cause::link, Cause::page, Cause::frame}) {
        EXPECT_NE(policy.navigation(QUrl(QStringLiteral("http://wendlebrook.example/")), cause),
                  Action::loadInPlace);
        EXPECT_NE(policy.navigation(QUrl(QStringLiteral("https://wendlebrook.example/")), cause),
                  Action::loadInPlace);
    }
}

// No window opens in the application; a window the page opens by itself opens nowhere.
TEST(WebPageNavigationPolicy, NewWindowsOpenOutsideOnlyWhenTheUserAsks)
{
    const WebPageNavigationPolicy policy(QUrl(QStringLiteral("https://wendlebrook.example/")));
    const QUrl sameSite(QStringLiteral("https://wendlebrook.example/terms"));
    const QUrl elsewhere(QStringLiteral("https://elsewhere.example/"));
    EXPECT_EQ(policy.newWindow(sameSite, true), Action::openOutside);
    EXPECT_EQ(policy.newWindow(elsewhere, true), Action::openOutside);
    EXPECT_EQ(policy.newWindow(elsewhere, false), Action::refuse);
    EXPECT_EQ(policy.newWindow(QUrl(QStringLiteral("file:///etc/passwd")), true), Action::refuse);
}

} // namespace
