/*
 * Sends game actions to the handler for creatures and asks several menu providers for their
 * entries, then compares what comes out. The fixture connects the handler's signals to one text
 * log, so messages to the server and published actions can be checked together and in order;
 * published actions are also kept as objects for a closer look. Handler, providers and tests share
 * the same creature storage and options, which the tests change directly between orders. Log,
 * targets and flags last for a whole test, so the table tests reset what they depend on in each
 * round.
 */
#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "worldmap/TCreaturesGameActionHandler.h"
#include "creatures/TInspectPlayerGameActionProvider.h"
#include "creatures/TPartyGameActionProvider.h"
#include "actionhandlers/handlers/TGenericObjectGameActionProvider.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/chat/TGameActionStartTalkingToNPC.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionUseOnCreature.h"
#include "gameactions/actions/objects/TGameActionUseOnTarget.h"
#include "gameactions/actions/objects/TGameActionUseOnYourself.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionCreatureWithName.h"
#include "gameactions/actions/player/TGameActionSetSharedExperience.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"
#include "player/TPlayerData.h"
#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "shared/platform/TZarnoClipboardHelper.h"
#include "worldmap/TWorldMapRenderProvider.h"

#include <gtest/gtest.h>

#include <QStringList>

using zarno::creatures::TCreature;
using zarno::input::IGameAction;
using zarno::worldmap::TWorldMapCoordinate;
using TActions = std::vector<std::shared_ptr<IGameAction>>;

namespace {

// Keeps copied texts in a list in place of the system clipboard, in the order of the calls.
class TRecordingClipboard : public zarno::shared::TZarnoClipboardHelper
{
public:
    TRecordingClipboard()
        : TZarnoClipboardHelper(nullptr, nullptr)
    {
    }
    void copyText(const QString& Text) override { copied.append(Text); }
    QStringList copied;
};

// Remembers the last object that was to be highlighted. The pointer is neither owned nor followed,
// only compared, so the base class can do without its real parts.
class TRecordingRenderProvider : public zarno::worldmap::TWorldMapRenderProvider
{
public:
    TRecordingRenderProvider()
        : TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    void setHighlightedObject(const zarno::appearances::TAppearanceInstance* pObject) override
    {
        highlighted = pObject;
        ++calls;
    }
    const zarno::appearances::TAppearanceInstance* highlighted = nullptr;
    int calls = 0;
};

// Reduces actions to their type numbers, so that one vector comparison checks entries, their count
// and their order, and a failure prints readable numbers.
std::vector<int> typesOf(const TActions& Actions)
{
    std::vector<int> Types;
    for (const auto& pAction : Actions)
        Types.push_back(pAction->type());
    return Types;
}

// A few creatures around the own character at (1000, 1000, 7) and a handler whose messages and published actions
// land in one log, in the order they leave.
class CreatureGameActions : public ::testing::Test
{
protected:
    // All connections are made before a test sends its first order, so nothing that leaves the
    // handler is missed.
    CreatureGameActions()
    {
        using H = zarno::creatures::TCreaturesGameActionHandler;
        using namespace zarno::protobuf::protocol;
        // A lambda connected without a context object runs inside the emit itself. The log is
        // therefore complete as soon as an order returns, and its lines stand in the order of
        // sending.
        QObject::connect(&Handler, &H::publishGameAction, [this](std::shared_ptr<IGameAction> p) {
            Published.push_back(p);
            Log << QStringLiteral("publish %1").arg(p->type());
        });
        // Both numbers are logged because ending an attack is also an attack message, with 0 in
        // both places: "attack 5 5" starts one and "attack 0 0" ends it. Following works the same
        // way.
        QObject::connect(&Handler, &H::sendAttack, [this](GameclientMessageAttack M) {
            Log << QStringLiteral("attack %1 %2").arg(M.creature_id()).arg(M.check_id());
        });
        QObject::connect(&Handler, &H::sendFollow, [this](GameclientMessageFollow M) {
            Log << QStringLiteral("follow %1 %2").arg(M.creature_id()).arg(M.check_id());
        });
        QObject::connect(&Handler, &H::sendLookAtCreature,
            [this](GameclientMessageLookAtCreature M) { Log << QStringLiteral("look %1").arg(M.creature_id()); });
        // The command is cast to a number for the text; the expected lines use 1 to 5 for the five
        // inspection orders.
        QObject::connect(&Handler, &H::sendInspectPlayer, [this](GameclientMessageInspectPlayer M) {
            Log << QStringLiteral("inspect %1 %2").arg(M.creature_id()).arg(int(M.command()));
        });
        QObject::connect(&Handler, &H::sendInviteToParty,
            [this](GameclientMessageInviteToParty M) { Log << QStringLiteral("invite %1").arg(M.creature_id()); });
        QObject::connect(&Handler, &H::sendJoinParty,
            [this](GameclientMessageJoinParty M) { Log << QStringLiteral("join %1").arg(M.creature_id()); });
        QObject::connect(&Handler, &H::sendRevokeInvitation,
            [this](GameclientMessageRevokeInvitation M) { Log << QStringLiteral("revoke %1").arg(M.creature_id()); });
        QObject::connect(&Handler, &H::sendPassLeadership,
            [this](GameclientMessagePassLeadership M) { Log << QStringLiteral("lead %1").arg(M.creature_id()); });
        QObject::connect(&Handler, &H::sendLeaveParty, [this](GameclientMessageLeaveParty) { Log << "leave"; });
        // The switch is written as a number, so turning sharing on reads "share 1".
        QObject::connect(&Handler, &H::sendShareExperience,
            [this](GameclientMessageShareExperience M) { Log << QStringLiteral("share %1").arg(M.enabled()); });
        QObject::connect(&Handler, &H::sendGreet,
            [this](GameclientMessageGreet M) { Log << QStringLiteral("greet %1").arg(M.creature_id()); });
        QObject::connect(&Handler, &H::sendJoinAggression,
            [this](GameclientMessageJoinAggression M) { Log << QStringLiteral("aggression %1").arg(M.creature_id()); });

        // Creature 1 is the own character in each test; menu requests for ID 1 are therefore about
        // oneself.
        pPlayer = creature(1, TCreature::CREATURE_TYPE_PLAYER, Home);
        pPlayer->markAsPlayer();
        pCreatures->setPlayerID(1);
    }

    // Only fills the storage and does not put the creature on the map; the tests here address
    // creatures by their ID. The object stays shared with the storage, so flags set through it
    // later reach the providers.
    std::shared_ptr<TCreature> creature(zarno::creatures::TCreatureID Id, quint8 Type, const TWorldMapCoordinate& At,
        const QString& Name = QStringLiteral("Somebody"))
    {
        auto pCreature = pCreatures->createCreature(Id);
        pCreature->setType(Type);
        pCreature->setName(Name);
        pCreature->setPosition(At);
        return pCreature;
    }

    void handle(const std::shared_ptr<IGameAction>& pAction) { Handler.handleGameAction(pAction); }
    static std::shared_ptr<IGameAction> onCreature(int Type, qint32 Id)
    {
        return std::make_shared<zarno::input::TGameActionCreature>(Type, Id);
    }
    // The name travels in the action, but the log lines take only the ID.
    static std::shared_ptr<IGameAction> named(int Type, qint32 Id)
    {
        return std::make_shared<zarno::input::TGameActionCreatureWithName>(Type, Id, 0, QStringLiteral("Somebody"));
    }

    const TWorldMapCoordinate Home { 1000, 1000, 7 };
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures
        = std::make_shared<zarno::creatures::TCreatureStorage>();
    std::shared_ptr<TRecordingClipboard> pClipboard = std::make_shared<TRecordingClipboard>();
    std::shared_ptr<TRecordingRenderProvider> pRenderProvider = std::make_shared<TRecordingRenderProvider>();
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    // Not given to the handler: the party menu reads from it whether the player is fighting.
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData = std::make_shared<zarno::game::TPlayerData>();
    // Takes the four objects declared above, so it has to stay below them; members are initialised
    // in the order of declaration.
    zarno::creatures::TCreaturesGameActionHandler Handler { pCreatures, pClipboard, pRenderProvider, pOptions };
    std::shared_ptr<TCreature> pPlayer;
    QStringList Log;
    TActions Published;
};

TEST_F(CreatureGameActions, StoppingSendsOnlyForTargetsThatAreSet)
{
    creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    // A select of 0 means that no order goes before the stop. Type 34 ends an attack, 36 ends
    // following and 188 ends whichever is active.
    const struct
    {
        const char* name;
        int select;
        int stop;
        QStringList expected;
    } Cases[] = {
        { "stop attacking without a target", 0, 34, {} },
        { "stop following without a target", 0, 36, {} },
        { "stop attacking", 33, 34, { "attack 5 5", "attack 0 0" } },
        { "stop following", 35, 36, { "follow 5 5", "follow 0 0" } },
        { "stop everything while attacking", 33, 188, { "attack 5 5", "attack 0 0" } },
        { "stop everything while following", 35, 188, { "follow 5 5", "follow 0 0" } },
        { "stop everything without targets", 0, 188, {} },
    };
    // The storage outlives the round, so both targets and the log are cleared first; a target left
    // over would make the next stop send a message.
    for (const auto& Case : Cases) {
        pCreatures->setAttackTargetID(0);
        pCreatures->setFollowTargetID(0);
        Log.clear();
        // The target is set by an order and not in the storage, so that the starting message is
        // part of the expected log too.
        if (Case.select != 0)
            handle(onCreature(Case.select, 5));
        handle(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Case.stop));
        // Stopping everything while attacking shows the rule: the order logs "attack 5 5", the
        // stop finds a target only for the attack and adds "attack 0 0", with no message about
        // following.
        EXPECT_EQ(Log, Case.expected) << Case.name;
        EXPECT_EQ(pCreatures->getAttackTargetID(), 0U) << Case.name;
        EXPECT_EQ(pCreatures->getFollowTargetID(), 0U) << Case.name;
    }
}

TEST_F(CreatureGameActions, AttackingAFollowedCreatureEndsTheFollowing)
{
    creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    // Following comes first so that the attack has something to end; the two targets exclude each
    // other in this direction.
    handle(onCreature(zarno::input::GAMEACTION_Follow, 5));
    handle(onCreature(zarno::input::GAMEACTION_Attack, 5));
    EXPECT_EQ(pCreatures->getAttackTargetID(), 5U);
    EXPECT_EQ(pCreatures->getFollowTargetID(), 0U);
}

TEST_F(CreatureGameActions, AnNpcIsGreetedOnlyFromThreeFieldsAway)
{
    // The limit counts columns and rows apart: three east and three south is still near enough,
    // while four east alone is too far. Another floor is too far even on the same field.
    const struct
    {
        const char* name;
        TWorldMapCoordinate npc;
        bool greets;
    } Cases[] = {
        { "three east, three south", { 1003, 1003, 7 }, true },
        { "three west, three north", { 997, 997, 7 }, true },
        { "four east", { 1004, 1000, 7 }, false },
        { "same field one floor up", { 1000, 1000, 6 }, false },
    };
    zarno::creatures::TCreatureID Id = 100;
    for (const auto& Case : Cases) {
        // A new ID for each case, starting at 101, keeps a creature from an earlier case from
        // being moved or greeted instead.
        ++Id;
        creature(Id, TCreature::CREATURE_TYPE_NPC, Case.npc);
        Log.clear();
        Published.clear();
        handle(std::make_shared<zarno::input::TGameActionStartTalkingToNPC>(qint32(Id)));
        if (Case.greets) {
            // The channel change has to leave before the greeting.
            EXPECT_EQ(Log, QStringList({ "publish 43", QStringLiteral("greet %1").arg(Id) })) << Case.name;
            const auto* pChannel = dynamic_cast<const zarno::input::TGameActionChatChannel*>(Published.front().get());
            // Stops the test here, since the next check follows this pointer.
            ASSERT_NE(pChannel, nullptr) << Case.name;
            EXPECT_NE(dynamic_cast<const zarno::chat::TLocalChatChannelIdentifier*>(pChannel->channel().get()), nullptr)
                << Case.name;
        } else {
            // Too far away, the one thing published is the status line. The count is asserted
            // first because reading the front of an empty list is undefined.
            ASSERT_EQ(Published.size(), 1U) << Case.name;
            const auto* pStatus = dynamic_cast<const zarno::input::TGameActionSetStatusLine*>(Published.front().get());
            ASSERT_NE(pStatus, nullptr) << Case.name;
            EXPECT_EQ(pStatus->text(), QString("you_are_too_far_away")) << Case.name;
            EXPECT_EQ(pStatus->color(), QColor(240, 240, 240)) << Case.name;
            EXPECT_FALSE(Log.contains(QStringLiteral("greet %1").arg(Id))) << Case.name;
        }
    }
    Log.clear();
    // No creature has this ID: the order ends silently, without even the status line for being too
    // far away.
    handle(std::make_shared<zarno::input::TGameActionStartTalkingToNPC>(999));
    EXPECT_TRUE(Log.isEmpty());
}

TEST_F(CreatureGameActions, NamedOrdersBecomeTheirMessages)
{
    // Creature 7 is not in the storage, so these orders are passed on by ID alone, without looking
    // the creature up first.
    const struct
    {
        std::shared_ptr<IGameAction> action;
        QString expected;
    } Cases[] = {
        { onCreature(zarno::input::GAMEACTION_LookAtCreature, 7), "look 7" },
        { named(zarno::input::GAMEACTION_InviteToInspectPlayer, 7), "inspect 7 1" },
        { named(zarno::input::GAMEACTION_AskToInspectPlayer, 7), "inspect 7 2" },
        { named(zarno::input::GAMEACTION_AllowInspectPlayer, 7), "inspect 7 3" },
        { named(zarno::input::GAMEACTION_InspectPlayer, 7), "inspect 7 4" },
        { named(zarno::input::GAMEACTION_RevokeInspectPlayer, 7), "inspect 7 5" },
        { named(zarno::input::GAMEACTION_JoinAggression, 7), "aggression 7" },
        { named(zarno::input::GAMEACTION_InviteToParty, 7), "invite 7" },
        { named(zarno::input::GAMEACTION_JoinParty, 7), "join 7" },
        { named(zarno::input::GAMEACTION_RevokePartyInvitation, 7), "revoke 7" },
        { named(zarno::input::GAMEACTION_PassPartyLeadership, 7), "lead 7" },
        { std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_LeaveParty),
            "leave" },
        { std::make_shared<zarno::input::TGameActionSetSharedExperience>(true), "share 1" },
    };
    for (const auto& Case : Cases) {
        Log.clear();
        handle(Case.action);
        // Comparing the whole log also rules out a second message or a published action beside the
        // expected one.
        EXPECT_EQ(Log, QStringList { Case.expected }) << Case.action->type();
    }
}

TEST_F(CreatureGameActions, UsingOnTheTargetNeedsATargetAndOnOneselfTheOwnCharacter)
{
    creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    const auto pSlot = std::make_shared<zarno::input::TLocationInventoryGameActionContext>(3);
    const auto pRune = std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(3155);
    // Gives -1 for an action of another type, an ID no creature here has, so a wrong action fails
    // the comparison and no null pointer is followed.
    const auto creatureOf = [](const std::shared_ptr<IGameAction>& p) {
        const auto* pUse = dynamic_cast<const zarno::input::TGameActionUseOnCreature*>(p.get());
        return pUse ? pUse->creatureId() : -1;
    };

    // Without a target the order turns into the general "use with" action, where the target is
    // still open.
    handle(std::make_shared<zarno::input::TGameActionUseOnTarget>(pSlot, pRune));
    ASSERT_EQ(typesOf(Published), (std::vector<int> { zarno::input::GAMEACTION_UseWith }));
    // Compares pointers: the very same object context must be handed on. The cast relies on the
    // type asserted just before.
    EXPECT_EQ(static_cast<const zarno::input::TGameActionUseWith&>(*Published.back()).objectContext(), pRune);

    pCreatures->setAttackTargetID(5);
    handle(std::make_shared<zarno::input::TGameActionUseOnTarget>(pSlot, pRune));
    EXPECT_EQ(creatureOf(Published.back()), 5);

    // The attack target 5 is still set, so the expected 1 shows that the own character is used
    // regardless of it.
    handle(std::make_shared<zarno::input::TGameActionUseOnYourself>(pSlot, pRune));
    EXPECT_EQ(creatureOf(Published.back()), 1);

    pCreatures->setPlayerID(0);
    // Published is not cleared in this test, so that nothing new was sent can only be seen from an
    // unchanged count.
    const auto Before = Published.size();
    handle(std::make_shared<zarno::input::TGameActionUseOnYourself>(pSlot, pRune));
    EXPECT_EQ(Published.size(), Before);
}

TEST_F(CreatureGameActions, HighlightingFollowsTheMouseTargetOption)
{
    const auto pRat = creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    // The option decides only about the map's highlight. With it off, the map gets null, but the
    // storage still notes creature 5; an unknown creature clears both.
    const struct
    {
        const char* name;
        bool option;
        qint32 id;
        const zarno::appearances::TAppearanceInstance* expected;
    } Cases[] = {
        { "highlight under the mouse", true, 5, pRat->getPlaceholderInstance().get() },
        { "white square mark instead", false, 5, nullptr },
        { "unknown creature", true, 6, nullptr },
    };
    for (const auto& Case : Cases) {
        pOptions->setBoolOption(zarno::config::EClientOption::mouseHighlightTarget, Case.option);
        // Starts from another object, so that an expected null proves the old highlight was taken
        // away and not merely never set.
        pRenderProvider->highlighted = pPlayer->getPlaceholderInstance().get();
        handle(onCreature(zarno::input::GAMEACTION_CreatureEntry, Case.id));
        EXPECT_EQ(pRenderProvider->highlighted, Case.expected) << Case.name;
        EXPECT_EQ(pCreatures->getHighlightedCreatureID(), Case.id == 5 ? 5U : 0U) << Case.name;
    }
}

TEST_F(CreatureGameActions, CopyingANameNeedsTheCreature)
{
    creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 }, QStringLiteral("cave rat"));
    handle(onCreature(zarno::input::GAMEACTION_CopyCreatureName, 5));
    // The storage has no creature 6. The single expected text shows that this order copies
    // nothing, not even an empty name, and the first one that each word gets a capital letter.
    handle(onCreature(zarno::input::GAMEACTION_CopyCreatureName, 6));
    EXPECT_EQ(pClipboard->copied, QStringList { "Cave Rat" });
}

TEST_F(CreatureGameActions, ATutorialMarkerOnACreatureMovesToTheCreaturesField)
{
    creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1002, 7 });
    // Builds a marker action with a place and a creature, so the three calls differ only in these
    // two.
    const auto marker = [](std::shared_ptr<zarno::input::IGameActionContext> pPlace, qint32 Id) {
        return std::make_shared<zarno::input::TGameActionAddGUITutorialMarker>(
            std::move(pPlace), std::make_shared<zarno::input::TObjectCreatureGameActionContext>(Id));
    };
    handle(marker(std::make_shared<zarno::input::TLocationWorldMapGameActionContext>(), 6));
    // Here the place is already a coordinate and must be left alone, though creature 5 is known.
    // The handler's own result has this form, so it would otherwise be moved again if it came
    // back.
    handle(marker(std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(Home), 5));
    EXPECT_TRUE(Published.empty());

    // Only a world map place without a coordinate together with a known creature is replaced:
    // creature 5 stands at 1001, 1002, 7, and the new action names that field.
    handle(marker(std::make_shared<zarno::input::TLocationWorldMapGameActionContext>(), 5));
    ASSERT_EQ(Published.size(), 1U);
    const auto& Moved = static_cast<const zarno::input::TGameActionAddGUITutorialMarker&>(*Published.front());
    const auto* pField = dynamic_cast<const zarno::input::TLocationWorldMapCoordinateContext*>(Moved.context().get());
    ASSERT_NE(pField, nullptr);
    EXPECT_EQ(pField->coordinate(), TWorldMapCoordinate(1001, 1002, 7));
}

TEST_F(CreatureGameActions, PartyEntriesFollowBothPartyFlags)
{
    const zarno::creatures::TPartyGameActionProvider Provider(pCreatures, pPlayerData);
    const auto pOther = creature(2, TCreature::CREATURE_TYPE_PLAYER, { 1001, 1000, 7 });
    // The entries depend on the pair of flags. Another player with flag 0 can be invited while the
    // own flag is 0, but not while it is 1 or 3; for own flag 4, the others' 2, 3 and 11 give
    // revoking, passing leadership with joining the aggression, and nothing.
    const struct
    {
        quint8 own;
        quint8 other;
        std::vector<int> expected;
    } Cases[] = {
        { 0, 0, { zarno::input::GAMEACTION_InviteToParty } },
        { 0, 1, { zarno::input::GAMEACTION_JoinParty } },
        { 2, 11, {} },
        { 1, 2, { zarno::input::GAMEACTION_RevokePartyInvitation } },
        { 1, 0, {} },
        { 4, 2, { zarno::input::GAMEACTION_RevokePartyInvitation } },
        { 4, 3, { zarno::input::GAMEACTION_PassPartyLeadership, zarno::input::GAMEACTION_JoinAggression } },
        { 6, 4, { zarno::input::GAMEACTION_InviteToParty, zarno::input::GAMEACTION_JoinAggression } },
        { 4, 11, {} },
        { 3, 0, {} },
    };
    for (const auto& Case : Cases) {
        // Both flags change under a provider that stays the same, so it has to read them anew for
        // each menu.
        pPlayer->setPartyFlag(Case.own);
        pOther->setPartyFlag(Case.other);
        // The provider adds to the list it is given, so each round needs an empty one.
        TActions Actions;
        Provider.addGameActions(Actions, 2);
        EXPECT_EQ(typesOf(Actions), Case.expected) << int(Case.own) << " " << int(Case.other);
    }
}

TEST_F(CreatureGameActions, OwnPartyEntriesWaitForTheEndOfAFight)
{
    const zarno::creatures::TPartyGameActionProvider Provider(pCreatures, pPlayerData);
    // The last column is the value the sharing entry would set, the opposite of the present state:
    // flag 4 does not share yet, so it is true, and flag 6 shares already, so it is false. Rows
    // without that entry do not use it.
    const struct
    {
        const char* name;
        quint8 flag;
        bool fighting;
        std::vector<int> expected;
        bool shareOn;
    } Cases[] = {
        { "leader without shared experience", 4, false,
            { zarno::input::GAMEACTION_SetSharedExperience, zarno::input::GAMEACTION_LeaveParty }, true },
        { "leader sharing experience", 6, false,
            { zarno::input::GAMEACTION_SetSharedExperience, zarno::input::GAMEACTION_LeaveParty }, false },
        { "member sharing experience", 5, false, { zarno::input::GAMEACTION_LeaveParty }, false },
        { "member while fighting", 5, true, {}, false },
        { "not in a party", 0, false, {}, false },
    };
    for (const auto& Case : Cases) {
        pPlayer->setPartyFlag(Case.flag);
        // An empty list of states also ends the fight of an earlier round.
        pPlayerData->setPlayerStates(Case.fighting
                ? std::vector<quint32> { zarno::game::TPlayerData::PLAYER_STATE_FIGHTING }
                : std::vector<quint32> {});
        TActions Actions;
        // Asking for ID 1 gives the entries about the own membership; the test before asked for
        // another player.
        Provider.addGameActions(Actions, 1);
        EXPECT_EQ(typesOf(Actions), Case.expected) << Case.name;
        // The order of the conditions matters: the front exists only in a list with entries, and
        // the cast below is valid only for this type.
        if (!Actions.empty() && Actions.front()->type() == zarno::input::GAMEACTION_SetSharedExperience)
            EXPECT_EQ(static_cast<const zarno::input::TGameActionSetSharedExperience&>(*Actions.front()).enabled(),
                Case.shareOn)
                << Case.name;
    }
}

TEST_F(CreatureGameActions, InspectionEntriesFollowTheInspectionBits)
{
    const zarno::creatures::TInspectPlayerGameActionProvider Provider(pCreatures, pOptions);
    const auto pOther = creature(2, TCreature::CREATURE_TYPE_PLAYER, { 1001, 1000, 7 });
    creature(3, TCreature::CREATURE_TYPE_MONSTER, { 1002, 1000, 7 });
    // Compare the rows for player 2. Without bits one may ask and invite; bit 0 turns inviting
    // into revoking, and bits 2 and 3 together turn asking into inspecting and offer to allow.
    // When everyone may inspect, the same two bits leave out the allowing entry, as it would add
    // nothing.
    const struct
    {
        const char* name;
        qint32 id;
        quint8 bits;
        bool allowAll;
        std::vector<int> expected;
    } Cases[] = {
        { "oneself", 1, 0, false, { zarno::input::GAMEACTION_InspectPlayer } },
        { "bits 2 and 3", 2, 0b1100, false,
            { zarno::input::GAMEACTION_InspectPlayer, zarno::input::GAMEACTION_AllowInspectPlayer } },
        { "no bits", 2, 0, false,
            { zarno::input::GAMEACTION_AskToInspectPlayer, zarno::input::GAMEACTION_InviteToInspectPlayer } },
        { "bit 0", 2, 0b0001, false,
            { zarno::input::GAMEACTION_AskToInspectPlayer, zarno::input::GAMEACTION_RevokeInspectPlayer } },
        { "everyone may inspect", 2, 0b1100, true, { zarno::input::GAMEACTION_InspectPlayer } },
        { "a monster", 3, 0, false, {} },
        { "unknown", 9, 0, false, {} },
    };
    for (const auto& Case : Cases) {
        // Set in each round, though only the rows about player 2 are affected; the own character,
        // the monster and the unknown ID must give their entries whatever these bits say.
        pOther->setInspectionState(Case.bits);
        pOptions->setBoolOption(zarno::config::EClientOption::inspectPlayerAllowAllEnabled, Case.allowAll);
        TActions Actions;
        Provider.addGameActions(Actions, Case.id);
        EXPECT_EQ(typesOf(Actions), Case.expected) << Case.name;
    }
}

TEST_F(CreatureGameActions, TheBattleListMenuEndsWithTheContextMenuEntry)
{
    // Supplies exactly one known entry for a creature, so whatever else appears in the menu was
    // added by the battle list's provider itself.
    class TCannedCreatureActions : public zarno::input::TGenericObjectGameActionProvider
    {
    public:
        TCannedCreatureActions()
            : TGenericObjectGameActionProvider(nullptr, nullptr, nullptr, nullptr, nullptr)
        {
        }
        void addCreatureActions(TActions& Actions, qint32 CreatureId) const override
        {
            Actions.push_back(
                std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, CreatureId));
        }
    };
    const zarno::creatures::TBattleListGameActionProvider Provider(std::make_shared<TCannedCreatureActions>());
    const TActions Actions = Provider.getGameActions(5);
    // The creature's own entries come first and the context menu entry closes the list; the vector
    // comparison would fail on the reverse order.
    EXPECT_EQ(
        typesOf(Actions), (std::vector<int> { zarno::input::GAMEACTION_Attack, zarno::input::GAMEACTION_ContextMenu }));
}

} // namespace
