/*
 * Sends game actions to a TSkillWheelGameActionHandler and checks what comes out: a wheel request,
 * an applied wheel or a published warning. The handler passes its requests to a protocol message
 * handler, whose signals the fixture records in vectors. A test picks level, promotion, vocation
 * and player through handlerFor, calls handleGameAction and compares those vectors. They grow for
 * the whole test, so a test that repeats its steps has to clear them in between.
 */
#include "creatures/TCreature.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TSelectAtelierGemGameAction.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "player/TPlayerData.h"
#include "skillwheel/TGameActionSaveSkillWheel.h"
#include "protobuf/gameclient_features.pb.h"
#include "skillwheel/TSkillWheelGameActionHandler.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/rules/TSkillWheel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using zarno::skillwheel::TSkillWheelGameActionHandler;
using zarno::skillwheel::TSkillWheelProtocolMessageHandler;

constexpr quint32 OwnCreature = 0x10000007;
constexpr quint32 OtherCreature = 0x10000099;

// The wheel requests the handler makes and the warnings it publishes, for one player.
class SkillWheelGameActionHandlerTest : public ::testing::Test
{
protected:
    // The connections are made on m_pMessages, which the handlers of a test share, so one setup
    // serves each handler that handlerFor builds.
    void SetUp() override
    {
        QObject::connect(m_pMessages.get(), &TSkillWheelProtocolMessageHandler::sendRequestSkillWheel,
            [this](const zarno::protobuf::protocol::GameclientMessageRequestSkillWheel& Message) {
                m_Requested.push_back(Message.creature_id());
            });
        QObject::connect(m_pMessages.get(), &TSkillWheelProtocolMessageHandler::sendApplySkillWheel,
            [this](const zarno::protobuf::protocol::GameclientMessageApplySkillWheel& Message) {
                m_Applied.push_back(Message);
            });
        m_pOwn->setID(OwnCreature);
    }

    // The player data is shared, so a second call also changes what an earlier handler of the same
    // test would read. An empty pPlayer stands for a player that is not known yet.
    std::unique_ptr<TSkillWheelGameActionHandler> handlerFor(
        quint16 Level, bool Promoted, quint8 Vocation, std::weak_ptr<zarno::creatures::TCreature> pPlayer)
    {
        m_pPlayerData->setLevel(Level);
        m_pPlayerData->setPromoted(Promoted);
        m_pPlayerData->setVocation(Vocation);
        auto pHandler = std::make_unique<TSkillWheelGameActionHandler>(m_pMessages, m_pPlayerData, pPlayer);
        // Connected after construction, so an action published by the constructor itself would not
        // be recorded.
        QObject::connect(pHandler.get(), &TSkillWheelGameActionHandler::publishGameAction,
            [this](
                const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction->type()); });
        return pHandler;
    }

    // Carries a kind and no payload, which also allows a kind to arrive without the creature or
    // wheel it normally brings.
    static std::shared_ptr<zarno::input::IGameAction> simple(int Kind)
    {
        return std::make_shared<zarno::input::gameactions::TGameActionSimple>(Kind);
    }
    // The action stores a signed id. The ids used here lie below 2^31, so the cast keeps their
    // value.
    static std::shared_ptr<zarno::input::IGameAction> wheelOf(quint32 Creature)
    {
        return std::make_shared<zarno::input::TGameActionCreature>(
            zarno::input::GAMEACTION_ShowSkillWheelOfPlayer, static_cast<qint32>(Creature));
    }

    std::shared_ptr<TSkillWheelProtocolMessageHandler> m_pMessages
        = std::make_shared<TSkillWheelProtocolMessageHandler>(nullptr, nullptr, nullptr);
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData = std::make_shared<zarno::game::TPlayerData>();
    // Keeps the creature alive: handlerFor takes a weak pointer, and without this reference the
    // player would count as gone.
    std::shared_ptr<zarno::creatures::TCreature> m_pOwn = zarno::creatures::TCreature::create();
    std::vector<quint32> m_Requested;
    std::vector<zarno::protobuf::protocol::GameclientMessageApplySkillWheel> m_Applied;
    std::vector<int> m_Published;
};

// The hotkey and an action naming the player's own creature must behave alike. Level 51 and
// promotion are both needed for a request; otherwise one warning is published, and the vocation
// picks which. Level 50 with vocation 1 offers the preview, while vocation 0 gives the plain
// warning.
TEST_F(SkillWheelGameActionHandlerTest, TheOwnWheelIsAskedForOnlyFromLevel51PromotedElseTheDialogWarns)
{
    const struct
    {
        const char* name;
        quint16 level;
        bool promoted;
        quint8 vocation;
        std::vector<int> published;
        std::vector<quint32> requested;
    } Rows[] = {
        { "level 50 promoted, with a vocation: preview", 50, true, 1,
            { zarno::input::GAMEACTION_NoSkillWheelYetOfferPreview }, {} },
        { "level 50 promoted, no vocation", 50, true, 0, { zarno::input::GAMEACTION_NoSkillWheelYet }, {} },
        { "level 51 not promoted", 51, false, 3, { zarno::input::GAMEACTION_NoSkillWheelYetOfferPreview }, {} },
        { "level 51 promoted", 51, true, 4, {}, { OwnCreature } },
        { "level 300 promoted", 300, true, 2, {}, { OwnCreature } },
    };
    for (const auto& Row : Rows) {
        m_Published.clear();
        m_Requested.clear();
        auto pHandler = handlerFor(Row.level, Row.promoted, Row.vocation, m_pOwn);
        pHandler->handleGameAction(simple(zarno::input::GAMEACTION_OpenOwnSkillWheel));
        EXPECT_EQ(m_Published, Row.published) << Row.name << ", hotkey";
        EXPECT_EQ(m_Requested, Row.requested) << Row.name << ", hotkey";

        // Without this, the second route's results would be added to those of the first and the
        // comparison would see two entries.
        m_Published.clear();
        m_Requested.clear();
        pHandler->handleGameAction(wheelOf(OwnCreature));
        EXPECT_EQ(m_Published, Row.published) << Row.name << ", own creature named";
        EXPECT_EQ(m_Requested, Row.requested) << Row.name << ", own creature named";
    }
}

TEST_F(SkillWheelGameActionHandlerTest, BeforeThePlayerIsKnownOnlyAnotherCreaturesWheelIsAskedFor)
{
    // Level 80 and promoted would pass the level rule, so the silence below can come from the
    // missing player alone.
    auto pHandler = handlerFor(80, true, 1, {});
    pHandler->handleGameAction(simple(zarno::input::GAMEACTION_OpenOwnSkillWheel));
    // 0 is also what playerCreatureId returns without a player, so a plain comparison of ids would
    // take this for the own wheel.
    pHandler->handleGameAction(wheelOf(0));
    EXPECT_TRUE(m_Published.empty());
    EXPECT_TRUE(m_Requested.empty());

    pHandler->handleGameAction(wheelOf(OtherCreature));
    EXPECT_EQ(m_Requested, std::vector<quint32> { OtherCreature }) << "the server decides about another wheel";

    pHandler->onPlayerCreatureAddedToCreatureStorage(m_pOwn);
    pHandler->handleGameAction(simple(zarno::input::GAMEACTION_OpenOwnSkillWheel));
    EXPECT_EQ(m_Requested, (std::vector<quint32> { OtherCreature, OwnCreature }));
    EXPECT_EQ(pHandler->playerCreatureId(), OwnCreature);

    // Nothing keeps the created creature, so the weak pointer has expired before it is handed
    // over, and it must replace the player known so far.
    std::weak_ptr<zarno::creatures::TCreature> pGone = zarno::creatures::TCreature::create(5);
    pHandler->onPlayerCreatureAddedToCreatureStorage(pGone);
    EXPECT_EQ(pHandler->playerCreatureId(), 0u) << "an expired creature is no player";
}

TEST_F(SkillWheelGameActionHandlerTest, ApplyingSendsTheCarriedWheelAndOtherKindsPass)
{
    auto pHandler = handlerFor(51, true, 1, m_pOwn);
    ::skillwheel::TSkillWheel Wheel(0);
    ASSERT_TRUE(Wheel.changeTilePoints(15, 50));
    pHandler->handleGameAction(std::make_shared<zarno::input::TGameActionSaveSkillWheel>(Wheel));
    ASSERT_EQ(m_Applied.size(), 1u);
    EXPECT_EQ(m_Applied[0].slot_points(15), 50u);

    // These must pass without effect: the warnings the handler publishes itself, kinds meant for
    // others, and a null pointer. The plain actions of kinds ShowSkillWheelOfPlayer and
    // SaveSkillWheel show that the kind alone is not enough; the action must also be of the class
    // that holds the data.
    for (const auto& pAction : std::vector<std::shared_ptr<zarno::input::IGameAction>> {
             simple(zarno::input::GAMEACTION_ShowSkillWheelDialog), simple(zarno::input::GAMEACTION_NoSkillWheelYet),
             simple(zarno::input::GAMEACTION_NoSkillWheelYetOfferPreview),
             simple(zarno::input::GAMEACTION_SelectAtelierGem), simple(zarno::input::GAMEACTION_LookAtCreature),
             simple(zarno::input::GAMEACTION_ShowSkillWheelOfPlayer), simple(zarno::input::GAMEACTION_SaveSkillWheel),
             std::make_shared<zarno::input::gameactions::TSelectAtelierGemGameAction>(3), nullptr }) {
        pHandler->handleGameAction(pAction);
    }
    EXPECT_TRUE(m_Published.empty());
    EXPECT_TRUE(m_Requested.empty()) << "a kind 304 without a creature names none";
    EXPECT_EQ(m_Applied.size(), 1u) << "a kind 306 without a wheel applies none";
}

} // namespace
