/*
 * Follows sound entries through a storage with two lists: delayed entries wait until update() is
 * called with a time that reaches their due time, then move to the list to play, and a signal
 * announces the change. A provider passes that signal on. The time is a plain argument, so no test
 * waits for a clock. One further test covers a weight that all sound configurations share.
 */
#include "sound/TSoundConfiguration.h"
#include "sound/triggers/TGameSessionSoundProvider.h"
#include "effects/TSoundStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::sound::TEffectSoundEntry;
using zarno::sound::TSoundStorage;

namespace {

TEffectSoundEntry delayedSound(quint16 Sound, qint64 Due)
{
    TEffectSoundEntry Entry;
    Entry.soundEffectId = Sound;
    Entry.delayKind = 1;
    Entry.dueTime = Due;
    return Entry;
}

// Reduces entries to their identifiers, so that one comparison checks both which entries are in a
// list and their order.
std::vector<quint16> soundIds(const std::vector<TEffectSoundEntry>& Entries)
{
    std::vector<quint16> Ids;
    for (const TEffectSoundEntry& Entry : Entries)
        Ids.push_back(Entry.soundEffectId);
    return Ids;
}

} // namespace

TEST(SoundStorage, DueSoundsMoveToTheEndOfTheListToPlayInTheirOrder)
{
    TSoundStorage Storage(100);
    QSignalSpy Changed(&Storage, &TSoundStorage::soundsToPlayChanged);
    Storage.update(1000);
    EXPECT_EQ(Changed.count(), 0);

    Storage.soundsToPlay().push_back(delayedSound(1, 0));
    // The due times are out of order on purpose, to tell list order from time order.
    Storage.delayedSounds()
        = { delayedSound(2, 1100), delayedSound(3, 1050), delayedSound(4, 1101), delayedSound(5, 1000) };
    Storage.update(1040);
    EXPECT_EQ(Changed.count(), 1);
    // At 1040 only entry 5, due at 1000, has come up; it goes behind entry 1, which was already
    // there.
    EXPECT_EQ(soundIds(Storage.soundsToPlay()), (std::vector<quint16> { 1, 5 }));

    // Due exactly now counts; nothing due announces nothing.
    Storage.update(1100);
    // Entry 2 (due 1100) stays ahead of entry 3 (due 1050), because due entries keep their order
    // in the delayed list. Entry 4 misses by one.
    EXPECT_EQ(soundIds(Storage.soundsToPlay()), (std::vector<quint16> { 1, 5, 2, 3 }));
    EXPECT_EQ(soundIds(Storage.delayedSounds()), (std::vector<quint16> { 4 }));
    Storage.update(1100);
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Storage.delay(), 100);
}

TEST(SoundConfiguration, SetsTheProcessWideFloorWeightFromItsSettings)
{
    zarno::config::TSoundSettings Defaults;
    Defaults.distanceModifierForZ = 5;
    zarno::sound::TSoundConfiguration Configuration(Defaults, nullptr);
    EXPECT_EQ(zarno::sound::TSoundConfiguration::floorWeight(), 5);
    Defaults.distanceModifierForZ = 1;
    // The first configuration still exists here, so the one constructed last decides the shared
    // value.
    zarno::sound::TSoundConfiguration Again(Defaults, nullptr);
    EXPECT_EQ(zarno::sound::TSoundConfiguration::floorWeight(), 1);
}

TEST(SoundStorage, SoundsDueAtTheSameTimeKeepTheirArrivalOrder)
{
    TSoundStorage Storage(250);
    // Identifiers 7, 3, 9 are unsorted, so sorting by identifier would show up as a different
    // order.
    Storage.delayedSounds() = { delayedSound(7, 500), delayedSound(3, 500), delayedSound(9, 500) };
    Storage.update(499);
    EXPECT_TRUE(Storage.soundsToPlay().empty());
    Storage.update(500);
    EXPECT_EQ(soundIds(Storage.soundsToPlay()), (std::vector<quint16> { 7, 3, 9 }));
    EXPECT_TRUE(Storage.delayedSounds().empty());
}

TEST(GameSessionSoundProvider, ForwardsTheStoragesChangesAndGivesAccessToIt)
{
    auto pStorage = std::make_shared<TSoundStorage>(100);
    zarno::sound::TGameSessionSoundProvider Provider(pStorage);
    QSignalSpy Changed(&Provider, &zarno::sound::TGameSessionSoundProvider::soundsToPlayChanged);
    EXPECT_EQ(Provider.soundStorage(), pStorage);
    pStorage->setSoundsToPlay({ delayedSound(1, 0) }, 10);
    EXPECT_EQ(Changed.count(), 1);
    pStorage->addDelayedSounds({ delayedSound(2, 110) }, 10);
    EXPECT_EQ(Changed.count(), 1) << "delayed sounds are announced when due";
    pStorage->update(110);
    EXPECT_EQ(Changed.count(), 2);
}
