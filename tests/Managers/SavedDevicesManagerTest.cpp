// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Managers/SavedDevicesManager.h"

#include "Managers/AppSettings.h"
#include "Managers/DeviceRepository.h"
#include "Managers/NotificationSaveDeviceManager.h"
#include "Platform/Simulated/InMemorySettingsStore.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Change = SavedDevicesManager::Change;

const Location tower{48.8584, 2.2945};
const Location museum{48.8606, 2.3376};

QString listed(const QUuid& id)
{
    return NotificationSaveDeviceManager::identifier(id);
}

/// The manager over a store in a temporary folder and lists in memory.
class SavedDevices : public ::testing::Test
{
protected:
    QString path() const { return folder.filePath(QStringLiteral("Wendlebrook.sqlite")); }

    /// What a new connection reads from the file.
    QList<DevicePtr> onDisk() const { return DeviceRepository(DeviceDatabase(path())).fetchAll(); }

    QTemporaryDir folder;
    DeviceDatabase store{path()};
    InMemorySettingsStore settingsFile;
    AppSettings settings{settingsFile};
    NotificationSaveDeviceManager lists{settings};
    SavedDevicesManager manager{std::make_unique<DeviceRepository>(store), lists};
};

TEST_F(SavedDevices, SavingTwiceKeepsOneRecordAsFirstSavedAndWatchesNothing)
{
    EXPECT_TRUE(manager.save(Device(numberedUuid(1), QStringLiteral("Buds"), -50, tower)));
    EXPECT_TRUE(manager.save(Device(numberedUuid(1), QStringLiteral("Other name"))));

    const QList<DevicePtr> saved = onDisk();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0]->name, QStringLiteral("Buds"));
    EXPECT_EQ(saved[0]->location, tower);
    EXPECT_TRUE(manager.isSaved(numberedUuid(1)));
    EXPECT_FALSE(manager.isWatched(numberedUuid(1)));
}

TEST_F(SavedDevices, ForgettingADeviceEndsItsWatchAndLeavesTheOthers)
{
    const Device buds(numberedUuid(1), QStringLiteral("Buds"));
    const Device keys(numberedUuid(2), QStringLiteral("Keys"));
    for (const Device* device : {&buds, &keys}) {
        ASSERT_TRUE(manager.save(*device));
        ASSERT_TRUE(manager.watch(device->id));
        lists.addSent(listed(device->id));
    }

    EXPECT_EQ(manager.toggle(buds), Change::forgotten);
    EXPECT_FALSE(manager.isSaved(buds.id));
    EXPECT_EQ(lists.notifyList(), QStringList{listed(keys.id)});
    EXPECT_EQ(lists.sentList(), QStringList{listed(keys.id)});
    ASSERT_EQ(onDisk().size(), 1);
    EXPECT_EQ(onDisk()[0]->id, keys.id);

    // Saved again, it is not watched again by itself.
    EXPECT_EQ(manager.toggle(buds), Change::saved);
    EXPECT_FALSE(manager.isWatched(buds.id));
}

TEST_F(SavedDevices, OnlyASavedDeviceIsWatchedAndStoppingClearsBothListsButForgetsNothing)
{
    const Device keys(numberedUuid(7), QStringLiteral("Keys"));
    EXPECT_FALSE(manager.watch(keys.id));
    EXPECT_TRUE(lists.notifyList().isEmpty());

    ASSERT_TRUE(manager.save(keys));
    EXPECT_TRUE(manager.watch(keys.id));
    EXPECT_TRUE(manager.isWatched(keys.id));
    lists.addSent(listed(keys.id));

    manager.stopWatching(keys.id);
    EXPECT_FALSE(manager.isWatched(keys.id));
    EXPECT_TRUE(lists.sentList().isEmpty());
    EXPECT_TRUE(manager.isSaved(keys.id));
}

struct RenameCase
{
    const char* label;
    /// Stored before the rename, with this place; none: not saved.
    std::optional<std::optional<Location>> stored;
    /// The place the device on screen carries.
    std::optional<Location> carried;
    bool watched;
    std::optional<Location> expectedPlace;
};

class Renaming : public SavedDevices, public ::testing::WithParamInterface<RenameCase>
{};

TEST_P(Renaming, StoresOneRecordUnderTheNewNameAndKeepsTheWatch)
{
    const RenameCase& c = GetParam();
    const QUuid id = numberedUuid(7);
    if (c.stored) {
        ASSERT_TRUE(DeviceRepository(store).add(Device(id, QStringLiteral("Keys"), {}, *c.stored)));
    }
    if (c.watched) {
        ASSERT_TRUE(manager.watch(id));
        lists.addSent(listed(id));
    }
    Device device(id, QStringLiteral("Tag 7"), -55, c.carried);

    ASSERT_TRUE(manager.rename(device, QStringLiteral("House Keys")));

    EXPECT_EQ(device.name, QStringLiteral("House Keys")) << "the screens showing it follow";
    EXPECT_EQ(device.location, c.expectedPlace);
    const QList<DevicePtr> saved = onDisk();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0]->id, id);
    EXPECT_EQ(saved[0]->name, QStringLiteral("House Keys"));
    EXPECT_EQ(saved[0]->location, c.expectedPlace);
    EXPECT_EQ(manager.isWatched(id), c.watched);
    EXPECT_EQ(lists.sentList().contains(listed(id)), c.watched);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, Renaming,
    ::testing::Values(
        RenameCase{"an unsaved device is saved under the new name", std::nullopt, tower, false,
                   tower},
        RenameCase{"an unsaved device without a place", std::nullopt, std::nullopt, false,
                   std::nullopt},
        RenameCase{"a saved device heard without a place keeps its stored place", tower,
                   std::nullopt, false, tower},
        RenameCase{"a saved device takes the place it carries", tower, museum, false, museum},
        RenameCase{"a watched device stays watched", tower, std::nullopt, true, tower}),
    LabelName());

struct ElsewhereCase
{
    const char* label;
    /// A connection of its own, as another instance of the application has; else the same
    /// store, as another screen has.
    bool ownConnection;
};

class SavedElsewhere : public SavedDevices, public ::testing::WithParamInterface<ElsewhereCase>
{
protected:
    DeviceRepository other{GetParam().ownConnection ? DeviceDatabase(path()) : store};
};

TEST_P(SavedElsewhere, IsJudgedByTheStoreAtEachAsking)
{
    const Device buds(numberedUuid(1), QStringLiteral("Buds"));
    ASSERT_FALSE(manager.isSaved(buds.id));

    ASSERT_TRUE(other.add(buds));
    EXPECT_TRUE(manager.isSaved(buds.id));
    EXPECT_EQ(manager.toggle(buds), Change::forgotten);
    EXPECT_TRUE(other.fetchAll().isEmpty());

    ASSERT_EQ(manager.toggle(buds), Change::saved);
    ASSERT_TRUE(manager.watch(buds.id));
    ASSERT_TRUE(other.remove(buds));
    EXPECT_FALSE(manager.isSaved(buds.id));
    EXPECT_EQ(manager.toggle(buds), Change::saved);
    ASSERT_EQ(other.fetchAll().size(), 1);

    ASSERT_TRUE(other.remove(buds));
    manager.stopWatching(buds.id);
    EXPECT_FALSE(manager.watch(buds.id)) << "a device forgotten elsewhere cannot be watched";
}

INSTANTIATE_TEST_SUITE_P(Stores, SavedElsewhere,
                         ::testing::Values(ElsewhereCase{"another screen", false},
                                           ElsewhereCase{"another instance", true}),
                         LabelName());

TEST(SavedDevicesInAnUnusableStore, ChangeNothingSayNoAndKeepTheFileAndTheWatches)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Wendlebrook.sqlite"));
    const QByteArray list("Milk, eggs, batteries for the tag.\n");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(list);
    }
    InMemorySettingsStore settingsFile;
    AppSettings settings(settingsFile);
    NotificationSaveDeviceManager lists(settings);
    // Watched in an earlier run, when the store could be read.
    lists.addNotify(listed(numberedUuid(1)));
    lists.addSent(listed(numberedUuid(1)));
    const DeviceDatabase store(path);
    ASSERT_TRUE(store.open());
    SavedDevicesManager manager(std::make_unique<DeviceRepository>(store), lists);
    Device buds(numberedUuid(1), QStringLiteral("Buds"), -50, tower);

    EXPECT_TRUE(manager.devices().isEmpty());
    EXPECT_FALSE(manager.isSaved(buds.id));
    EXPECT_EQ(manager.toggle(buds), Change::none);
    EXPECT_FALSE(manager.save(buds));
    EXPECT_FALSE(manager.forget(buds));
    EXPECT_FALSE(manager.rename(buds, QStringLiteral("House Keys")));
    EXPECT_EQ(buds.name, QStringLiteral("Buds"));
    EXPECT_FALSE(manager.watch(numberedUuid(2)));

    EXPECT_EQ(lists.notifyList(), QStringList{listed(buds.id)});
    EXPECT_EQ(lists.sentList(), QStringList{listed(buds.id)});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), list);
}

} // namespace
