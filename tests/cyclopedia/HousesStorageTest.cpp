/*
 * Puts houses through their states and checks which details each state keeps, when changes are
 * announced and what text a house shows. The storage takes its houses from the static data when it
 * is made; setters then change one house by its id, and a change to a house is announced by
 * endHouseUpdate() or resetHouseStates(), not by the setter itself. Transfer and move-out are
 * extensions of a rented house and keep its rent details, while the other states replace them. The
 * last test needs no storage and checks the status text on a single house.
 */
#include "cyclopedia/THousesStorage.h"

#include "cyclopedia/StaticData.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimeZone>

#include <stdexcept>

using zarno::cyclopedia::THouseInformation;
using zarno::cyclopedia::THousesStorage;

namespace {

// Fills in only the id, the name and the town; the other fields keep their defaults.
zarno::cyclopedia::TStaticHouse storageTestHouse(quint32 Id, const QString& Town)
{
    zarno::cyclopedia::TStaticHouse House;
    House.houseId = Id;
    House.name = QStringLiteral("Lantern Row %1").arg(Id);
    House.town = Town;
    return House;
}

// Static houses 1 to Count in the given towns (taken in turn), a manual clock and a storage over them.
class HousesStorage : public ::testing::Test
{
protected:
    // Must run before a test uses pStorage, which is null until then. Towns must not be empty,
    // because its size is the divisor that picks the town: with B, a, B and three houses, houses 1
    // and 3 lie in B and house 2 in a.
    void makeStorage(int Count, const QStringList& Towns = { QStringLiteral("Brinmoor") })
    {
        zarno::cyclopedia::TStaticContentInformation StaticData;
        for (int Id = 1; Id <= Count; ++Id) {
            StaticData.houses.push_back(storageTestHouse(static_cast<quint32>(Id), Towns.at((Id - 1) % Towns.size())));
        }
        // The static data is global, not passed to the storage, so it has to be in place before
        // the storage is made.
        zarno::assets::storeStaticData(StaticData);
        pStorage = std::make_shared<THousesStorage>(pClock);
    }
    // Clears the global static data, so that a later test in the same process does not start with
    // these houses.
    ~HousesStorage() override { zarno::assets::storeStaticData({}); }

    // The storage gets this same clock, so a test moves the storage's time by changing dateTime.
    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<THousesStorage> pStorage;
};

TEST_F(HousesStorage, StartsWithEveryStaticHouseUnknownAndTheTownsSortedCaseSensitivelyWithoutRepeats)
{
    makeStorage(3, { QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("B") });

    // Upper case sorts before lower case, so B comes first; the second B is dropped.
    EXPECT_EQ(pStorage->towns(), QStringList({ QStringLiteral("B"), QStringLiteral("a") }));
    ASSERT_EQ(pStorage->houses().size(), 3U);
    for (const THouseInformation& House : pStorage->houses()) {
        EXPECT_EQ(House.state, zarno::cyclopedia::HouseStateUnknown);
        EXPECT_TRUE(House.isRentable);
        // 2 is the mark a house carries until one is set.
        EXPECT_EQ(House.staticListMark, 2);
        EXPECT_EQ(House.shortStatusString(), QStringLiteral("updating"));
    }
    // The houses keep the order of the static list, so index 1 is house 2.
    EXPECT_EQ(pStorage->houses()[1].staticInfo.town, QStringLiteral("a"));
}

TEST_F(HousesStorage, ARentedHouseExtendedToATransferKeepsItsRentAndLosesBothWhenAuctioned)
{
    makeStorage(2);
    // The codes 3, 4 and later 5, 6, 7 all differ, so a mix-up of neighbouring arguments would
    // show in the checks below.
    pStorage->setHouseRented(2, QStringLiteral("Oswin Tallow"), 1800000000, true, 3, 4);
    pStorage->setHouseTransferPending(2, 1800100000, QStringLiteral("Mira Fenn"), true, 50000, false, 5, 6, 7);

    const THouseInformation& Pending = pStorage->houseInformation(2);
    EXPECT_EQ(Pending.state, zarno::cyclopedia::HouseStateTransferPending);
    // The extension adds its own details beside the rent details instead of replacing them.
    ASSERT_TRUE(Pending.rentDetails && Pending.transferDetails);
    EXPECT_EQ(Pending.rentInfo().renterName, QStringLiteral("Oswin Tallow"));
    EXPECT_EQ(Pending.rentInfo().paidUntil, 1800000000U);
    EXPECT_EQ(Pending.rentInfo().moveOutErrorCode, 3);
    EXPECT_EQ(Pending.rentInfo().transferErrorCode, 4);
    EXPECT_EQ(Pending.transferInfo().newOwnerName, QStringLiteral("Mira Fenn"));
    EXPECT_EQ(Pending.transferInfo().cancelTransferErrorCode, 7);

    // An auction does not build on a rent, so it drops the rent and the transfer along with the
    // old state.
    pStorage->setHouseAuctioned(2, QString(), false, 0, 1800000000, 0, 0);
    const THouseInformation& Auctioned = pStorage->houseInformation(2);
    EXPECT_EQ(Auctioned.state, zarno::cyclopedia::HouseStateAuctioned);
    EXPECT_FALSE(Auctioned.rentDetails);
    EXPECT_FALSE(Auctioned.transferDetails);
    EXPECT_FALSE(Auctioned.moveOutDetails);
    EXPECT_TRUE(Auctioned.auctionDetails);
    EXPECT_EQ(Auctioned.rentInfo().renterName, QString()) << "an absent part reads as the default";

    // The auction dropped the rent, and a move-out is refused for a house that is not rented, so
    // the house is rented again first.
    pStorage->setHouseRented(2, QStringLiteral("Oswin Tallow"), 1800000000, true, 0, 0);
    pStorage->setHouseMoveOutPending(2, 1800200000, 9);
    EXPECT_EQ(pStorage->houseInformation(2).state, zarno::cyclopedia::HouseStateMoveOutPending);
    EXPECT_EQ(pStorage->houseInformation(2).moveOutInfo().cancelMoveOutErrorCode, 9);
    EXPECT_FALSE(pStorage->houseInformation(2).auctionDetails);
}

TEST_F(HousesStorage, AnExtensionOfAHouseThatIsNotRentedThrowsAndChangesNothing)
{
    makeStorage(1);
    pStorage->setHouseUnoccupied(1);
    // The check comes before any change: after the exception the house is still unoccupied and has
    // no transfer details.
    EXPECT_THROW(pStorage->setHouseTransferPending(1, 1, QStringLiteral("Mira Fenn"), false, 1, false, 0, 0, 0),
        std::runtime_error);
    EXPECT_THROW(pStorage->setHouseMoveOutPending(1, 1, 0), std::runtime_error);
    EXPECT_EQ(pStorage->houseInformation(1).state, zarno::cyclopedia::HouseStateUnoccupied);
    EXPECT_FALSE(pStorage->houseInformation(1).transferDetails);
    EXPECT_FALSE(pStorage->houseInformation(1).moveOutDetails);
}

TEST_F(HousesStorage, OneUpdateOfAHundredHousesIsAnnouncedOnceAtItsEnd)
{
    makeStorage(100);
    // The spy is connected after the storage is made, so it counts only what the updates below
    // announce.
    QSignalSpy Changed(pStorage.get(), &THousesStorage::houseInformationChanged);

    // Between begin and end the setters store their values but stay silent. The 200 calls below
    // would otherwise make the listeners refresh again and again.
    pStorage->beginHouseUpdate();
    for (quint32 Id = 1; Id <= 100; ++Id) {
        pStorage->setHouseRentable(Id, true);
        pStorage->setHouseRented(Id, QStringLiteral("Oswin Tallow"), 1800000000, false, 0, 0);
    }
    EXPECT_EQ(Changed.count(), 0);
    pStorage->endHouseUpdate();
    EXPECT_EQ(Changed.count(), 1);

    pStorage->endHouseUpdate();
    EXPECT_EQ(Changed.count(), 1) << "an end without a beginning announces nothing";

    // Outside a bracket a change waits for the next announcement.
    pStorage->setHouseStaticListMark(5, 1);
    // The new mark can be read at once, although nobody has been told of it yet.
    EXPECT_EQ(pStorage->houseInformation(5).staticListMark, 1);
    EXPECT_EQ(Changed.count(), 1);
}

TEST_F(HousesStorage, TheTimeUntilAnAuctionEndsIsTakenFromTheClockWhenTheDataArrives)
{
    makeStorage(2);
    // A fixed time makes the differences below exact. Its seconds since the epoch still fit into
    // the quint32 that the setter takes.
    pClock->dateTime = QDateTime(QDate(2027, 3, 28), QTime(12, 0), QTimeZone::utc());
    const auto Now = static_cast<quint32>(pClock->dateTime.toSecsSinceEpoch());

    pStorage->setHouseAuctioned(1, QStringLiteral("Mira Fenn"), true, 2, Now + 3600, 120000, 150000);
    pStorage->setHouseAuctioned(2, QString(), false, 0, Now - 90, 0, 0);
    // The clock moves on ten minutes after the data came. A value computed on reading would now be
    // 3000 instead of 3600.
    pClock->dateTime = pClock->dateTime.addSecs(600);

    const auto Auction = pStorage->houseInformation(1).auctionInfo();
    EXPECT_EQ(Auction.timeUntilAuctionEnd, 3600) << "it does not count down afterwards";
    EXPECT_EQ(Auction.highestBidderName, QStringLiteral("Mira Fenn"));
    EXPECT_TRUE(Auction.ownLimitSet);
    EXPECT_EQ(Auction.bidErrorCode, 2);
    EXPECT_EQ(Auction.highestBid, 120000);
    EXPECT_EQ(Auction.ownBidLimit, 150000);
    // An end that has already passed gives a negative time, so the difference has to be signed
    // although the time stamps are not.
    EXPECT_EQ(pStorage->houseInformation(2).auctionInfo().timeUntilAuctionEnd, -90);
}

TEST_F(HousesStorage, SettersForAnUnknownHouseKeepNothingAndNeverFail)
{
    makeStorage(2);
    QSignalSpy Changed(pStorage.get(), &THousesStorage::houseInformationChanged);

    // The storage has houses 1 and 2 only, so each setter below gets an id that it does not know.
    pStorage->beginHouseUpdate();
    pStorage->setHouseRentable(77, false);
    pStorage->setHouseStaticListMark(77, 0);
    pStorage->setHouseAuctioned(77, QStringLiteral("Mira Fenn"), true, 1, 1, 1, 1);
    pStorage->setHouseUnoccupied(77);
    // Without a rented state before them: nothing is kept, so nothing is refused.
    EXPECT_NO_THROW(pStorage->setHouseTransferPending(77, 1, QStringLiteral("Mira Fenn"), false, 1, true, 0, 0, 0));
    EXPECT_NO_THROW(pStorage->setHouseMoveOutPending(77, 1, 0));
    pStorage->setHouseRented(77, QStringLiteral("Oswin Tallow"), 1, true, 0, 0);
    // The rent set just before was not kept either, yet this is not refused: only a known house
    // that is not rented makes an extension throw.
    EXPECT_NO_THROW(pStorage->setHouseTransferPending(77, 1, QStringLiteral("Mira Fenn"), false, 1, true, 0, 0, 0));
    pStorage->endHouseUpdate();

    EXPECT_EQ(pStorage->houses().size(), 2U);
    // An unknown id reads as a default house, recognisable by the house id 0, and the list does
    // not grow.
    const THouseInformation& Unknown = pStorage->houseInformation(77);
    EXPECT_EQ(Unknown.state, zarno::cyclopedia::HouseStateUnknown);
    EXPECT_TRUE(Unknown.isRentable);
    EXPECT_EQ(Unknown.staticListMark, 2);
    EXPECT_EQ(Unknown.staticInfo.houseId, 0U);
    EXPECT_FALSE(Unknown.rentDetails || Unknown.auctionDetails || Unknown.transferDetails);
    // The end of the bracket announces even though no house was changed.
    EXPECT_EQ(Changed.count(), 1);
}

TEST_F(HousesStorage, AResetForgetsEveryStateButKeepsTheRenovationAndTheStaticMarks)
{
    makeStorage(2);
    // Renovation flag and mark are not part of the state, so they must outlast the reset, while
    // the rent and the auction set below must not.
    pStorage->setHouseRentable(1, false);
    pStorage->setHouseStaticListMark(1, 0);
    pStorage->setHouseRented(1, QStringLiteral("Oswin Tallow"), 1, false, 0, 0);
    pStorage->setHouseAuctioned(2, QStringLiteral("Mira Fenn"), false, 0, 1, 10, 0);
    QSignalSpy Changed(pStorage.get(), &THousesStorage::houseInformationChanged);

    pStorage->resetHouseStates();
    pStorage->resetHouseStates();

    EXPECT_EQ(Changed.count(), 2) << "announced whether or not anything changed";
    const THouseInformation& First = pStorage->houseInformation(1);
    EXPECT_EQ(First.state, zarno::cyclopedia::HouseStateUnknown);
    EXPECT_FALSE(First.isRentable);
    EXPECT_EQ(First.staticListMark, 0);
    EXPECT_FALSE(First.rentDetails);
    // An unknown state reads as "updating" for a rentable house; a house that is not rentable
    // shows the renovation instead.
    EXPECT_EQ(First.shortStatusString(), QStringLiteral("houses_scheduled_for_renovation"));
    EXPECT_FALSE(pStorage->houseInformation(2).auctionDetails);
}

TEST_F(HousesStorage, CountersAndLimitsAreAnnouncedOnEverySet)
{
    makeStorage(1);
    QSignalSpy Counters(pStorage.get(), &THousesStorage::characterHousesInfoChanged);
    QSignalSpy Limits(pStorage.get(), &THousesStorage::housesLimitsChanged);

    pStorage->setCharacterHousesInfo(1800000000, 2, 1, 1);
    // The same values again: the storage does not compare them with the old ones, so this counts
    // as a second announcement.
    pStorage->setCharacterHousesInfo(1800000000, 2, 1, 1);
    pStorage->setHousesLimits(3, 2, 1);

    EXPECT_EQ(Counters.count(), 2);
    EXPECT_EQ(Limits.count(), 1);
    EXPECT_EQ(pStorage->characterHousesInfo().timestamp, 1800000000U);
    EXPECT_EQ(pStorage->characterHousesInfo().guildHallsCount, 1);
    EXPECT_EQ(pStorage->housesLimits().allHousesLimit, 3);
    EXPECT_EQ(pStorage->housesLimits().guildHallsLimit, 1);
}

TEST(HouseStatusText, ShowsTheStateWithTheRenterAsPlainText)
{
    THouseInformation House;
    House.state = zarno::cyclopedia::HouseStateAuctioned;
    House.auctionDetails = zarno::cyclopedia::THouseAuctionInfo();
    EXPECT_EQ(House.shortStatusString(),
        QStringLiteral("<font color=\"#00f000\">houses_state_auctioned</font> houses_state_auctioned_no_bits"));
    // The note about missing bids depends on the bidder's name alone; once there is one, only the
    // state is left.
    House.auctionDetails->highestBidderName = QStringLiteral("Mira Fenn");
    EXPECT_EQ(House.shortStatusString(), QStringLiteral("<font color=\"#00f000\">houses_state_auctioned</font>"));

    // Clearing the details does not set a new state, so the test sets it itself.
    House.clearDetails();
    House.state = zarno::cyclopedia::HouseStateUnoccupied;
    EXPECT_EQ(House.shortStatusString(), QStringLiteral("houses_state_unoccupied"));

    House.state = zarno::cyclopedia::HouseStateMoveOutPending;
    House.rentDetails = zarno::cyclopedia::THouseRentInfo();
    // The status text carries markup of its own, so a renter's name has to be escaped, or its tags
    // would take effect. A house waiting for a move-out still reads as rented.
    House.rentDetails->renterName = QStringLiteral("<b>Oswin</b>");
    EXPECT_EQ(House.shortStatusString(), QStringLiteral("houses_state_rented_by &lt;b&gt;Oswin&lt;/b&gt;"));

    House.state = 5;
    EXPECT_EQ(House.shortStatusString(), QString()) << "the filter value is never a house's state";
}

} // namespace
