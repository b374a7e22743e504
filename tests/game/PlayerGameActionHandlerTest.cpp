/*
 * Checks what the handler for the player's game actions sends to the server for mounting, tactics,
 * outfits and inspection. Actions go in through handleGameAction, directly or by way of the
 * router, and messages come out as signals that the tests record. The handler shares a creature
 * storage and the player's data with the fixture: it looks up the player creature in the first and
 * writes tactics to the second.
 */
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/player/TPlayerGameActionHandler.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TInternalGameActionRouter.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/player/TGameActionMountPlayer.h"
#include "gameactions/actions/player/TGameActionRequestOutfitsFromServer.h"
#include "gameactions/actions/player/TGameActionSetPlayerOutfit.h"
#include "gameactions/actions/player/TGameActionSetTactics.h"
#include "gameactions/actions/player/TGameActionToggleMounted.h"
#include "player/TPlayerData.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using zarno::game::TPlayerGameActionHandler;

namespace {

class PlayerGameActions : public ::testing::Test
{
protected:
    // The connections stay for the whole test, so the two records add up over successive actions
    // and are never reset.
    PlayerGameActions()
    {
        QObject::connect(&Handler, &TPlayerGameActionHandler::sendMount,
            [this](const zarno::protobuf::protocol::GameclientMessageMount& Message) {
                Mounts.push_back(Message.mounted());
            });
        QObject::connect(&Handler, &TPlayerGameActionHandler::sendSetTactics,
            [this](const zarno::protobuf::protocol::GameclientMessageSetTactics&) { ++TacticsSent; });
    }

    std::shared_ptr<zarno::creatures::TCreatureStorage> CreatureStorage
        = std::make_shared<zarno::creatures::TCreatureStorage>();
    std::shared_ptr<zarno::game::TPlayerData> Data = std::make_shared<zarno::game::TPlayerData>();
    // Built from the storage and the data, which must therefore be declared before it.
    TPlayerGameActionHandler Handler { CreatureStorage, Data };
    std::vector<bool> Mounts;
    int TacticsSent = 0;
};

} // namespace

TEST_F(PlayerGameActions, TacticsOutsideTheirTablesAreStoredButNotSent)
{
    try {
        // The four values are attack mode 4, chase 0, secure 0 and PvP mode 2. The attack mode has
        // no counterpart in the message, so the handler throws instead of sending.
        Handler.handleGameAction(std::make_shared<zarno::input::TGameActionSetTactics>(4, 0, 0, 2));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "unhandled enum value");
    }
    // The values are stored before they are converted for the message, so they remain after the
    // exception, including the one that was refused.
    EXPECT_EQ(Data->getAttackMode(), 4U) << "the views follow at once";
    EXPECT_FALSE(Data->getChaseMode());
    EXPECT_FALSE(Data->getSecureMode());
    EXPECT_EQ(Data->getPvpMode(), 2U);
    EXPECT_EQ(TacticsSent, 0);

    // Here the four values are within their tables, and one message goes out.
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionSetTactics>(1, 1, 1, 3));
    EXPECT_EQ(TacticsSent, 1);
}

TEST_F(PlayerGameActions, TogglingWhileMountedDismountsThroughTheRouter)
{
    auto pPlayer = zarno::creatures::TCreature::create(0x10000001);
    CreatureStorage->setPlayerID(pPlayer->getID());
    CreatureStorage->addCreature(pPlayer);
    zarno::game::TGameActionRouter Router;
    std::vector<int> Routed;
    QObject::connect(Router.getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal,
        [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Routed.push_back(pAction->type()); });
    // Registered in both roles, so that an action the handler publishes comes back to it through
    // the router.
    Router.registerGameActionHandler(&Handler);
    Router.registerGameActionPublisher(&Handler);

    // Toggling is decided by the state of the player's creature in the storage.
    pPlayer->setMounted(true);
    // The toggle reaches the handler, which publishes an unmount action; the router returns that
    // to the handler, which then sends false. Hence two routed actions but a single message.
    Router.getInternalRouter()->handleGameActionInternal(std::make_shared<zarno::input::TGameActionToggleMounted>());
    EXPECT_EQ(
        Routed, (std::vector<int> { zarno::input::GAMEACTION_ToggleMounted, zarno::input::GAMEACTION_UnmountPlayer }));
    EXPECT_EQ(Mounts, (std::vector<bool> { false }));

    // The test changes the creature itself, standing in for the server's update. The next toggle
    // then sends true, which is added to the false recorded before.
    pPlayer->setMounted(false);
    Router.getInternalRouter()->handleGameActionInternal(std::make_shared<zarno::input::TGameActionToggleMounted>());
    EXPECT_EQ(Mounts, (std::vector<bool> { false, true }));
}

TEST_F(PlayerGameActions, NothingIsSentForOtherOrMissingActions)
{
    // A null action is ignored and must not be dereferenced.
    Handler.handleGameAction(nullptr);
    Handler.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(67));
    EXPECT_TRUE(Mounts.empty());
    // Without a player creature toggling has nothing to go by.
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionToggleMounted>());
    EXPECT_TRUE(Mounts.empty());
}

TEST_F(PlayerGameActions, OutfitsAndInspectionReachTheServer)
{
    std::vector<zarno::protobuf::protocol::GameclientMessageSetOutfit> Outfits;
    QObject::connect(&Handler, &TPlayerGameActionHandler::sendSetOutfit,
        [&](const zarno::protobuf::protocol::GameclientMessageSetOutfit& Message) { Outfits.push_back(Message); });
    std::vector<int> Inspections;
    QObject::connect(&Handler, &TPlayerGameActionHandler::sendInspectPlayer,
        [&](const zarno::protobuf::protocol::GameclientMessageInspectPlayer& Message) {
            Inspections.push_back(Message.command());
        });

    // Colours are packed one byte per part, from the low byte up: 0x04030201 gives head 1 and
    // detail 4. The mount's 0x08070605 follows the same layout, so its third byte gives legs 7.
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionSetPlayerOutfit>(
        130, 0x04030201U, 3, 368, 0x08070605U, true, 0, false));
    ASSERT_EQ(Outfits.size(), 1U);
    const auto& Outfit = Outfits[0];
    EXPECT_EQ(Outfit.type(), zarno::protobuf::protocol::SETOUTFIT_PLAYER);
    EXPECT_EQ(Outfit.outfit().colors().head(), 1U) << "the low byte is the head";
    EXPECT_EQ(Outfit.outfit().colors().detail(), 4U);
    EXPECT_EQ(Outfit.player_data().mount_id(), 368U);
    EXPECT_EQ(Outfit.player_data().mount_color().legs(), 7U);
    EXPECT_TRUE(Outfit.player_data().mounted());

    // Simple actions carry nothing but their type, which here selects the command: 6 to allow
    // inspection and 7 to disallow it.
    Handler.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_AllowEveryoneToInspect));
    Handler.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_DisallowEveryoneToInspect));
    EXPECT_EQ(Inspections, (std::vector<int> { 6, 7 }));

    // 4 is not a known kind of request, so it is refused with an exception, as the unknown attack
    // mode is.
    EXPECT_THROW(Handler.handleGameAction(std::make_shared<zarno::input::TGameActionRequestOutfitsFromServer>(4)),
        std::runtime_error);
}
