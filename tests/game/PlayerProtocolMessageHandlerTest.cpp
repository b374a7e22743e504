#include "game/TPlayerProtocolMessageHandler.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_session.pb.h"

#include <gtest/gtest.h>

#include <vector>

using zarno::game::TPlayerProtocolMessageHandler;

TEST(PlayerProtocolMessageHandler, PathStepsAreSentInTheProtocolsNumbering)
{
    TPlayerProtocolMessageHandler Handler(nullptr, nullptr, nullptr, nullptr, nullptr, true);
    std::vector<int> Steps;
    QObject::connect(&Handler, &TPlayerProtocolMessageHandler::sendGoPath,
        [&](const zarno::protobuf::protocol::GameclientMessageGoPath& Message) {
            for (const int Step : Message.steps())
                Steps.push_back(Step);
        });
    using namespace zarno::creatures;
    // Clockwise from north on the client's side, counter-clockwise from east on the wire.
    Handler.forwardGoPath(
        { MOVE_DIRECTION_NORTH, MOVE_DIRECTION_NORTH_EAST, MOVE_DIRECTION_EAST, MOVE_DIRECTION_SOUTH_EAST,
            MOVE_DIRECTION_SOUTH, MOVE_DIRECTION_SOUTH_WEST, MOVE_DIRECTION_WEST, MOVE_DIRECTION_NORTH_WEST });
    EXPECT_EQ(Steps, (std::vector<int> { 3, 2, 1, 8, 7, 6, 5, 4 }));
    EXPECT_TRUE(Handler.getShowTextualEffects());
}

TEST(PlayerProtocolMessageHandler, WorldEnteredIsAnnounced)
{
    TPlayerProtocolMessageHandler Handler(nullptr, nullptr, nullptr, nullptr, nullptr, false);
    int Entered = 0;
    QObject::connect(&Handler, &TPlayerProtocolMessageHandler::worldEntered, [&] { ++Entered; });
    Handler.handleWorldEnteredMessage({});
    EXPECT_EQ(Entered, 1);
}
