// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Linux/DesktopMailComposer.h"

#include "TestSupport.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

TEST(MailtoLink, CarriesTheTextsExactlyAndNothingMore)
{
    MailDraft draft;
    draft.recipients = QStringList{QStringLiteral("help+app@example.org")};
    draft.subject = QStringLiteral("Wendlebrook - User Question");
    // Texts that would end a field or start a new one if they were not encoded, in HTML that
    // the mail program would show as it stands.
    draft.htmlBody = QStringLiteral(
        "<p>Device: A&amp;cc=spy@example.org #x? 100% é <p>iOS: 1+1=2 &lt;b&gt;</p> </p>");

    const QUrl link = DesktopMailComposer::mailtoUrl(draft);
    ASSERT_TRUE(link.isValid());
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(link.path(), QStringLiteral("help+app@example.org"));
    EXPECT_TRUE(link.fragment().isNull());

    const QUrlQuery query(link.query(QUrl::FullyEncoded));
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].first, QStringLiteral("subject"));
    EXPECT_EQ(items[0].second, draft.subject);
    EXPECT_EQ(items[1].first, QStringLiteral("body"));
    EXPECT_EQ(items[1].second.split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("Device: A&cc=spy@example.org #x? 100% é "),
                           QStringLiteral("iOS: 1+1=2 <b> ")}));
}

} // namespace
