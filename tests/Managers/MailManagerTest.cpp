#include "Managers/MailManager.h"

#include "ConsoleCapture.h"
#include "Managers/DeviceModelName.h"
#include "Managers/RecordingAlertPresenter.h"
#include "Platform/Simulated/FixedSystemInfo.h"
#include "Platform/Simulated/InMemoryMailComposer.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ModelCase
{
    const char* label;
    const char* identifier;
    std::optional<const char*> simulated;
    const char* expected;
};

class ModelName : public ::testing::TestWithParam<ModelCase>
{};

TEST_P(ModelName, ComesFromTheTableOrIsTheIdentifierItself)
{
    const ModelCase& c = GetParam();
    const std::optional<QString> simulated =
        c.simulated ? std::optional<QString>(QString::fromLatin1(*c.simulated)) : std::nullopt;
    EXPECT_EQ(deviceModelName(QString::fromLatin1(c.identifier), simulated),
              QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Identifiers, ModelName,
    ::testing::Values(
        ModelCase{"first row", "iPod5,1", std::nullopt, "iPod touch (5th generation)"},
        ModelCase{"variant one", "iPhone3,1", std::nullopt, "iPhone 4"},
        ModelCase{"variant three", "iPhone3,3", std::nullopt, "iPhone 4"},
        ModelCase{"X", "iPhone10,6", std::nullopt, "iPhone X"},
        ModelCase{"13 mini", "iPhone14,4", std::nullopt, "iPhone 13 mini"},
        ModelCase{"14 Pro Max", "iPhone15,3", std::nullopt, "iPhone 14 Pro Max"},
        ModelCase{"SE 3", "iPhone14,6", std::nullopt, "iPhone SE (3rd generation)"},
        ModelCase{"iPad 10", "iPad13,19", std::nullopt, "iPad (10th generation)"},
        ModelCase{"iPad Pro 12.9 6", "iPad14,5", std::nullopt,
                  "iPad Pro (12.9-inch) (6th generation)"},
        ModelCase{"TV 4K", "AppleTV6,2", std::nullopt, "Apple TV 4K"},
        ModelCase{"HomePod", "AudioAccessory1,1", std::nullopt, "HomePod"},
        ModelCase{"HomePod mini", "AudioAccessory5,1", std::nullopt, "HomePod mini"},
        ModelCase{"newer than the table", "iPhone99,1", std::nullopt, "iPhone99,1"},
        ModelCase{"a Linux phone", "PINE64 PinePhone", std::nullopt, "PINE64 PinePhone"},
        ModelCase{"exact match only", "iphone14,4", std::nullopt, "iphone14,4"},
        ModelCase{"simulator without model", "x86_64", std::nullopt, "Simulator iOS"},
        ModelCase{"simulator of a model", "arm64", "iPhone14,4", "Simulator iPhone 13 mini"},
        ModelCase{"simulator of an unknown model", "i386", "Watch7,1", "Simulator Watch7,1"},
        // A simulator that names itself must not recurse forever.
        ModelCase{"simulator naming itself", "x86_64", "x86_64", "Simulator x86_64"}),
    LabelName());

class SupportMail : public ::testing::Test
{
protected:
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
    system.machine = QStringLiteral("iPhone14,4");
    system.system = QStringLiteral("16.4");
    system.version = QStringLiteral("1.2");
    system.build = QStringLiteral("7");
    manager().sendSupportMail(screen);
    ASSERT_EQ(composer.drafts.size(), 1u);
    const MailDraft& draft = composer.drafts.front();
    EXPECT_EQ(draft.recipients, QStringList{QStringLiteral("help@example.org")});
    EXPECT_EQ(draft.subject, QStringLiteral("Wendlebrook - User Question"));
    EXPECT_EQ(draft.htmlBody,
              QStringLiteral("<p>Device: iPhone 13 mini <p>iOS: 16.4 <p>App Version: "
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
    EXPECT_TRUE(
        composer.drafts.front().htmlBody.startsWith(QString::fromLatin1(GetParam().bodyStart)))
        << composer.drafts.front().htmlBody.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Machines, DeviceLine,
    ::testing::Values(
        DeviceLineCase{"known model", "iPhone14,4", "<p>Device: iPhone 13 mini <p>iOS: "},
        DeviceLineCase{"unknown model", "iPhone16,2", "<p>Device: iPhone16,2 <p>iOS: "},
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
    file.close();

    manager().sendSupportMail(screen, path);
    ASSERT_EQ(composer.drafts.size(), 1u);
    ASSERT_TRUE(composer.drafts.front().attachment.has_value());
    EXPECT_EQ(composer.drafts.front().attachment->data, QByteArray("scan log\n"));
    EXPECT_EQ(composer.drafts.front().attachment->fileName, QStringLiteral("log.txt"));
    EXPECT_EQ(composer.drafts.front().attachment->mimeType,
              QStringLiteral("application/octet-stream"));
}

TEST_F(SupportMail, AFileThatCannotBeReadIsReportedAndTheMailStillOffered)
{
    const ConsoleCapture console;
    manager().sendSupportMail(screen, QStringLiteral("/no/such/file.log"));
    ASSERT_EQ(composer.drafts.size(), 1u);
    EXPECT_FALSE(composer.drafts.front().attachment.has_value());
    ASSERT_EQ(console.lines().size(), 1);
    EXPECT_TRUE(console.lines().first().startsWith(QStringLiteral("/no/such/file.log: ")));
}

} // namespace
