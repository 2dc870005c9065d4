// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseUi/InAppShareSheet.h"
#include "BaseUi/Navigation.h"
#include "BaseUi/ShareSheetViewController.h"
#include "Platform/Simulated/InMemoryMailComposer.h"
#include "Platform/UrlOpener.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

/// Opens what the test allows and keeps what it was asked to open.
class UrlOpenerStub final : public UrlOpener
{
public:
    // The address is noted even when opening is refused, so a test can tell a link that was never
    // handed on from one that could not be opened.
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return opens;
    }
    bool openSettingsPage() override { return opens; }
    void requestReview(const QUrl&) override {}

    bool opens = true;
    QList<QUrl> opened;
};

struct LinkCase
{
    const char* label;
    // The text is read as UTF-8 and turned into a QUrl by the test, so the cases also cover what
    // QUrl makes of incomplete addresses.
    const char* link;
    bool opens;
};

class Links : public ::testing::TestWithParam<LinkCase>
{};

TEST_P(Links, OnlyWebPagesAndMailAddressesOpenFromSharedContent)
{
    const QUrl link(QString::fromUtf8(GetParam().link));
    EXPECT_EQ(ShareSheetViewController::opensFromContent(link), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, Links,
    ::testing::Values(LinkCase{"map location", "https://maps.example.com/?daddr=48.8584,2.2945",
                               true},
                      LinkCase{"plain web page", "http://example.com/page", true},
                      LinkCase{"mail address", "mailto:someone@example.com", true},
                      LinkCase{"file share", "smb://evil.example/s", false},
                      LinkCase{"local file", "file:///etc/passwd", false},
                      LinkCase{"software centre", "appstream://wendlebrook.desktop", false},
                      LinkCase{"script", "javascript:alert(1)", false},
                      LinkCase{"web without host", "https:///path", false},
                      LinkCase{"mail without address", "mailto:", false},
                      LinkCase{"no scheme", "example.com", false}, LinkCase{"empty", "", false}),
    LabelName());

/// A screen presented under the sheet.
class Card : public ViewController
{
public:
    QUrl viewUrl() const override { return {}; }
};

/// The in-app share sheet over a navigation of its own.
class InAppSheet : public ::testing::Test
{
protected:
    // Shares and returns the screen presented last. With nothing presented the index is -1, for
    // which value() gives null, and the cast gives null for a screen of another type; a null
    // result therefore means that no sheet is on top.
    ShareSheetViewController* share(const QString& text, const QUrl& link)
    {
        sheet.share(text, link);
        const QList<ViewController*> presented = navigation.presentedControllers();
        return qobject_cast<ShareSheetViewController*>(presented.value(presented.size() - 1));
    }

    // The sheet below is built from these three, so they must be declared before it: members are
    // constructed in this order and destroyed in reverse.
    Navigation navigation;
    InMemoryMailComposer mail;
    UrlOpenerStub opener;
    InAppShareSheet sheet{ShareSheetViewController::Services{navigation, mail, opener}};
    const QUrl link = QUrl(QStringLiteral("https://maps.example.com/?daddr=1,2"));
    // The tag, the ampersand and the line break are there for the mail test, where each has to be
    // converted. The other tests expect the text unchanged.
    const QString text =
        QStringLiteral("Location <b>Pods</b> & co\n https://maps.example.com/?daddr=1,2");
};

TEST_F(InAppSheet, ShowsTheTextAndOffersTheLinkItWasGivenNeverOneFromTheText)
{
    ShareSheetViewController* shown = share(text, link);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), text);
    EXPECT_TRUE(shown->hasLink());
    EXPECT_TRUE(shown->isVisible());
    shown->cancel();
    EXPECT_TRUE(navigation.presentedControllers().isEmpty());

    // Addresses in the text are words, such as an advertised name, not the link.
    for (const QUrl& given : {QUrl(), QUrl(QStringLiteral("smb://evil.example/s"))}) {
        // Both rounds share a text full of web addresses, once with no link and once with one of a
        // refused scheme. Neither may fall back on an address from the text.
        ShareSheetViewController* plain =
            share(QStringLiteral("Location Buds https://evil.example/s\n "
                                 "https://maps.example.com/?daddr=1,2"),
                  given);
        ASSERT_NE(plain, nullptr);
        EXPECT_FALSE(plain->hasLink()) << given.toString().toStdString();
        // Nothing to open: the sheet stays.
        plain->openLink();
        EXPECT_TRUE(opener.opened.isEmpty());
        EXPECT_EQ(navigation.presentedControllers().size(), 1);
        // Closing the sheet returns the navigation to empty, which the count of one in the next
        // round depends on.
        plain->cancel();
    }
}

TEST_F(InAppSheet, CopyPutsTheWholeTextOnTheClipboard)
{
    ShareSheetViewController* shown = share(text, link);
    ASSERT_NE(shown, nullptr);
    // Copying finishes the sheet's work, so it closes itself as well as filling the clipboard.
    shown->copyText();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    EXPECT_TRUE(navigation.presentedControllers().isEmpty());
}

TEST_F(InAppSheet, MailCarriesTheTextAsTextOrSaysThatNoneCanBeSent)
{
    ShareSheetViewController* shown = share(text, link);
    ASSERT_NE(shown, nullptr);
    shown->sendByMail();
    EXPECT_TRUE(navigation.presentedControllers().isEmpty());
    // The body is built by escaping first and breaking lines after: "<b>" becomes "&lt;b&gt;", "&"
    // becomes "&amp;", and the line break becomes a real "<br>" tag, with the blank that followed
    // it kept.
    ASSERT_EQ(mail.drafts.size(), 1u);
    // The sheet does not know whom the text is for, so the draft starts without a recipient.
    EXPECT_TRUE(mail.drafts.front().recipients.isEmpty());
    // Markup in the text stays text in the mail program.
    EXPECT_EQ(mail.drafts.front().htmlBody,
              QStringLiteral("Location &lt;b&gt;Pods&lt;/b&gt; &amp; co<br> "
                             "https://maps.example.com/?daddr=1,2"));
    EXPECT_EQ(navigation.currentAlert(), nullptr);

    // From here the composer reports that it cannot send, and the same button must lead to an
    // alert instead of a silent close.
    mail.canSendMail = false;
    share(text, link)->sendByMail();
    ASSERT_NE(navigation.currentAlert(), nullptr);
    EXPECT_EQ(navigation.currentAlert()->title, QStringLiteral("Mail Error"));
}

TEST_F(InAppSheet, OpenLinkHandsTheLinkOnOrSaysThatNothingOpensIt)
{
    share(text, link)->openLink();
    // Comparing the whole list shows that the link was handed over once and unchanged. The check
    // has to come before the second share, because the stub keeps adding to this list.
    EXPECT_EQ(opener.opened,
              QList<QUrl>{QUrl(QStringLiteral("https://maps.example.com/?daddr=1,2"))});
    EXPECT_TRUE(navigation.presentedControllers().isEmpty());
    EXPECT_EQ(navigation.currentAlert(), nullptr);

    // The opener now refuses, and the sheet has to turn that false result into an alert.
    opener.opens = false;
    share(text, link)->openLink();
    ASSERT_NE(navigation.currentAlert(), nullptr);
    EXPECT_EQ(navigation.currentAlert()->title,
              QStringLiteral("No application can open this link"));
}

TEST_F(InAppSheet, ClosesOnlyItself)
{
    // Shared from a screen presented before it, as the map's card shares.
    auto* card = new Card;
    // The card must be presented before the sheet so that it lies underneath; a sheet that
    // dismissed whatever is on top would take the card with its second close.
    navigation.present(card, false);
    ShareSheetViewController* shown = share(text, link);
    ASSERT_NE(shown, nullptr);
    // The pointer is used once more after this close. No deferred delete is sent in between, so
    // the sheet can still be called although it has left the navigation.
    shown->cancel();
    EXPECT_EQ(navigation.presentedControllers(), QList<ViewController*>{card});
    // Once it is gone, a second close leaves the card.
    shown->cancel();
    EXPECT_EQ(navigation.presentedControllers(), QList<ViewController*>{card});
}

} // namespace
