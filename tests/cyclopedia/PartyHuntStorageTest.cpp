/*
 * Checks how a party hunt report turns into balances, totals, names and change signals in the
 * storage, and which messages the protocol handler sends for a group reset and a loot type. The
 * storage tests pass whole member lists to setPartyHuntData and read the result back through
 * members() and the totals, while a signal spy or a list of signal names records what was
 * announced. Spies and slots count from the moment they are attached, so where they are connected
 * decides what a test sees.
 */
#include "CyclopediaHandlerFixture.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "protobuf/gameclient_features_metatypes.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <limits>
#include <utility>
#include <vector>

using zarno::cyclopedia::TPartyHuntMember;
using zarno::cyclopedia::TPartyHuntStorage;

namespace {

// Leaves name and balance untouched, so whatever the tests read back for those two comes from the
// storage and not from the input.
TPartyHuntMember reportedPartyMember(quint32 Id, quint64 Gain, quint64 Waste)
{
    TPartyHuntMember Member;
    Member.characterId = Id;
    Member.isInParty = true;
    Member.gain = Gain;
    Member.waste = Waste;
    return Member;
}

} // namespace

TEST(PartyHuntStorageTest, BalancesAndTotalsFollowTheMembersAndNamesComeFromTheNameTable)
{
    TPartyHuntStorage Storage;
    // The spy is attached before the first report, so its count runs through the whole test: 1
    // after this report, 2 after the one without names, 3 after the empty one.
    QSignalSpy DataChanged(&Storage, &TPartyHuntStorage::partyHuntDataChanged);
    Storage.setPartyHuntData({ reportedPartyMember(7, 1000, 1500), reportedPartyMember(9, 300, 100) },
        { { 7, QStringLiteral("Carol") } });
    ASSERT_EQ(DataChanged.count(), 1);
    const auto Members = Storage.members();
    ASSERT_EQ(Members.size(), 2u);
    EXPECT_EQ(Members[0].name, "Carol");
    // Gain and waste are unsigned but the balance is signed: 1000 - 1500 gives -500. The totals
    // follow the same way, 1300 - 1600 = -300.
    EXPECT_EQ(Members[0].balance, -500);
    EXPECT_EQ(Members[1].name, "dummy_unknown");
    EXPECT_EQ(Storage.totalGain(), 1300u);
    EXPECT_EQ(Storage.totalWaste(), 1600u);
    EXPECT_EQ(Storage.totalBalance(), -300);

    // A report without names keeps the known ones.
    Storage.setPartyHuntData({ reportedPartyMember(7, 2000, 0) }, {});
    EXPECT_EQ(Storage.members()[0].name, "Carol");
    // A report replaces the figures before it and is not added to them: 2000 - 0 is the whole
    // total, with nothing left of member 9.
    EXPECT_EQ(Storage.totalBalance(), 2000);

    // No members: members and names go, and that is a change.
    Storage.setPartyHuntData({}, {});
    EXPECT_TRUE(Storage.members().empty());
    EXPECT_EQ(DataChanged.count(), 3);
    Storage.setPartyHuntData({ reportedPartyMember(7, 1, 0) }, {});
    // Member 7 was Carol before the empty report. Getting the placeholder now shows that its name
    // was dropped together with the members.
    EXPECT_EQ(Storage.members()[0].name, "dummy_unknown");
}

// Every analyser message repeats the whole report; only one that differs is news.
TEST(PartyHuntStorageTest, ARepeatedReportIsNoChange)
{
    TPartyHuntStorage Storage;
    QSignalSpy DataChanged(&Storage, &TPartyHuntStorage::partyHuntDataChanged);
    const TPartyHuntStorage::TMemberNames Names { { 7, QStringLiteral("Carol") }, { 9, QStringLiteral("Dunmore") } };
    const auto report = [] {
        return std::vector<TPartyHuntMember> { reportedPartyMember(7, 10, 5), reportedPartyMember(9, 3, 0) };
    };
    Storage.setPartyHuntData(report(), Names);
    ASSERT_EQ(DataChanged.count(), 1);

    // One report and the signal count expected after it. The count is cumulative, so a number
    // equal to the row before means that the report announced nothing.
    struct TStep
    {
        const char* what;
        std::vector<TPartyHuntMember> members;
        TPartyHuntStorage::TMemberNames names;
        int changes;
    };
    auto MoreGain = report();
    MoreGain[1].gain = 4;
    // The rows build on each other and must keep their order. Leaving out the names is no change,
    // a different name for member 9 is one, and so is its gain going from 3 to 4.
    const std::vector<TStep> Steps = {
        { "the same report with its names", report(), Names, 1 },
        { "the same report without names", report(), {}, 1 },
        { "a member renamed", report(), { { 7, QStringLiteral("Carol") }, { 9, QStringLiteral("Dunn") } }, 2 },
        { "the renamed report again", report(), { { 7, QStringLiteral("Carol") }, { 9, QStringLiteral("Dunn") } }, 2 },
        { "a figure changed", MoreGain, {}, 3 },
    };
    for (const TStep& Step : Steps) {
        Storage.setPartyHuntData(Step.members, Step.names);
        EXPECT_EQ(DataChanged.count(), Step.changes) << Step.what;
    }
    // The last step brought no names, so this is still the name from the renaming step.
    EXPECT_EQ(Storage.members()[1].name, QStringLiteral("Dunn"));
}

TEST(PartyHuntStorageTest, ALocalResetAnnouncesOnlyWhatWasSet)
{
    TPartyHuntStorage Storage;
    Storage.setPartyHuntData({ reportedPartyMember(7, 10, 0) }, { { 7, QStringLiteral("Carol") } });
    Storage.setSessionStart(1700000000);
    Storage.setPartyLeaderId(7);
    std::vector<std::string> Signals;
    // The slots are connected after the setup calls, so the list holds the signals of the reset
    // alone. The loot type was never set and must stay silent, and comparing the whole vector also
    // fixes the order of the other three.
    QObject::connect(&Storage, &TPartyHuntStorage::partyHuntDataChanged, [&Signals] { Signals.push_back("data"); });
    QObject::connect(&Storage, &TPartyHuntStorage::lootTypeChanged, [&Signals] { Signals.push_back("loot"); });
    QObject::connect(&Storage, &TPartyHuntStorage::sessionStartChanged, [&Signals] { Signals.push_back("start"); });
    QObject::connect(&Storage, &TPartyHuntStorage::partyLeaderIDChanged, [&Signals] { Signals.push_back("leader"); });
    Storage.resetPartyHuntData();
    EXPECT_EQ(Signals, (std::vector<std::string> { "data", "start", "leader" }));
    EXPECT_EQ(Storage.totalGain(), 0u);
    EXPECT_EQ(Storage.sessionStart(), 0u);
    EXPECT_EQ(Storage.partyLeaderId(), 0u);
}

TEST(PartyHuntStorageTest, TheHandlerAsksForTheGroupResetAndTheLootType)
{
    using zarno::protobuf::protocol::GameclientMessagePartyHuntAnalyser;
    cyclopediahandlertest::TCyclopediaHandlerFixture Fixture;
    auto& Handler = *Fixture.pHandler;
    std::vector<GameclientMessagePartyHuntAnalyser> Sent;
    QObject::connect(&Handler, &zarno::cyclopedia::TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser,
        [&Sent](const GameclientMessagePartyHuntAnalyser& Message) { Sent.push_back(Message); });
    Handler.requestPartyHuntReset();
    Handler.requestPartyHuntLootType(1);
    // Six messages in all: one for the reset, four for mode 1 and one for mode 0. Mode 0 is
    // therefore at index 5, and it brings no price lists.
    Handler.requestPartyHuntLootType(0);
    // The reset, the mode 1 with its three price lists, the mode 0.
    ASSERT_EQ(Sent.size(), 6u);
    EXPECT_EQ(Sent[0].action(), zarno::protobuf::protocol::PARTY_HUNT_ACTION_RESET);
    EXPECT_FALSE(Sent[0].has_price_mode());
    EXPECT_EQ(Sent[1].action(), zarno::protobuf::protocol::PARTY_HUNT_ACTION_SET_PRICE_MODE);
    EXPECT_EQ(Sent[1].price_mode(), zarno::protobuf::protocol::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    EXPECT_EQ(Sent[5].price_mode(), zarno::protobuf::protocol::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);
}

TEST(PartyHuntStorageTest, BalancesAndTotalsHoldAtTheLimitsOf64Bits)
{
    constexpr quint64 Most = std::numeric_limits<quint64>::max();
    constexpr qint64 MostSigned = std::numeric_limits<qint64>::max();
    constexpr qint64 LeastSigned = std::numeric_limits<qint64>::min();
    struct TCase
    {
        const char* what;
        std::vector<std::pair<quint64, quint64>> gainAndWaste;
        std::vector<qint64> balances;
        quint64 totalGain;
        quint64 totalWaste;
        qint64 totalBalance;
    };
    // Results stop at the limits instead of wrapping. Two gains of Most would wrap to Most - 1 but
    // must stay Most, and Most less a waste of 3 is still above the signed range, so the balance
    // is MostSigned. The last row stays exact: MostSigned - 1.
    const std::vector<TCase> Cases = {
        { "gain beyond the signed range", { { Most, 0 } }, { MostSigned }, Most, 0, MostSigned },
        { "waste beyond the signed range", { { 0, Most } }, { LeastSigned }, 0, Most, LeastSigned },
        { "sums beyond 64 bits", { { Most, 1 }, { Most, 2 } }, { MostSigned, MostSigned }, Most, 3, MostSigned },
        { "just within", { { quint64(MostSigned), 0 }, { 0, 1 } }, { MostSigned, -1 }, quint64(MostSigned), 1,
            MostSigned - 1 },
    };
    for (const TCase& Case : Cases) {
        // A new storage for each row keeps members and names of one row out of the next.
        TPartyHuntStorage Storage;
        std::vector<TPartyHuntMember> Members;
        quint32 Id = 1;
        for (const auto& [Gain, Waste] : Case.gainAndWaste) {
            Members.push_back(reportedPartyMember(Id++, Gain, Waste));
        }
        Storage.setPartyHuntData(Members, {});
        std::vector<qint64> Balances;
        for (const TPartyHuntMember& Member : Storage.members()) {
            Balances.push_back(Member.balance);
        }
        EXPECT_EQ(Balances, Case.balances) << Case.what;
        EXPECT_EQ(Storage.totalGain(), Case.totalGain) << Case.what;
        EXPECT_EQ(Storage.totalWaste(), Case.totalWaste) << Case.what;
        EXPECT_EQ(Storage.totalBalance(), Case.totalBalance) << Case.what;
    }
}
