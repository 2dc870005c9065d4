// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Models/Device.h"

#include "Models/Peripheral.h"
#include "TestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Checks how a scanned peripheral becomes a device, and what counts as the same device, location
// or peripheral. The scan tests build a shared radio object, wrap it with a signal strength in a
// Peripheral and pass that through the list builder. The equality tests vary one field at a time
// and hold the hash to the same fields, since hashed containers need equal values to hash alike.
// Two fixed ids stand for two different radios throughout.
const QUuid idA = QUuid::fromString(QStringLiteral("{6E2B3C1A-0D4F-4B8E-9A51-1C2D3E4F5A6B}"));
const QUuid idB = QUuid::fromString(QStringLiteral("{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9}"));

// Returns shared ownership so that a test can keep its own pointer and change the radio after a
// Peripheral already refers to it.
std::shared_ptr<BluetoothPeripheral> radio(const QUuid& id, std::optional<QString> name,
                                           PeripheralState state)
{
    return std::make_shared<BluetoothPeripheral>(BluetoothPeripheral{id, std::move(name), state});
}

// The scanner's way of making a device.
DevicePtr scanned(const Peripheral& peripheral)
{
    return makeDeviceList(QList<Peripheral>{peripheral}, &Device::appendScanned).constFirst();
}

// Fixes the starting state of a scanned device: the placeholder goes into both names, a connected
// radio maps to 2, and location, scan date and new name stay absent.
TEST(Device, PeripheralWithoutNameBecomesNoNameInNameAndOldName)
{
    const Peripheral peripheral{radio(idA, std::nullopt, PeripheralState::connected), -71};
    const DevicePtr device = scanned(peripheral);
    EXPECT_EQ(device->id, idA);
    EXPECT_EQ(device->name, QStringLiteral("no name"));
    EXPECT_EQ(device->oldName, QStringLiteral("no name"));
    EXPECT_EQ(device->rssi, -71);
    EXPECT_EQ(device->isConnecting, 2);
    EXPECT_FALSE(device->location);
    EXPECT_FALSE(device->lastScanned);
    EXPECT_FALSE(device->newName);
}

TEST(Device, TakesThePeripheralsCurrentNameAndState)
{
    const auto live = radio(idA, QStringLiteral("Buds"), PeripheralState::disconnected);
    const Peripheral entry{live, -50};
    // Changed after the entry was made but before the device is. The device must show these
    // values, so the name and state are read from the shared radio at conversion time and not
    // remembered by the entry.
    live->name.reset();
    live->state = PeripheralState::connecting;
    const DevicePtr device = scanned(entry);
    EXPECT_EQ(device->name, QStringLiteral("no name"));
    EXPECT_EQ(device->isConnecting, 1);
}

TEST(Device, PeripheralNameIsTakenAsItIs)
{
    const QString hostile = QStringLiteral("<b>Buds</b>\n\u202Eevil") + QString(5000, QChar(u'x'));
    const Peripheral peripheral{radio(idA, hostile, PeripheralState::disconnected), -40};
    const DevicePtr device = scanned(peripheral);
    EXPECT_EQ(device->name, hostile);
    EXPECT_EQ(device->oldName, hostile);
}

// One pair of devices by id and name. An absent name and an empty one are different values here,
// which is why the names are optional.
struct EqualityCase
{
    const char* label;
    QUuid firstId;
    std::optional<QString> firstName;
    QUuid secondId;
    std::optional<QString> secondName;
    bool equal;
};

class DeviceEquality : public ::testing::TestWithParam<EqualityCase>
{};

TEST_P(DeviceEquality, SameIdAndSameNameAndHashAgrees)
{
    const EqualityCase& c = GetParam();
    // Fields other than id and name do not take part.
    const Device first(c.firstId, c.firstName, -50, Location{1, 2}, 2);
    // Signal, location, connection state, the last argument and the scan date all differ from the
    // first device, so the rows marked equal also prove that these fields are ignored.
    Device second(c.secondId, c.secondName, std::nullopt, std::nullopt, 0, QStringLiteral("x"));
    second.lastScanned = QDateTime::currentDateTime();
    EXPECT_EQ(first == second, c.equal) << c.label;
    // Unequal devices may share a hash, so agreement is checked only in this direction.
    if (c.equal) {
        EXPECT_EQ(qHash(first), qHash(second)) << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceEquality,
    ::testing::Values(
        EqualityCase{"same id, same name", idA, QStringLiteral("Buds"), idA, QStringLiteral("Buds"),
                     true},
        EqualityCase{"same id, other name", idA, QStringLiteral("Buds"), idA,
                     QStringLiteral("Buds 2"), false},
        EqualityCase{"same id, both absent", idA, std::nullopt, idA, std::nullopt, true},
        EqualityCase{"absent against present", idA, std::nullopt, idA, QStringLiteral("Buds"),
                     false},
        EqualityCase{"absent against empty", idA, std::nullopt, idA, QString(), false},
        EqualityCase{"other id, same name", idA, QStringLiteral("Buds"), idB,
                     QStringLiteral("Buds"), false}),
    LabelName());

// Equality alone would allow these two hashes to collide; the set shrinks to one entry if absent
// and empty names are hashed alike.
TEST(Device, HashSeparatesAbsentFromEmptyName)
{
    QSet<size_t> hashes{qHash(Device(idA)), qHash(Device(idA, QString()))};
    EXPECT_EQ(hashes.size(), 2);
}

// The comparison is exact, without tolerance: a longitude differing by 0.0000001 makes another
// location, and so do swapped coordinates. The extra parentheses keep the commas inside the braces
// from splitting the macro's arguments.
TEST(Location, EqualWhenBothCoordinatesAreEqual)
{
    EXPECT_EQ((Location{52.52, 13.405}), (Location{52.52, 13.405}));
    EXPECT_EQ(qHash(Location{52.52, 13.405}), qHash(Location{52.52, 13.405}));
    EXPECT_NE((Location{52.52, 13.405}), (Location{13.405, 52.52}));
    EXPECT_NE((Location{52.52, 13.405}), (Location{52.52, 13.4050001}));
}

// Each entry has a radio object of its own, so equality cannot rest on the pointer. Name and
// connection state may differ, but one step of signal or another id makes the entries unequal.
TEST(Peripheral, EqualWhenSameIdentifierAndSignal)
{
    const Peripheral a{radio(idA, QStringLiteral("Buds"), PeripheralState::disconnected), -60};
    const Peripheral renamed{radio(idA, QStringLiteral("Other"), PeripheralState::connected), -60};
    const Peripheral weaker{radio(idA, QStringLiteral("Buds"), PeripheralState::disconnected), -61};
    const Peripheral other{radio(idB, QStringLiteral("Buds"), PeripheralState::disconnected), -60};
    EXPECT_EQ(a, renamed);
    EXPECT_EQ(qHash(a), qHash(renamed));
    EXPECT_NE(a, weaker);
    EXPECT_NE(a, other);
}

} // namespace
