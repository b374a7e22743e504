/*
 * Checks the house list from its texts up to its visible rows, with no window and no session.
 * Small builders make house records, which go through the model's setItems and are read back by
 * role, either from the model itself or through the sorting and filtering proxy that owns one. The
 * text tests call free functions with fixed codes and times and compare whole strings. Tests
 * without the tab fixture load no translation, so they expect text ids; those with it expect
 * English sentences. Item model testers watch the models while rows come and go.
 */
#include "gamewindow/houses/HouseTexts.h"
#include "gamewindow/houses/THousesModel.h"
#include "gamewindow/houses/THousesSortProxyModel.h"
#include "shared/TZarnoEnumsQmlType.h"

#include "TCyclopediaTabFixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimeZone>

namespace {

using zarno::cyclopedia::THouseInformation;
using zarno::gamewindow::THousesModel;
using zarno::gamewindow::THousesSortProxyModel;
using THouseEnums = zarno::qmlcomponents::TZarnoEnumsQmlType;

// Fields not set here keep their defaults, so a test states just what it is about. The shared
// default town lets a town filter catch these houses unless a test moves one elsewhere.
THouseInformation listHouse(quint32 Id, const QString& Name, const QString& Town = QStringLiteral("Brinmoor"))
{
    THouseInformation House;
    House.staticInfo.houseId = Id;
    House.staticInfo.name = Name;
    House.staticInfo.town = Town;
    return House;
}

THouseInformation auctionedHouse(quint32 Id, const QString& Name, const QString& Bidder, qint64 Bid, qint64 Left)
{
    // Takes the default town, so a test that needs the auction in another town overwrites it
    // afterwards.
    THouseInformation House = listHouse(Id, Name);
    House.state = zarno::cyclopedia::HouseStateAuctioned;
    // The auction part is absent until it is assigned; the arrow accesses below need it to exist
    // first.
    House.auctionDetails = zarno::cyclopedia::THouseAuctionInfo();
    // An empty bidder together with a bid of 0 stands for an auction without bids in these tests.
    House.auctionDetails->highestBidderName = Bidder;
    House.auctionDetails->highestBid = Bid;
    House.auctionDetails->timeUntilAuctionEnd = Left;
    return House;
}

THouseInformation houseInState(quint32 Id, const QString& Name, int State)
{
    THouseInformation House = listHouse(Id, Name);
    House.state = State;
    // Unknown and unoccupied houses have no renter, so their rent part stays absent. A pending
    // transfer gets a renter here but no transfer part; a test that reads one has to add it.
    if (State != zarno::cyclopedia::HouseStateUnknown && State != zarno::cyclopedia::HouseStateUnoccupied) {
        House.rentDetails = zarno::cyclopedia::THouseRentInfo();
        House.rentDetails->renterName = QStringLiteral("Oswin Tallow");
    }
    return House;
}

// The names of the proxy's rows, top down.
QStringList shownNames(const THousesSortProxyModel& Proxy)
{
    // Reads through the proxy's own indexes, so the result reflects filter and order together, and
    // one comparison checks which rows are shown and where.
    QStringList Names;
    for (int Row = 0; Row < Proxy.rowCount(); ++Row) {
        Names << Proxy.data(Proxy.index(Row, 0), THousesModel::NameRole).toString();
    }
    return Names;
}

TEST(HouseTexts, ReasonCodesGiveNothingTheirNumberedTextOrTheInternalError)
{
    // Counters and limits stay at their defaults because without a translation the sentence has no
    // places to put them; the numbers are tested with the English texts below.
    const zarno::cyclopedia::TCharacterHousesInfo Counters;
    const zarno::cyclopedia::THousesLimits Limits;
    struct TCase
    {
        const char* Name;
        QString Text;
        QString Expected;
    };
    // Each family is tried at its last known code and one past it: 28 and 29 for own houses, 18
    // and 19 for incoming transfers, 23 and 24 for bids. Code 0 means no objection and gives an
    // empty text. A new reason at the end of a family moves its border and needs these rows
    // changed.
    const TCase Cases[] = {
        { "own house 0", zarno::gamewindow::ownHouseFailureReasonText(0), QString() },
        { "own house 1", zarno::gamewindow::ownHouseFailureReasonText(1), "houses_error_message_own_house1" },
        { "own house 28", zarno::gamewindow::ownHouseFailureReasonText(28), "houses_error_message_own_house28" },
        { "own house 29", zarno::gamewindow::ownHouseFailureReasonText(29), "error_code_internal" },
        { "incoming 18", zarno::gamewindow::incomingTransferFailureReasonText(18),
            "houses_error_message_incoming_transfer18" },
        { "incoming 19", zarno::gamewindow::incomingTransferFailureReasonText(19), "error_code_internal" },
        { "bid 0", zarno::gamewindow::bidFailureReasonText(0, Counters, Limits, false), QString() },
        { "bid 23", zarno::gamewindow::bidFailureReasonText(23, Counters, Limits, false),
            "houses_error_message_bid23" },
        { "bid 24", zarno::gamewindow::bidFailureReasonText(24, Counters, Limits, false), "error_code_internal" },
        { "bid 255", zarno::gamewindow::bidFailureReasonText(255, Counters, Limits, true), "error_code_internal" },
    };
    for (const TCase& Case : Cases) {
        // The row's name goes into the failure message, and since EXPECT does not stop the loop,
        // one wrong border does not hide the others.
        EXPECT_EQ(Case.Text, Case.Expected) << Case.Name;
    }
}

// With the client's English texts, whose reasons carry their arguments.
class HouseBidReasons : public cyclopediatabstest::TCyclopediaTabFixture
{
};

TEST_F(HouseBidReasons, NameTheCountsOfTheHousesOwnKindAndTheLastSave)
{
    zarno::cyclopedia::TCharacterHousesInfo Counters;
    // 09:00 UTC in January is 10:00 in Berlin, the time that the text for code 4 must name.
    Counters.timestamp
        = static_cast<quint32>(QDateTime(QDate(2027, 1, 15), QTime(9, 0), QTimeZone::utc()).toSecsSinceEpoch());
    // The three counts differ from one another, as do the three limits, so a sentence that took
    // the wrong pair would show wrong numbers.
    Counters.allHousesCount = 2;
    Counters.housesOrFlatsCount = 0;
    Counters.guildHallsCount = 1;
    zarno::cyclopedia::THousesLimits Limits;
    Limits.allHousesLimit = 3;
    Limits.housesOrFlatsLimit = 2;
    Limits.guildHallsLimit = 1;

    // The last argument picks the guildhall pair, 1 of 1. Both numbers take the singular "house",
    // each by its own value.
    EXPECT_EQ(zarno::gamewindow::bidFailureReasonText(12, Counters, Limits, true),
        QStringLiteral("You own 1 house of this kind and may own at most 1 house."));
    // The same code for a house or flat reads the other pair, 0 of 2; zero takes the plural.
    EXPECT_EQ(zarno::gamewindow::bidFailureReasonText(12, Counters, Limits, false),
        QStringLiteral("You own 0 houses of this kind and may own at most 2 houses."));
    // Code 13 is about the total over both kinds, so it reads 2 of 3 although the kind passed in
    // is the same as above.
    EXPECT_EQ(zarno::gamewindow::bidFailureReasonText(13, Counters, Limits, false),
        QStringLiteral("You own 2 houses and may own at most 3 houses."));
    EXPECT_EQ(zarno::gamewindow::bidFailureReasonText(4, Counters, Limits, false),
        QStringLiteral("You moved out or lost a house recently. You can bid again after 2027-01-15, 10:00 CET."));
}

TEST(HouseTexts, ServerTimesShowInBerlinWithTheirZoneOnBothSidesOfTheSummerTime)
{
    struct TCase
    {
        const char* Name;
        QDateTime Utc;
        QString Expected;
    };
    // Berlin changes its clocks at 01:00 UTC on the last Sundays of March and October. One minute
    // in UTC therefore takes the shown time from 01:59 CET to 03:00 CEST in spring, and from 02:59
    // CEST back to 02:00 CET in autumn. The zone name is what tells the repeated autumn hour
    // apart.
    const TCase Cases[] = {
        { "winter", QDateTime(QDate(2027, 3, 28), QTime(0, 59), QTimeZone::utc()), "2027-03-28, 01:59 CET" },
        { "first summer minute", QDateTime(QDate(2027, 3, 28), QTime(1, 0), QTimeZone::utc()),
            "2027-03-28, 03:00 CEST" },
        { "last summer minute", QDateTime(QDate(2027, 10, 31), QTime(0, 59), QTimeZone::utc()),
            "2027-10-31, 02:59 CEST" },
        { "winter again", QDateTime(QDate(2027, 10, 31), QTime(1, 0), QTimeZone::utc()), "2027-10-31, 02:00 CET" },
    };
    for (const TCase& Case : Cases) {
        const auto Seconds = static_cast<quint32>(Case.Utc.toSecsSinceEpoch());
        EXPECT_EQ(zarno::gamewindow::serverTimeText(Seconds), Case.Expected) << Case.Name;
        // Qt's text items read 0x9C as the border between a long and a shorter form of the same
        // text. The first form has to equal the plain server time.
        const QStringList Variants = zarno::gamewindow::serverTimeMultiText(Seconds).split(QChar(0x9C));
        // Stops the test here when the split gives another size, since both elements are indexed
        // below.
        ASSERT_EQ(Variants.size(), 2) << Case.Name;
        EXPECT_EQ(Variants[0], Case.Expected) << Case.Name;
        // The shorter form may drop other parts but not the zone. The last four characters are
        // "CEST" or " CET", and trimming removes the blank of the second.
        EXPECT_TRUE(Variants[1].endsWith(Case.Expected.right(4).trimmed())) << Case.Name;
    }
    // The zone itself is compared, not an offset: a fixed +01:00 would give the right hour here
    // and the wrong one in summer.
    EXPECT_EQ(zarno::gamewindow::serverSecondsToDateTime(0).timeZone().id(), QByteArray("Europe/Berlin"));
}

TEST(HousesModel, ReplacingTenRowsByTwelveInsertsTheNewRowsAndChangesOnlyTheKeptOnes)
{
    THousesModel Model;
    // In fatal mode the first broken model rule ends the run. The tester exists before the first
    // setItems, so the filling of the empty model is watched too.
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<THouseInformation> Ten;
    for (quint32 Id = 1; Id <= 10; ++Id) {
        Ten.push_back(listHouse(Id, QStringLiteral("Lantern Row %1").arg(Id)));
    }
    // The first fill happens before the spies are made, so their counts concern the replacement
    // alone.
    Model.setItems(Ten);
    std::vector<THouseInformation> Twelve = Ten;
    Twelve.push_back(listHouse(11, QStringLiteral("Lantern Row 11")));
    Twelve.push_back(listHouse(12, QStringLiteral("Lantern Row 12")));
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);

    // Ten rows become twelve: rows 0 to 9 stay and are reported as changed even though their
    // content is equal, and rows 10 and 11 are inserted. A model reset instead would cost an
    // attached view its position and selection.
    Model.setItems(Twelve);

    // The signal carries parent, first and last row, so arguments 1 and 2 are the inclusive range
    // 10 to 11.
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted.first()[1].toInt(), 10);
    EXPECT_EQ(Inserted.first()[2].toInt(), 11);
    // One signal spans the ten kept rows; ten single signals would fail here.
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.first()[0].toModelIndex().row(), 0);
    EXPECT_EQ(Changed.first()[1].toModelIndex().row(), 9);

    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    // Going from twelve rows to none removes them in one step. The change count stays at the 1
    // from before, because a dataChanged without kept rows would have no valid range.
    Model.setItems({});
    EXPECT_EQ(Removed.count(), 1);
    EXPECT_EQ(Changed.count(), 1) << "no row stayed";
}

TEST(HousesModel, EachRowGivesItsFortyRolesWithAbsentPartsAsEmptyValues)
{
    THousesModel Model;
    THouseInformation House = listHouse(7, QStringLiteral("Quayside 3"));
    House.staticInfo.rent = 2500000;
    House.staticInfo.size = 120;
    House.staticInfo.beds = 4;
    House.staticInfo.guildhall = true;
    House.state = zarno::cyclopedia::HouseStateTransferPending;
    // The values follow the member order of the struct. The true makes the house an own one, and
    // 29 lies one past the own-house codes, so the transfer reason becomes the internal error
    // while the move-out reason stays empty.
    House.rentDetails = zarno::cyclopedia::THouseRentInfo { QStringLiteral("Oswin Tallow"), 0, true, 0, 29 };
    House.transferDetails = zarno::cyclopedia::THouseTransferInfo();
    House.transferDetails->newOwnerName = QStringLiteral("Mira Fenn");
    House.transferDetails->transferPrice = 90000;
    // Read with the incoming-transfer family, not the own-house one, hence the text id ending in
    // incoming_transfer3.
    House.transferDetails->acceptTransferErrorCode = 3;
    // The second house has no rent or transfer part, and its remaining time is too large in size
    // for 32 bits.
    Model.setItems({ House, auctionedHouse(8, QStringLiteral("Quayside 4"), QString(), 0, -5000000000LL) });

    EXPECT_EQ(Model.roleNames().value(THousesModel::HouseIdRole), QByteArray("houseId"));
    EXPECT_EQ(Model.roleNames().value(THousesModel::DisableCancelMoveOutReasonStringRole),
        QByteArray("disableCancelMoveOutReasonString"));
    // The forty roles run from 257, one past Qt::UserRole (256), to 296. A role added in the
    // middle or taken out shifts this last number.
    EXPECT_EQ(THousesModel::DisableCancelMoveOutReasonStringRole, 296);

    const QModelIndex First = Model.index(0);
    EXPECT_EQ(Model.data(First, THousesModel::HouseIdRole), QVariant(7U));
    EXPECT_EQ(Model.data(First, THousesModel::RentRole), QVariant(2500000U));
    EXPECT_EQ(Model.data(First, THousesModel::SizeRole), QVariant(120));
    EXPECT_EQ(Model.data(First, THousesModel::MaxBedsRole), QVariant(4));
    EXPECT_TRUE(Model.data(First, THousesModel::IsGuildHallRole).toBool());
    EXPECT_EQ(Model.data(First, THousesModel::StateRole), QVariant(zarno::cyclopedia::HouseStateTransferPending));
    EXPECT_EQ(Model.data(First, THousesModel::RenterNameRole).toString(), QStringLiteral("Oswin Tallow"));
    EXPECT_TRUE(Model.data(First, THousesModel::IsOwnHouseRole).toBool());
    EXPECT_EQ(Model.data(First, THousesModel::DisableMoveOutReasonStringRole).toString(), QString());
    EXPECT_EQ(Model.data(First, THousesModel::DisableTransferReasonStringRole).toString(),
        QStringLiteral("error_code_internal"));
    EXPECT_EQ(Model.data(First, THousesModel::NewOwnerNameRole).toString(), QStringLiteral("Mira Fenn"));
    EXPECT_EQ(Model.data(First, THousesModel::TransferPriceRole).toLongLong(), 90000);
    EXPECT_EQ(Model.data(First, THousesModel::DisableAcceptTransferReasonStringRole).toString(),
        QStringLiteral("houses_error_message_incoming_transfer3"));
    // The rented house has no auction part, yet the roles still answer with false and 0, so a
    // delegate can bind to them whatever the state.
    EXPECT_FALSE(Model.data(First, THousesModel::HasBidsRole).toBool()) << "no auction part";
    EXPECT_EQ(Model.data(First, THousesModel::HighestBidRole).toLongLong(), 0);
    // A time of 0 seconds is shown as a date like any other: midnight UTC at the start of 1970 is
    // 01:00 in Berlin.
    EXPECT_EQ(Model.data(First, THousesModel::MoveOutTimestampStringRole).toString(),
        QStringLiteral("1970-01-01, 01:00 CET"));
    // 297 lies one past the last role and must give an invalid value, not that of a neighbour.
    EXPECT_FALSE(Model.data(First, 297).isValid());

    // Adding 2^32 twice to -5,000,000,000 gives 3,589,934,592 for the low 32 bits, which reads as
    // -705,032,704 when signed.
    const QModelIndex Second = Model.index(1);
    // The 32-bit role keeps the low bits of a remaining time that does not fit.
    EXPECT_EQ(Model.data(Second, THousesModel::TimeUntilAuctionEndRole).toInt(),
        static_cast<int>(static_cast<quint32>(static_cast<quint64>(-5000000000LL))));
    // Without a highest bidder the status names the missing bids. The colour tag encloses the
    // state alone, so the rest of the line keeps the colour of its surroundings.
    EXPECT_EQ(Model.data(Second, THousesModel::ShortStatusStringRole).toString(),
        QStringLiteral("<font color=\"#00f000\">houses_state_auctioned</font> houses_state_auctioned_no_bits"));
}

class HousesList : public ::testing::Test
{
protected:
    // The tester is attached while the list is still empty, so it sees the filling and the later
    // filter and sort changes of each test.
    HousesList() { Tester = std::make_unique<QAbstractItemModelTester>(&Proxy); }

    THousesSortProxyModel Proxy;
    // Declared after the proxy and so destroyed before it, which keeps the tester from outliving
    // the model it watches.
    std::unique_ptr<QAbstractItemModelTester> Tester;
};

TEST_F(HousesList, MyHousesListsOwnHousesBidLimitsAndOffersInAnyTown)
{
    // Each of the first three houses meets one condition for the player's own list: being the
    // renter, having a bid limit set, or being offered the house. The fourth is rented by somebody
    // else and meets none.
    THouseInformation Own = houseInState(1, QStringLiteral("Own Cottage"), zarno::cyclopedia::HouseStateRented);
    Own.staticInfo.town = QStringLiteral("Saltmere");
    Own.rentDetails->isOwnHouse = true;
    THouseInformation Limit = auctionedHouse(2, QStringLiteral("Bid Villa"), QStringLiteral("Mira Fenn"), 10, 10);
    Limit.staticInfo.town = QStringLiteral("Gallowfen");
    // The highest bidder is another character; the player's own limit alone brings the house into
    // the list.
    Limit.auctionDetails->ownLimitSet = true;
    THouseInformation Offered
        = houseInState(3, QStringLiteral("Offered Loft"), zarno::cyclopedia::HouseStateTransferPending);
    Offered.transferDetails = zarno::cyclopedia::THouseTransferInfo();
    Offered.transferDetails->isHouseOfferedToMe = true;
    THouseInformation Other = houseInState(4, QStringLiteral("Stranger Hut"), zarno::cyclopedia::HouseStateRented);
    Proxy.housesModel().setItems({ Own, Limit, Offered, Other });
    EXPECT_EQ(Proxy.rowCount(), 4) << "no town shows every town";

    QSignalSpy TownChanged(&Proxy, &THousesSortProxyModel::townFilterChanged);
    // The special town is recognised in upper case too. The result tells whether the filter
    // changed, and the shown houses come from three different towns, ordered by name.
    EXPECT_TRUE(Proxy.setTownFilter(qtTrId("houses_my_houses_town_name").toUpper()));
    EXPECT_EQ(shownNames(Proxy), QStringList({ "Bid Villa", "Offered Loft", "Own Cottage" }));
    EXPECT_EQ(TownChanged.count(), 1);
    // Setting the same filter again returns false and sends no second signal.
    EXPECT_FALSE(Proxy.setTownFilter(qtTrId("houses_my_houses_town_name").toUpper()));
    EXPECT_EQ(TownChanged.count(), 1);
}

TEST_F(HousesList, TownsCompareCaseBlindAndTypeAndStateFiltersNarrowTheList)
{
    THouseInformation Hall = houseInState(1, QStringLiteral("Guild Keep"), zarno::cyclopedia::HouseStateRented);
    Hall.staticInfo.guildhall = true;
    THouseInformation Elsewhere = listHouse(2, QStringLiteral("Far Flat"), QStringLiteral("Saltmere"));
    Proxy.housesModel().setItems(
        { Hall, Elsewhere, houseInState(3, QStringLiteral("Rented"), zarno::cyclopedia::HouseStateRented),
            houseInState(4, QStringLiteral("Transfer"), zarno::cyclopedia::HouseStateTransferPending),
            houseInState(5, QStringLiteral("Moving"), zarno::cyclopedia::HouseStateMoveOutPending),
            auctionedHouse(6, QStringLiteral("Auction"), QString(), 0, 0),
            houseInState(7, QStringLiteral("Empty"), zarno::cyclopedia::HouseStateUnoccupied) });

    // The Saltmere flat drops out by its town. The guildhall is in Brinmoor but stays hidden,
    // because the type filter starts with houses and flats.
    Proxy.setTownFilter(QStringLiteral("bRINMOOR"));
    EXPECT_EQ(shownNames(Proxy), QStringList({ "Auction", "Empty", "Moving", "Rented", "Transfer" }));
    // Rented covers pending transfers and pending move-outs as well, since somebody still lives
    // there. The unoccupied house fits neither this filter nor the auctioned one.
    Proxy.setStateFilter(static_cast<int>(THouseEnums::EHouseState::HouseStateRented));
    EXPECT_EQ(shownNames(Proxy), QStringList({ "Moving", "Rented", "Transfer" }));
    Proxy.setStateFilter(static_cast<int>(THouseEnums::EHouseState::HouseStateAuctioned));
    EXPECT_EQ(shownNames(Proxy), QStringList({ "Auction" }));
    // The state filter has to be opened again first: the guildhall is rented, so with the auction
    // filter still set the list would stay empty.
    Proxy.setStateFilter(static_cast<int>(THouseEnums::EHouseState::HouseStateAllStates));
    Proxy.setHouseTypeFilter(static_cast<int>(THouseEnums::EHouseType::HouseTypeGuildHall));
    EXPECT_EQ(shownNames(Proxy), QStringList({ "Guild Keep" }));
}

TEST_F(HousesList, SortingByBidRanksAuctionsWithBidsThenWithoutThenRentedUnoccupiedAndUnknown)
{
    // The houses come in nearly the reverse of the expected order, so a proxy that did not sort
    // could not pass.
    Proxy.housesModel().setItems({
        houseInState(1, QStringLiteral("Unknown A"), zarno::cyclopedia::HouseStateUnknown),
        houseInState(2, QStringLiteral("Empty A"), zarno::cyclopedia::HouseStateUnoccupied),
        houseInState(3, QStringLiteral("Moving B"), zarno::cyclopedia::HouseStateMoveOutPending),
        houseInState(4, QStringLiteral("Rented A"), zarno::cyclopedia::HouseStateRented),
        auctionedHouse(5, QStringLiteral("Quiet B"), QString(), 0, 50),
        auctionedHouse(6, QStringLiteral("Quiet A"), QString(), 0, 10),
        auctionedHouse(7, QStringLiteral("Low bid"), QStringLiteral("Mira Fenn"), 1000, 10),
        auctionedHouse(8, QStringLiteral("High bid"), QStringLiteral("Mira Fenn"), 90000, 500),
        auctionedHouse(9, QStringLiteral("Tied bid"), QStringLiteral("Mira Fenn"), 1000, 5),
    });
    QSignalSpy SortChanged(&Proxy, &THousesSortProxyModel::sortOrderChanged);

    // Bids run from high to low. At the tie of 1000, "Low bid" precedes "Tied bid" by name,
    // although the latter ends sooner (5 against 10). Rented houses and pending move-outs share
    // one rank and go by name.
    Proxy.setSortOrder(static_cast<int>(THouseEnums::EHousSortOrder::HouseSortByBid));
    EXPECT_EQ(shownNames(Proxy),
        QStringList({ "High bid", "Low bid", "Tied bid", "Quiet A", "Quiet B", "Moving B", "Rented A", "Empty A",
            "Unknown A" }));
    // Among auctions with bids the earliest end comes first: 5, 10, 500. The group still counts
    // before the time, so "Quiet A" with 10 left follows "High bid" with 500.
    Proxy.setSortOrder(static_cast<int>(THouseEnums::EHousSortOrder::HouseSortByAuctionEnd));
    EXPECT_EQ(shownNames(Proxy),
        QStringList({ "Tied bid", "Low bid", "High bid", "Quiet A", "Quiet B", "Moving B", "Rented A", "Empty A",
            "Unknown A" }));
    EXPECT_EQ(SortChanged.count(), 2);
}

TEST_F(HousesList, NamesSortNumericallyAndSizeAndRentFallBackToTheName)
{
    // The lower-case name in the middle shows that letter case does not decide the order.
    std::vector<THouseInformation> Houses = { listHouse(1, QStringLiteral("Dock Lane 10")),
        listHouse(2, QStringLiteral("dock lane 2")), listHouse(3, QStringLiteral("Dock Lane 1")) };
    Houses[0].staticInfo.size = 30;
    Houses[1].staticInfo.size = 30;
    Houses[2].staticInfo.size = 40;
    Houses[0].staticInfo.rent = 500;
    Houses[1].staticInfo.rent = 900;
    Houses[2].staticInfo.rent = 500;
    Proxy.housesModel().setItems(Houses);

    // Digits compare as numbers, so 2 comes before 10. No order was set: sorting by name is where
    // the proxy starts.
    EXPECT_EQ(shownNames(Proxy), QStringList({ "Dock Lane 1", "dock lane 2", "Dock Lane 10" }));
    // Sizes ascend, 30, 30, 40, and the tie is settled by the numeric name order, 2 before 10.
    Proxy.setSortOrder(static_cast<int>(THouseEnums::EHousSortOrder::HouseSortBySize));
    EXPECT_EQ(shownNames(Proxy), QStringList({ "dock lane 2", "Dock Lane 10", "Dock Lane 1" }));
    // Rents 500, 500, 900 ascend; the two at 500 follow their names, 1 before 10.
    Proxy.setSortOrder(static_cast<int>(THouseEnums::EHousSortOrder::HouseSortByRent));
    EXPECT_EQ(shownNames(Proxy), QStringList({ "Dock Lane 1", "Dock Lane 10", "dock lane 2" }));
    EXPECT_EQ(Proxy.houseIdEnumValue(), 257);
    // The first row is now "Dock Lane 1", which was put in last with id 3, so the role must pass
    // through the proxy's row mapping.
    EXPECT_EQ(Proxy.data(Proxy.index(0, 0), Proxy.houseIdEnumValue()), QVariant(3U));
}

} // namespace
