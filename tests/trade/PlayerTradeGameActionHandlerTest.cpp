#include "actionhandlers/handlers/TUseWithGameActionHandler.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/objects/TGameActionPlayerTradeItem.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/actions/player/TGameActionStartTargetSelection.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "trade/TPlayerTradeGameActionHandler.h"

#include <gtest/gtest.h>

#include <QColor>

#include <memory>
#include <vector>

using zarno::input::IGameAction;
using zarno::input::TGameActionPlayerTradeItem;
using zarno::trade::TPlayerTradeGameActionHandler;

namespace {

constexpr qint32 OwnCharacterId = 0x10000001;
constexpr qint32 OtherPlayerId = 0x10000002;
constexpr qint32 MonsterId = 0x40000001;
constexpr qint32 TraderId = 0x80000001;

// The handler with a creature storage that knows the own character, another player, a monster and an NPC; every
// published action is routed back to it, as the session's router does.
struct TPartnerPickFixture
{
    TPartnerPickFixture()
    {
        pCreatures->setPlayerID(OwnCharacterId);
        const std::pair<qint32, quint8> Creatures[] { { OwnCharacterId, zarno::creatures::TCreature::CREATURE_TYPE_PLAYER },
            { OtherPlayerId, zarno::creatures::TCreature::CREATURE_TYPE_PLAYER },
            { MonsterId, zarno::creatures::TCreature::CREATURE_TYPE_MONSTER },
            { TraderId, zarno::creatures::TCreature::CREATURE_TYPE_NPC } };
        for (const auto& [Id, Type] : Creatures) {
            const auto pCreature = zarno::creatures::TCreature::create(static_cast<zarno::creatures::TCreatureID>(Id));
            pCreature->setType(Type);
            pCreatures->addCreature(pCreature);
        }
        QObject::connect(&Handler, &TPlayerTradeGameActionHandler::publishGameAction,
            [this](std::shared_ptr<IGameAction> pAction) {
                Published.push_back(pAction);
                Handler.handleGameAction(pAction);
            });
        QObject::connect(&Handler, &TPlayerTradeGameActionHandler::sendTradeObject,
            [this](const auto& Message) { Sent.push_back(Message); });
    }

    static std::shared_ptr<TGameActionPlayerTradeItem> tradeItem(int Slot, quint16 TypeId, qint32 PartnerId)
    {
        return std::make_shared<TGameActionPlayerTradeItem>(
            std::make_shared<zarno::input::TLocationInventoryGameActionContext>(Slot),
            std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(TypeId), PartnerId);
    }

    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures = std::make_shared<zarno::creatures::TCreatureStorage>();
    TPlayerTradeGameActionHandler Handler { pCreatures, std::make_shared<zarno::protocol::TGameActionContextHelper>() };
    std::vector<std::shared_ptr<IGameAction>> Published;
    std::vector<zarno::protobuf::protocol::GameclientMessageTradeObject> Sent;
};

std::shared_ptr<IGameAction> partnerPickTarget(std::shared_ptr<zarno::input::IGameActionContext> pObject)
{
    return std::make_shared<zarno::input::TGameActionTargetSelected>(
        std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(zarno::worldmap::TWorldMapCoordinate(100, 100, 7)),
        std::move(pObject));
}

} // namespace

TEST(PlayerTradeGameActionHandlerTest, AnObjectTradedOntoAPlayerIsSentAtOnce)
{
    TPartnerPickFixture Fixture;
    Fixture.Handler.handleGameAction(TPartnerPickFixture::tradeItem(3, 100, OtherPlayerId));
    EXPECT_TRUE(Fixture.Published.empty());
    ASSERT_EQ(Fixture.Sent.size(), 1u);
    EXPECT_EQ(Fixture.Sent[0].creature_id(), static_cast<quint32>(OtherPlayerId));
    EXPECT_EQ(Fixture.Sent[0].object().type_id(), 100u);
    EXPECT_TRUE(Fixture.Sent[0].has_position());
}

TEST(PlayerTradeGameActionHandlerTest, OnlyAnotherPlayersCharacterIsAcceptedAsPartner)
{
    struct TCase
    {
        const char* Name;
        std::shared_ptr<zarno::input::IGameActionContext> pTarget;
    };
    const TCase Cases[] {
        { "a monster", std::make_shared<zarno::input::TObjectCreatureGameActionContext>(MonsterId) },
        { "a trader", std::make_shared<zarno::input::TObjectCreatureGameActionContext>(TraderId) },
        { "the own character", std::make_shared<zarno::input::TObjectCreatureGameActionContext>(OwnCharacterId) },
        { "an unknown creature", std::make_shared<zarno::input::TObjectCreatureGameActionContext>(0x10000099) },
        { "a map field", nullptr },
        { "an object", std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(100) },
    };
    for (const TCase& Case : Cases) {
        TPartnerPickFixture Fixture;
        Fixture.Handler.handleGameAction(TPartnerPickFixture::tradeItem(3, 100, 0));
        ASSERT_EQ(Fixture.Published.size(), 1u) << Case.Name;
        EXPECT_EQ(Fixture.Published[0]->type(), zarno::input::TGameActionStartTargetSelection::Type) << Case.Name;
        Fixture.Handler.handleGameAction(partnerPickTarget(Case.pTarget));
        ASSERT_EQ(Fixture.Published.size(), 2u) << Case.Name;
        const auto pStatus = std::dynamic_pointer_cast<zarno::input::TGameActionSetStatusLine>(Fixture.Published[1]);
        ASSERT_NE(pStatus, nullptr) << Case.Name;
        EXPECT_EQ(pStatus->text(), qtTrId("player_trade_select_player_to_trade")) << Case.Name;
        EXPECT_EQ(pStatus->color(), QColor(240, 240, 240)) << Case.Name;
        EXPECT_TRUE(Fixture.Sent.empty()) << Case.Name;
        // The selection is over: the next pick is someone else's.
        Fixture.Handler.handleGameAction(
            partnerPickTarget(std::make_shared<zarno::input::TObjectCreatureGameActionContext>(OtherPlayerId)));
        EXPECT_EQ(Fixture.Published.size(), 2u) << Case.Name;
    }
}

TEST(PlayerTradeGameActionHandlerTest, ASecondPendingItemReplacesTheFirst)
{
    TPartnerPickFixture Fixture;
    Fixture.Handler.handleGameAction(TPartnerPickFixture::tradeItem(3, 100, 0));
    Fixture.Handler.handleGameAction(TPartnerPickFixture::tradeItem(5, 101, 0));
    Fixture.Handler.handleGameAction(
        partnerPickTarget(std::make_shared<zarno::input::TObjectCreatureGameActionContext>(OtherPlayerId)));
    ASSERT_EQ(Fixture.Sent.size(), 1u);
    EXPECT_EQ(Fixture.Sent[0].object().type_id(), 101u);
    EXPECT_EQ(Fixture.Sent[0].creature_id(), static_cast<quint32>(OtherPlayerId));
    // The completed trade went through the router as a new trade item with its partner.
    const auto pCompleted = std::dynamic_pointer_cast<TGameActionPlayerTradeItem>(Fixture.Published.back());
    ASSERT_NE(pCompleted, nullptr);
    EXPECT_EQ(pCompleted->creatureId(), OtherPlayerId);
}

// A rune's use-with and a trade share the target cursor: a pick fires only the action whose selection it ends, also
// when the other one was aimed before and abandoned with Escape, or still waits for its pick.
TEST(PlayerTradeGameActionHandlerTest, APickFiresOnlyTheActionThatStartedItsSelection)
{
    struct TCase
    {
        const char* Name;
        bool RuneFirst;
        bool FirstAbandoned;
    };
    const TCase Cases[] {
        { "a rune abandoned, then a trade's pick", true, true },
        { "a trade abandoned, then a rune's pick", false, true },
        { "a rune waiting, then a trade's pick", true, false },
        { "a trade waiting, then a rune's pick", false, false },
    };
    for (const TCase& Case : Cases) {
        TPartnerPickFixture Fixture;
        zarno::input::TUseWithGameActionHandler UseWith {
            std::make_shared<zarno::protocol::TGameActionContextHelper>()
        };
        // One router for both, as in the session; the fixture already routes the trade's own actions back to it.
        const auto toBoth = [&Fixture, &UseWith](const std::shared_ptr<IGameAction>& pAction) {
            Fixture.Handler.handleGameAction(pAction);
            UseWith.handleGameAction(pAction);
        };
        QObject::connect(&Fixture.Handler, &TPlayerTradeGameActionHandler::publishGameAction, &UseWith,
            &zarno::input::TUseWithGameActionHandler::handleGameAction);
        QObject::connect(&UseWith, &zarno::input::TUseWithGameActionHandler::publishGameAction, toBoth);
        std::vector<quint32> RuneTargets;
        QObject::connect(&UseWith, &zarno::input::TUseWithGameActionHandler::sendUseOnCreature,
            [&RuneTargets](const auto& Message) { RuneTargets.push_back(Message.creature_id()); });
        const auto aimRune = [&UseWith] {
            UseWith.handleGameAction(std::make_shared<zarno::input::TGameActionUseWith>(
                std::make_shared<zarno::input::TLocationInventoryGameActionContext>(6),
                std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(3160)));
        };
        const auto offerTrade
            = [&Fixture] { Fixture.Handler.handleGameAction(TPartnerPickFixture::tradeItem(3, 100, 0)); };
        const auto endSelection = [&toBoth] {
            toBoth(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
                zarno::input::GAMEACTION_TargetSelectionFinished));
        };

        Case.RuneFirst ? aimRune() : offerTrade();
        if (Case.FirstAbandoned)
            endSelection();
        Case.RuneFirst ? offerTrade() : aimRune();
        toBoth(partnerPickTarget(std::make_shared<zarno::input::TObjectCreatureGameActionContext>(OtherPlayerId)));
        endSelection();

        const bool RuneFires = !Case.RuneFirst;
        EXPECT_EQ(RuneTargets, RuneFires ? std::vector<quint32> { OtherPlayerId } : std::vector<quint32> {})
            << Case.Name;
        EXPECT_EQ(Fixture.Sent.size(), RuneFires ? 0u : 1u) << Case.Name;
        for (const auto& pAction : Fixture.Published)
            EXPECT_EQ(std::dynamic_pointer_cast<zarno::input::TGameActionSetStatusLine>(pAction), nullptr)
                << Case.Name << ": a pick for the rune is no failed partner pick";
        EXPECT_FALSE(UseWith.isWaitingForTarget()) << Case.Name;

        // Nothing is left to fire on a later pick.
        toBoth(partnerPickTarget(std::make_shared<zarno::input::TObjectCreatureGameActionContext>(OtherPlayerId)));
        EXPECT_EQ(RuneTargets.size() + Fixture.Sent.size(), 1u) << Case.Name;
    }
}
