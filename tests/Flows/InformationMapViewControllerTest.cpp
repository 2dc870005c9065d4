// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flows/Map/InformationMapViewController.h"

#include "AppFixture.h"
#include "BaseUi/ShareSheetViewController.h"
#include "Managers/SettingsKeys.h"
#include "Models/Localizable.h"

#include <gtest/gtest.h>

namespace {

/// The card over the simulated application, for one device.
class InformationCard : public ::testing::Test
{
protected:
    // The sheet is chosen when the fixture is built. The default one records what is shared, while
    // `HostileName` asks for the application's own sheet to press its button.
    explicit InformationCard(AppFixture::Sheet sheet = AppFixture::Sheet::recording)
        : app(sheet)
    {
        app.delegate->launch();
    }

    /// Presents the card for `device` and returns its rows' values.
    QStringList show(const DevicePtr& device)
    {
        // Each call makes a new card, and `card` points to the latest one. The device is set
        // before presenting, so the rows are complete when they are read.
        card = new InformationMapViewController(app.delegate->services(), app.map);
        card->setDevice(device);
        app.navigation().present(card, false);
        QStringList values;
        for (const InformationValue& cell : card->sections()->cells()) {
            values.append(cell.value.value_or(QStringLiteral("<none>")));
        }
        return values;
    }

    // For city and street, `std::nullopt` means not known yet, while an empty `QString` means
    // known to have none. The tests below rely on that difference.
    static DevicePtr device(const QString& name, std::optional<double> meters,
                            std::optional<QString> city = QStringLiteral("Paris"),
                            std::optional<QString> street = QStringLiteral("Rue Cler"))
    {
        auto made = std::make_shared<Device>(QUuid::createUuid(), name, std::nullopt,
                                             Location{48.8584, 2.2945});
        made->distanceCoordinate = meters;
        made->cityName = std::move(city);
        made->streetName = std::move(street);
        // A fixed local time, so the last-seen row can be compared with the same time formatted by
        // `Localizable`.
        made->lastScanned = QDateTime(QDate(2024, 5, 17), QTime(14, 5));
        return made;
    }

    AppFixture app;
    InformationMapViewController* card = nullptr;
};

// `unit` is the raw integer as stored: 0 for metres, 1 for feet. Another number can be given to
// test the fallback.
struct DistanceCase
{
    int unit;
    double meters;
    const char* text;
};

class CardDistance : public InformationCard, public ::testing::WithParamInterface<DistanceCase>
{};

TEST_P(CardDistance, IsWrittenInTheChosenUnit)
{
    // The unit must be stored before `show`, which makes the card and reads its rows in one go.
    app.defaults.setInteger(QString::fromLatin1(SettingsKeys::distance), GetParam().unit);
    const QStringList values = show(device(QStringLiteral("Buds"), GetParam().meters));
    EXPECT_EQ(values.value(2), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Units, CardDistance,
                         ::testing::Values(DistanceCase{0, 100, "100 m"},
                                           DistanceCase{1, 100, "328 ft"},
                                           DistanceCase{0, 12.4, "12 m"},
                                           DistanceCase{1, 12.4, "41 ft"},
                                           DistanceCase{0, 0, "0 m"}, DistanceCase{1, 0, "0 ft"},
                                           // Not a unit: metres.
                                           DistanceCase{7, 3, "3 m"}));

TEST_F(InformationCard, ShowsNameLastSeenDistanceAndPlace)
{
    // The expected time goes through the same formatter as the card, so the test does not depend
    // on the locale of the machine.
    EXPECT_EQ(show(device(QStringLiteral("Buds"), 12.4)),
              (QStringList{QStringLiteral("Buds"),
                           Localizable::shortDateTime(QDateTime(QDate(2024, 5, 17), QTime(14, 5))),
                           QStringLiteral("12 m"), QStringLiteral("Paris, Rue Cler")}));
    QStringList titles;
    for (const InformationValue& cell : card->sections()->cells()) {
        titles.append(cell.title);
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Device Name"), QStringLiteral("Last Seen"),
                                   QStringLiteral("Distance"), QStringLiteral("Location")}));
}

// The empty street is a known value, so the row is filled and keeps its separator, unlike the row
// that still waits for a place.
TEST_F(InformationCard, APlaceWithoutAStreetShowsTheCityAndTheComma)
{
    EXPECT_EQ(show(device(QStringLiteral("Buds"), 1, QStringLiteral("Paris"), QString())).value(3),
              QStringLiteral("Paris, "));
}

TEST_F(InformationCard, BeforeThePlaceIsKnownTheLocationRowWaitsForIt)
{
    const DevicePtr buds = device(QStringLiteral("Buds"), 5, std::nullopt, std::nullopt);
    // Without a last-seen time the card falls back to the present of the simulated clock,
    // converted to local time.
    buds->lastScanned.reset();
    const QStringList values = show(buds);
    EXPECT_EQ(values.value(0), QStringLiteral("Buds"));
    EXPECT_EQ(values.value(1), Localizable::shortDateTime(app.time.now().toLocalTime()))
        << "no last-seen time: now";
    EXPECT_EQ(values.value(3), QStringLiteral("<none>"));

    // The card shares this `Device`, so the place is written into the object it already holds.
    // `placeFound` then tells it, by identifier, to make its rows again.
    buds->cityName = QStringLiteral("Paris");
    buds->streetName = QStringLiteral("Rue Cler");
    card->placeFound(buds->id);
    EXPECT_EQ(card->sections()->cells().value(3).value, QStringLiteral("Paris, Rue Cler"));
}

TEST_F(InformationCard, SharesTheDeviceAndAMapLink)
{
    show(device(QStringLiteral("Buds"), 1));
    card->sharedButtonClick();
    const QUrl link(QStringLiteral("https://maps.example.com/?daddr=48.8584,2.2945"));
    // The link is shared twice: inside the text, on a line of its own after a space, and as a
    // separate `QUrl`.
    const QList<RecordingShareSheet::Shared> expected{
        {QStringLiteral("Location Buds\n ") + link.toString(), link}};
    EXPECT_EQ(app.shareSheet.shared, expected);

    // Whole degrees keep their decimal point.
    const DevicePtr whole = device(QStringLiteral("Tag"), 1);
    // A plain conversion would write 2 without decimals. The link needs "2.0,-0.5", so a whole
    // number gets its ".0" and the sign is kept.
    whole->location = Location{2, -0.5};
    show(whole);
    EXPECT_EQ(card->shareText(),
              QStringLiteral("Location Tag\n https://maps.example.com/?daddr=2.0,-0.5"));
}

/// The card sharing through the application's own sheet, with a name chosen by whoever
/// advertises the device.
class HostileName : public InformationCard, public ::testing::WithParamInterface<const char*>
{
protected:
    HostileName()
        : InformationCard(AppFixture::Sheet::inApp)
    {}
};

// The name goes into the shared text unchanged, but the button uses the link that is passed
// separately. An address in the name must therefore have no influence on what opens.
TEST_P(HostileName, OpenLinkOpensTheMapWhateverAddressTheNameHolds)
{
    const QString name = QString::fromUtf8(GetParam());
    show(device(name, 1));
    card->sharedButtonClick();
    // The sheet lies on top of the card and is the last one presented. If nothing is presented,
    // `value` gives a null pointer, which the assertion below catches.
    const QList<ViewController*> presented = app.navigation().presentedControllers();
    auto* sheet = qobject_cast<ShareSheetViewController*>(presented.value(presented.size() - 1));
    ASSERT_NE(sheet, nullptr);
    const QUrl map(QStringLiteral("https://maps.example.com/?daddr=48.8584,2.2945"));
    EXPECT_EQ(sheet->text(),
              QStringLiteral("Location ") + name + QStringLiteral("\n ") + map.toString());
    ASSERT_TRUE(sheet->hasLink());
    sheet->openLink();
    // Comparing the whole list shows that one address was opened, and that it was the map.
    EXPECT_EQ(app.urlOpener.opened, QList<QUrl>{map});
}

// The address stands after the name, before it, and on a line of its own. The last one also uses
// the host of the real map link, so comparing hosts alone would not tell them apart.
INSTANTIATE_TEST_SUITE_P(Advertised, HostileName,
                         ::testing::Values("Buds smb://evil.example/s",
                                           "https://evil.example/ Buds",
                                           "Buds\nhttps://maps.example.com/?daddr=0,0"));

TEST_F(InformationCard, NothingToShareWithoutANameOrAPlace)
{
    // Each device lacks one thing and is otherwise complete, so the missing name or place alone
    // must stop the sharing.
    const DevicePtr nameless = device(QStringLiteral("x"), 1);
    nameless->name.reset();
    const DevicePtr nowhere = device(QStringLiteral("Buds"), 1);
    nowhere->location.reset();
    for (const DevicePtr& shown : {nameless, nowhere}) {
        show(shown);
        card->sharedButtonClick();
    }
    // This device has both name and place, which leaves the unusable map address as the only
    // reason not to share. It is set after the loop so that it does not hide the two cases before.
    app.map.mapShareAddress = QUrl(QStringLiteral("not a link"));
    show(device(QStringLiteral("Buds"), 1));
    card->sharedButtonClick();
    // Checked once for all three attempts, since the recording sheet keeps everything that was
    // shared.
    EXPECT_TRUE(app.shareSheet.shared.isEmpty());
}

} // namespace
