#include "creatures/TUnjustifiedPointsProtocolMessageHandler.h"
#include "creatures/TUnjustifiedPointsStorage.h"

#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_objects.pb.h"

#include <gtest/gtest.h>

using zarno::creatures::TUnjustifiedPointsStorage;

namespace {

std::vector<int> unjustifiedPointsValues(const TUnjustifiedPointsStorage& Storage)
{
    return { Storage.getDayProgress(), Storage.getDayKillsToNextSkull(), Storage.getWeekProgress(),
        Storage.getWeekKillsToNextSkull(), Storage.getMonthProgress(), Storage.getMonthKillsToNextSkull(),
        Storage.getSkullDuration(), Storage.getOpenPvpSituations() };
}

} // namespace

TEST(UnjustifiedPoints, EachMessageChangesOnlyItsOwnValuesAndKeepsTheirLowByte)
{
    auto pStorage = std::make_shared<TUnjustifiedPointsStorage>();
    zarno::creatures::TUnjustifiedPointsProtocolMessageHandler Handler(pStorage);
    int Changes = 0;
    QObject::connect(
        pStorage.get(), &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged, [&Changes] { ++Changes; });
    EXPECT_EQ(unjustifiedPointsValues(*pStorage), std::vector<int>(8, 0));

    zarno::protobuf::protocol::GameserverMessagePvpSituations Situations;
    Situations.set_open_pvp_situations(300);
    Handler.handlePvpSituations(Situations);
    EXPECT_EQ(unjustifiedPointsValues(*pStorage), (std::vector<int> { 0, 0, 0, 0, 0, 0, 0, 44 }));

    zarno::protobuf::protocol::GameserverMessageUnjustifiedPoints Points;
    Points.mutable_day()->set_progress(40);
    Points.mutable_day()->set_kills_to_next_skull(2);
    // The week record is missing: it reads as zeros.
    Points.mutable_month()->set_progress(356);
    Points.mutable_month()->set_kills_to_next_skull(9);
    Points.set_skull_duration(30);
    Handler.handleUnjustifiedPoints(Points);
    EXPECT_EQ(unjustifiedPointsValues(*pStorage), (std::vector<int> { 40, 2, 0, 0, 100, 9, 30, 44 }));

    // An unchanged repeat is announced too.
    Handler.handleUnjustifiedPoints(Points);
    EXPECT_EQ(Changes, 3);
}
