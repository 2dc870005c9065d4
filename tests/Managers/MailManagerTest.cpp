// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/MailManager.h"

#include "ConsoleCapture.h"
#include "Managers/RecordingAlertPresenter.h"
#include "Platform/Simulated/FixedSystemInfo.h"
#include "Platform/Simulated/InMemoryMailComposer.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Tests the support mail that MailManager drafts from the system information, an optional
// attachment and the address it is given. The fixture stands in for the mail program, the system
// and the window, so a test sets those up, sends once, and then reads the recorded draft or the
// alert on screen. When no mail can be sent an alert is expected, while an unreadable attachment
// costs only the attachment and one line on the console.
class SupportMail : public ::testing::Test
{
protected:
    // Each call makes a new manager, used for a single send. The results outlive it because the
    // composer and the system information belong to the fixture.
    MailManager manager()
    {
        return MailManager(composer, system, QStringLiteral("help@example.org"));
    }

    InMemoryMailComposer composer;
    FixedSystemInfo system;
    RecordingAlertPresenter screen;
};

TEST_F(SupportMail, BodyNamesTheModelTheSystemAndTheVersion)
{
    system.machine = QStringLiteral("LENOVO ThinkPad X1 Carbon");
    system.system = QStringLiteral("16.4");
    system.version = QStringLiteral("1.2");
    system.build = QStringLiteral("7");
    manager().sendSupportMail(screen);
    // Fatal on failure, since front() on an empty container is undefined.
    ASSERT_EQ(composer.drafts.size(), 1u);
    const MailDraft& draft = composer.drafts.front();
    EXPECT_EQ(draft.recipients, QStringList{QStringLiteral("help@example.org")});
    EXPECT_EQ(draft.subject, QStringLiteral("Wendlebrook - User Question"));
    EXPECT_EQ(draft.htmlBody,
              QStringLiteral("<p>Device: LENOVO ThinkPad X1 Carbon <p>iOS: 16.4 <p>App Version: "
                             "1.2 (7)</p> </p>"));
    EXPECT_FALSE(draft.attachment.has_value());
    EXPECT_EQ(screen.currentAlert(), nullptr);
}

struct DeviceLineCase
{
    const char* label;
    const char* machine;
    const char* bodyStart;
};

class DeviceLine : public SupportMail, public ::testing::WithParamInterface<DeviceLineCase>
{};

TEST_P(DeviceLine, NamesTheModelAsText)
{
    system.machine = QString::fromLatin1(GetParam().machine);
    manager().sendSupportMail(screen);
    ASSERT_EQ(composer.drafts.size(), 1u);
    // Only the start is compared, because the rest of the body comes from fields that the rows do
    // not set. The whole body is printed on failure.
    EXPECT_TRUE(
        composer.drafts.front().htmlBody.startsWith(QString::fromLatin1(GetParam().bodyStart)))
        << composer.drafts.front().htmlBody.toStdString();
}

// The markup row also fixes how often the name is escaped: "<" becomes "&lt;" once, whereas
// escaping twice would give "&amp;lt;".
INSTANTIATE_TEST_SUITE_P(
    Machines, DeviceLine,
    ::testing::Values(
        DeviceLineCase{"named by the firmware", "PINE64 PinePhone",
                       "<p>Device: PINE64 PinePhone <p>iOS: "},
        // No table of another platform's identifiers: a PC is what its firmware says it is.
        DeviceLineCase{"a machine field", "x86_64", "<p>Device: x86_64 <p>iOS: "},
        DeviceLineCase{"named by nothing", "", "<p>Device: unknown <p>iOS: "},
        // Names from the firmware stay text in the mail program's HTML view.
        DeviceLineCase{"markup in the firmware name", "<img src=x onerror=alert(1)> & Co",
                       "<p>Device: &lt;img src=x onerror=alert(1)&gt; &amp; Co <p>iOS: "}),
    LabelName());

TEST_F(SupportMail, WithoutAMailProgramShowsMailError)
{
    composer.canSendMail = false;
    manager().sendSupportMail(screen);
    ASSERT_NE(screen.currentAlert(), nullptr);
    EXPECT_EQ(screen.currentAlert()->title, QStringLiteral("Mail Error"));
    ASSERT_EQ(screen.currentAlert()->actions.size(), 1u);
    // Choosing the only button takes the front alert off the presenter's queue, so a null current
    // alert afterwards also shows that no second alert was waiting.
    screen.chooseAlertAction(0);
    EXPECT_EQ(screen.currentAlert(), nullptr);
}

TEST_F(SupportMail, AttachesAFileThatCanBeRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("log.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("scan log\n");
    // Closing flushes the buffered text, so all nine bytes are on disk before the manager reads
    // the file.
    file.close();

    manager().sendSupportMail(screen, path);
    ASSERT_EQ(composer.drafts.size(), 1u);
    ASSERT_TRUE(composer.drafts.front().attachment.has_value());
    EXPECT_EQ(composer.drafts.front().attachment->data, QByteArray("scan log\n"));
    // The draft carries the bare file name, not the path in the temporary folder.
    EXPECT_EQ(composer.drafts.front().attachment->fileName, QStringLiteral("log.txt"));
    // The type stays generic even though the name ends in .txt.
    EXPECT_EQ(composer.drafts.front().attachment->mimeType,
              QStringLiteral("application/octet-stream"));
}

TEST_F(SupportMail, AFileThatCannotBeReadIsReportedAndTheMailStillOffered)
{
    // Must exist before the send, as it has to catch what is printed during it.
    const ConsoleCapture console;
    manager().sendSupportMail(screen, QStringLiteral("/no/such/file.log"));
    ASSERT_EQ(composer.drafts.size(), 1u);
    EXPECT_FALSE(composer.drafts.front().attachment.has_value());
    ASSERT_EQ(console.lines().size(), 1);
    // Only the path and the colon are compared, which leaves the wording of the reason open.
    EXPECT_TRUE(console.lines().first().startsWith(QStringLiteral("/no/such/file.log: ")));
}

} // namespace
