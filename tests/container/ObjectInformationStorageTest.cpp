/*
 * Checks the storage that keeps name, count and value for each kind of object, and how it gathers
 * its signals. Changes are not told at once but after control returns to the event loop, so the
 * tests call processEvents() wherever a signal could come due. An entry is found by type and
 * upgrade tier; kind and count of the identity take no part.
 */
#include "container/TObjectAppearanceInstanceInfoStorage.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

using zarno::appearances::TObjectAppearanceInstanceTypeID;
using zarno::container::TObjectAppearanceInstanceInfoStorage;

namespace {

// The defaults give a bare type at tier 0, the identity that the tests read back with after
// writing through one that also has a kind or a count.
TObjectAppearanceInstanceTypeID identityOf(quint16 TypeId, qint32 Kind = 0, quint8 Count = 0, quint8 Tier = 0)
{
    TObjectAppearanceInstanceTypeID Identity;
    Identity.typeId = TypeId;
    Identity.kind = Kind;
    Identity.count = Count;
    Identity.upgradeTier = Tier;
    return Identity;
}

} // namespace

TEST(ObjectInformationStorage, ChangesOfOneTurnAreToldOnceAfterIt)
{
    TObjectAppearanceInstanceInfoStorage Storage;
    QSignalSpy Changed(&Storage, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    // Ten different counts, so each call is a real change, yet together they give one signal.
    for (quint16 Count = 1; Count <= 10; ++Count) {
        Storage.setCount(identityOf(3031), Count);
    }
    EXPECT_EQ(Changed.count(), 0) << "told only after the turn's work";
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);

    // Equal values change nothing, but a missing entry is still made.
    Storage.setCount(identityOf(3031), 10);
    // A null name equals what a new entry starts with, so making the entry for 3040 sends nothing.
    Storage.setName(identityOf(3040), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);
    // Two fields change within the same turn, which adds one signal and not two: 1 becomes 2.
    Storage.setName(identityOf(3040), QStringLiteral("moss rope"));
    Storage.setValue(identityOf(3040), 25);
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 2);
}

TEST(ObjectInformationStorage, KindAndCountShareOneEntryAndResetKeepsWhatIsNamed)
{
    TObjectAppearanceInstanceInfoStorage Storage;
    Storage.setCount(identityOf(3031, 2, 40), 7);
    EXPECT_EQ(Storage.count(identityOf(3031)), 7) << "kind and count take no part";
    Storage.setName(identityOf(3031, 0, 1), QStringLiteral("ember coin"));
    EXPECT_EQ(Storage.name(identityOf(3031, 2, 99)), QStringLiteral("ember coin"));
    EXPECT_EQ(Storage.count(identityOf(3031, 0, 0, 1)), 0) << "another tier is another entry";

    // Three situations for the reset: 3031 has a name, 3060 has a value, and 3050 has nothing but
    // its count.
    Storage.setCount(identityOf(3050), 2);
    Storage.setCount(identityOf(3060), 3);
    Storage.setValue(identityOf(3060), 90);
    // Delivers the signal still waiting from the setup before the spy is attached; otherwise it
    // would be counted as one of the reset.
    QCoreApplication::processEvents();
    QSignalSpy Changed(&Storage, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    Storage.resetCounts();
    QCoreApplication::processEvents();
    // Resetting the counts sends no signal, even though counts of 7, 2 and 3 went to 0.
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Storage.count(identityOf(3031)), 0);
    EXPECT_EQ(Storage.name(identityOf(3031)), QStringLiteral("ember coin"));
    EXPECT_EQ(Storage.value(identityOf(3060)), 90);
    EXPECT_EQ(Storage.count(identityOf(3050)), 0);
    // Only the plain count entry went: setting its count again tells of it.
    Storage.setCount(identityOf(3050), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 0);
}
