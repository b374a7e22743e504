/*
 * Checks how a point on the map view becomes a list of offered game actions, which object an
 * action highlights, and which object moves become a protocol message. The first fixture builds a
 * small world and asks the provider for the actions at a field's pixel, with canned lists per
 * object and creature, so that the tests see its choosing, ordering and merging. Those lists must
 * be registered before the provider is asked. The second fixture passes actions to the handler and
 * collects the messages it emits through a signal.
 */
#include "TSmallWorld.h"

#include "actionhandlers/handlers/TGenericObjectGameActionProvider.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionBrowseField.h"
#include "gameactions/actions/objects/TGameActionLook.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/actions/player/TGameActionReportMapBug.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/movement/TMovementIntentTargetCoordinate.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "worldmap/TWorldMapGameActionHandler.h"
#include "worldmap/TWorldMapGameActionProvider.h"

#include <gtest/gtest.h>

#include <algorithm>

using zarno::input::IGameAction;
using zarno::worldmap::TWorldMapCoordinate;
using TActions = std::vector<std::shared_ptr<IGameAction>>;

namespace {

// The generic provider with canned lists per object and per creature; it remembers for which object and stack
// position it was asked.
class TCannedObjectActions : public zarno::input::TGenericObjectGameActionProvider
{
public:
    // The base class gets null for its last four arguments; the two overrides below answer from
    // the maps and touch none of them.
    explicit TCannedObjectActions(std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures)
        : TGenericObjectGameActionProvider(std::move(pCreatures), nullptr, nullptr, nullptr, nullptr)
    {
    }
    // Appends the canned list of this instance and leaves earlier entries in Actions alone. An
    // instance without a list adds nothing, and the two flags are ignored.
    void addObjectActions(TActions& Actions, const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance,
        const std::shared_ptr<zarno::input::IGameActionContext>& pLocation, bool, bool) const override
    {
        // A location without a stack position, or no location at all, makes the cast yield null
        // and is recorded as -1.
        const auto* pPlace
            = dynamic_cast<const zarno::input::TLocationWorldMapCoordinateWithStackPositionContext*>(pLocation.get());
        // Recorded before the lookup, so that a request for an object without a list shows up as
        // well.
        asked.emplace_back(pInstance.get(), pPlace ? pPlace->stackPosition() : -1);
        const auto Found = objects.find(pInstance.get());
        if (Found != objects.end())
            Actions.insert(Actions.end(), Found->second.begin(), Found->second.end());
    }
    // Works like the object lookup, but goes by creature id and does not record the request.
    void addCreatureActions(TActions& Actions, qint32 CreatureId) const override
    {
        const auto Found = creatures.find(CreatureId);
        if (Found != creatures.end())
            Actions.insert(Actions.end(), Found->second.begin(), Found->second.end());
    }

    // The keys are bare addresses and own nothing, so an instance must live as long as its entry
    // is in use.
    std::map<const zarno::appearances::TAppearanceInstance*, TActions> objects;
    // The id 0 means that no creature is under the pointer. It has a list from the start, so such
    // a point yields the CreatureEntry action.
    std::map<qint32, TActions> creatures { { 0,
        { std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_CreatureEntry) } } };
    // Mutable because addObjectActions is const and still has to record its requests.
    mutable std::vector<std::pair<const zarno::appearances::TAppearanceInstance*, int>> asked;
};

// Each call makes a new object, so two actions of the same type can still be told apart by
// pointer.
std::shared_ptr<IGameAction> simple(int Type)
{
    return std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type);
}

std::shared_ptr<IGameAction> smart(const std::shared_ptr<IGameAction>& pWrapped)
{
    return std::make_shared<zarno::input::TGameActionSmartClick>(pWrapped);
}

std::vector<int> typesOf(const TActions& Actions)
{
    std::vector<int> Types;
    for (const auto& pAction : Actions)
        Types.push_back(pAction->type());
    return Types;
}

// Gives null for anything but a smart click. The result can go straight into walkTarget, which
// accepts null.
std::shared_ptr<IGameAction> wrappedBy(const std::shared_ptr<IGameAction>& pAction)
{
    const auto* pSmart = dynamic_cast<const zarno::input::TGameActionSmartClick*>(pAction.get());
    return pSmart ? pSmart->defaultAction() : nullptr;
}

// The field a walk goes to, or (-1, -1, -1) for anything but a walk to a field.
TWorldMapCoordinate walkTarget(const std::shared_ptr<IGameAction>& pAction)
{
    // Both casts accept null, so a null action, an action of another type and a walk with another
    // kind of target all end in the same fallback.
    const auto* pWalk = dynamic_cast<const zarno::input::TGameActionPlayerMovementIntent*>(pAction.get());
    const auto* pTarget
        = pWalk ? dynamic_cast<const zarno::input::TMovementIntentTargetCoordinate*>(pWalk->intent().get()) : nullptr;
    return pTarget ? pTarget->target() : TWorldMapCoordinate(-1, -1, -1);
}

std::vector<std::shared_ptr<IGameAction>> smartClicksOf(const TActions& Actions)
{
    std::vector<std::shared_ptr<IGameAction>> Found;
    std::copy_if(Actions.begin(), Actions.end(), std::back_inserter(Found),
        [](const auto& pAction) { return pAction->type() == zarno::input::TGameActionSmartClick::Type; });
    return Found;
}

class WorldMapGameActions : public ::testing::Test
{
protected:
    // The pixel of a field goes through the picker, so the field that is found can be another one,
    // such as a higher floor drawn over it.
    TActions actionsAt(const TWorldMapCoordinate& Field) const
    {
        return Provider.getGameActions(testsupport::TSmallWorld::pixelOf(Field));
    }

    // The order of these members matters: pCanned takes the creatures from World, and Provider
    // takes the picker from World as well as pCanned, so each must exist before the next is built.
    testsupport::TSmallWorld World;
    std::shared_ptr<TCannedObjectActions> pCanned = std::make_shared<TCannedObjectActions>(World.pCreatures);
    zarno::worldmap::TWorldMapGameActionProvider Provider { World.pPicker, pCanned };
    // A place on floor 7, not a creature; the tests put ground, items and creatures there.
    const TWorldMapCoordinate Player { 1000, 1000, 7 };
};

TEST_F(WorldMapGameActions, APointOverNoLookableFieldGivesOnlyTheCreatureActionsForNobody)
{
    // No ground was added, so there is no walk and no field entry, and the list of id 0 is all
    // that remains.
    EXPECT_EQ(actionsAt(Player), pCanned->creatures[0]);
}

TEST_F(WorldMapGameActions, ADarkFieldOffersAWalkAndTellsThatNothingIsSeen)
{
    const auto pGround = World.ground(Player);
    // The ground has actions of its own, and neither may show up below: at lightness 0 the lists
    // of the objects are left out.
    pCanned->objects[pGround.get()]
        = { simple(zarno::input::GAMEACTION_Look), simple(zarno::input::GAMEACTION_BrowseField) };
    World.pRenderProvider->lightness[Player] = 0;

    const TActions Actions = actionsAt(Player);
    // This has to stop the test on a mismatch, because the lines below index up to Actions[3].
    ASSERT_EQ(typesOf(Actions),
        (std::vector<int> { zarno::input::GAMEACTION_PlayerMovementIntent,
            zarno::input::GAMEACTION_AddMapWindowTextMessage, zarno::input::GAMEACTION_SmartClick,
            zarno::input::GAMEACTION_CreatureEntry }));
    EXPECT_EQ(walkTarget(Actions[0]), Player);
    const auto* pText = dynamic_cast<const zarno::input::TGameActionAddTextMessage*>(Actions[1].get());
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->text(), QString("you_see_nothing"));
    EXPECT_EQ(pText->color(), QColor(Qt::green));
    // Compared by pointer: the smart click wraps the very message offered at index 1, not a second
    // one with the same text.
    EXPECT_EQ(wrappedBy(Actions[2]), Actions[1]);
    EXPECT_EQ(Actions[3], pCanned->creatures[0].front());
}

TEST_F(WorldMapGameActions, ALitFieldListsWalkFieldEntriesThenTheObjectListsInTheirOrder)
{
    World.ground(Player);
    const auto pBarrel = World.item(Player);
    // One object is look, use, move and multi-use object at once; each list takes its own types from it.
    pCanned->objects[pBarrel.get()] = { simple(zarno::input::GAMEACTION_RemoveFromBlackWhitelist),
        simple(zarno::input::GAMEACTION_TargetSelected), simple(zarno::input::GAMEACTION_MoveObject),
        simple(zarno::input::GAMEACTION_UseWith), simple(zarno::input::GAMEACTION_Look) };

    const TActions Actions = actionsAt(Player);
    // The barrel's list runs from RemoveFromBlackWhitelist to Look, the reverse of the order
    // expected here, so the order must come from the provider. BrowseField, ReportMapBug and
    // ContextMenu are in no canned list, and CreatureEntry comes from the list of id 0.
    EXPECT_EQ(typesOf(Actions),
        (std::vector<int> { zarno::input::GAMEACTION_PlayerMovementIntent, zarno::input::GAMEACTION_BrowseField,
            zarno::input::GAMEACTION_ReportMapBug, zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_Look,
            zarno::input::GAMEACTION_UseWith, zarno::input::GAMEACTION_MoveObject,
            zarno::input::GAMEACTION_TargetSelected, zarno::input::GAMEACTION_CreatureEntry,
            zarno::input::GAMEACTION_RemoveFromBlackWhitelist }));
    EXPECT_EQ(walkTarget(Actions[0]), Player);
    const auto* pBrowse = dynamic_cast<const zarno::input::TGameActionBrowseField*>(Actions[1].get());
    ASSERT_NE(pBrowse, nullptr);
    const auto* pPlace
        = dynamic_cast<const zarno::input::TLocationWorldMapCoordinateContext*>(pBrowse->locationContext().get());
    ASSERT_NE(pPlace, nullptr);
    EXPECT_EQ(pPlace->coordinate(), Player);
    const auto* pReport = dynamic_cast<const zarno::input::TGameActionReportMapBug*>(Actions[2].get());
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->coordinate(), Player);
}

TEST_F(WorldMapGameActions, OnlyTheFirstActionOfATypeIsTaken)
{
    World.ground(Player);
    const auto pBarrel = World.item(Player);
    const auto pFirstLook = simple(zarno::input::GAMEACTION_Look);
    pCanned->objects[pBarrel.get()] = { pFirstLook, simple(zarno::input::GAMEACTION_Look) };

    const TActions Actions = actionsAt(Player);
    // The first count shows which of the two looks survived, the second that no other is left.
    // Counting types alone would also pass if the later one had been taken.
    EXPECT_EQ(std::count(Actions.begin(), Actions.end(), pFirstLook), 1);
    EXPECT_EQ(std::count_if(Actions.begin(), Actions.end(),
                  [](const auto& p) { return p->type() == zarno::input::GAMEACTION_Look; }),
        1);
}

TEST_F(WorldMapGameActions, AFieldOnAnotherFloorIsReachedByAWalkOnThePlayersFloor)
{
    World.ground(Player);
    // A field one floor up and one further in both x and y is drawn at the same pixel: floor 7 - 1
    // = 6 goes with 1000 + 1 = 1001. The pixel of Player therefore hits this roof.
    const TWorldMapCoordinate Roof { 1001, 1001, 6 };
    const auto pRoof = World.ground(Roof);
    pCanned->objects[pRoof.get()]
        = { simple(zarno::input::GAMEACTION_Look), smart(simple(zarno::input::GAMEACTION_Look)) };

    const TActions Actions = actionsAt(Player);
    const auto Smart = smartClicksOf(Actions);
    ASSERT_EQ(Smart.size(), 1U);
    // The roof's own smart click was a look. In its place comes a walk to floor 7, although the
    // picked field is on floor 6.
    EXPECT_EQ(walkTarget(wrappedBy(Smart.front())), Player);
    // The roof's own entries are still offered.
    EXPECT_NE(std::find(Actions.begin(), Actions.end(), pCanned->objects[pRoof.get()].front()), Actions.end());
}

TEST_F(WorldMapGameActions, AHirelingOnTheFieldIsTheUseTarget)
{
    World.ground(Player);
    const auto pHireling = World.creature(40, Player, zarno::creatures::TCreature::CREATURE_TYPE_NPC);
    pHireling->setNpcSpeechFlag(7);
    const auto pPlaceholder = pHireling->getPlaceholderInstance();
    const auto pUse = simple(zarno::input::GAMEACTION_Use);
    // Registered under the placeholder as an object, not under creature id 40, so it reaches the
    // result only if the provider treats the hireling as an object.
    pCanned->objects[pPlaceholder.get()] = { pUse };

    const TActions Actions = actionsAt(Player);
    // Read from the field instead of written down; it has to match the stack position in the
    // location that the provider passed on.
    const int Position = World.pStorage->field(Player)->stackPositionOf(pPlaceholder);
    const std::pair<const zarno::appearances::TAppearanceInstance*, int> Expected(pPlaceholder.get(), Position);
    EXPECT_NE(std::find(pCanned->asked.begin(), pCanned->asked.end(), Expected), pCanned->asked.end());
    EXPECT_NE(std::find(Actions.begin(), Actions.end(), pUse), Actions.end());
}

TEST_F(WorldMapGameActions, ACorpseThatIsTheUseTargetIsNotLootedTwice)
{
    World.ground(Player);
    const auto pCorpse = World.item(Player, [](auto& Type) {
        Type.corpse = true;
        Type.container = true;
    });
    pCanned->objects[pCorpse.get()] = { simple(zarno::input::GAMEACTION_QuickLoot) };

    const TActions Actions = actionsAt(Player);
    // The corpse is the use target and also something to loot. Its one action has to appear
    // exactly once, so a repeat fails here and so does a loss.
    EXPECT_EQ(std::count_if(Actions.begin(), Actions.end(),
                  [](const auto& p) { return p->type() == zarno::input::GAMEACTION_QuickLoot; }),
        1);
}

TEST_F(WorldMapGameActions, NoSmartClickIsLeftButTheChosenOne)
{
    World.ground(Player);
    const auto pBarrel = World.item(Player);
    pCanned->objects[pBarrel.get()]
        = { simple(zarno::input::GAMEACTION_Look), smart(simple(zarno::input::GAMEACTION_Look)),
              simple(zarno::input::GAMEACTION_Use), smart(simple(zarno::input::GAMEACTION_Use)) };
    World.creature(50, Player);
    const auto pAttack
        = smart(std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 50));
    pCanned->creatures[50]
        = { std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 50), pAttack };

    // Three smart clicks compete: look and use from the barrel, attack from creature 50. Comparing
    // the whole list of pointers checks both that one is left and that it is the attack made
    // above.
    const TActions Actions = actionsAt(Player);
    // The creature under the pointer decides first.
    EXPECT_EQ(smartClicksOf(Actions), (TActions { pAttack }));
}

TEST_F(WorldMapGameActions, LookingAtAnObjectWithoutDefaultActionBecomesAWalkOntoAFreeField)
{
    // The wrapped look turns into a walk if the field is free and the object has no default action
    // or the value 4. A blocked field, or the value 2, keeps the look.
    const struct
    {
        const char* name;
        bool blocked;
        qint32 defaultAction;
        bool walks;
    } Cases[] = {
        { "free field, no default action", false, 0, true },
        { "free field, autowalk highlight", false, 4, true },
        { "blocked field", true, 0, false },
        { "object that is used", false, 2, false },
    };
    for (const auto& Case : Cases) {
        // Each case gets a world of its own, because the items of earlier cases would otherwise
        // pile up on the same field.
        testsupport::TSmallWorld Small;
        auto pObjects = std::make_shared<TCannedObjectActions>(Small.pCreatures);
        const zarno::worldmap::TWorldMapGameActionProvider Tested(Small.pPicker, pObjects);
        Small.ground(Player);
        const auto pThing = Small.item(Player, [&Case](auto& Type) {
            Type.unpass = Case.blocked;
            // In the table 0 means that the type has no default action at all, so the flag is
            // derived from the value.
            Type.hasDefaultAction = Case.defaultAction != 0;
            Type.defaultAction = Case.defaultAction;
        });
        pObjects->objects[pThing.get()] = { smart(simple(zarno::input::GAMEACTION_Look)) };

        const auto Smart = smartClicksOf(Tested.getGameActions(testsupport::TSmallWorld::pixelOf(Player)));
        // Calling front() on an empty list would be undefined, so a failure ends the test here and
        // the remaining cases do not run.
        ASSERT_EQ(Smart.size(), 1U) << Case.name;
        // Exactly one of these two outcomes fits a row: the walk to Player and no look, or the
        // look and no walk to Player.
        EXPECT_EQ(walkTarget(wrappedBy(Smart.front())) == Player, Case.walks) << Case.name;
        EXPECT_EQ(wrappedBy(Smart.front())->type() == zarno::input::GAMEACTION_Look, !Case.walks) << Case.name;
    }
}

TEST_F(WorldMapGameActions, ClickingTheOwnCharacterLooksAtItUnlessSomethingUnderItOffersMore)
{
    // Both rows offer the same look at creature 7 and differ in the smart click of the ground
    // under it. A walk there does not displace the look, but a use does.
    const struct
    {
        const char* name;
        bool objectOffersUse;
        int expectedWrappedType;
    } Cases[] = {
        { "only a walk onto the field under it", false, 10 },
        { "an object to use under it", true, 3 },
    };
    for (const auto& Case : Cases) {
        testsupport::TSmallWorld Small;
        auto pObjects = std::make_shared<TCannedObjectActions>(Small.pCreatures);
        const zarno::worldmap::TWorldMapGameActionProvider Tested(Small.pPicker, pObjects);
        const auto pGround = Small.ground(Player);
        const auto pSelf = Small.creature(7, Player, zarno::creatures::TCreature::CREATURE_TYPE_PLAYER);
        // The mark makes creature 7 the own character, for which the creature under the pointer
        // does not simply decide first.
        pSelf->markAsPlayer();
        pObjects->creatures[7] = { smart(
            std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_LookAtCreature, 7)) };
        pObjects->objects[pGround.get()]
            = { smart(Case.objectOffersUse ? simple(zarno::input::GAMEACTION_Use)
                                           : zarno::input::makeMovementIntentToCoordinate(Player, 1)) };

        const auto Smart = smartClicksOf(Tested.getGameActions(testsupport::TSmallWorld::pixelOf(Player)));
        ASSERT_EQ(Smart.size(), 1U) << Case.name;
        // The table holds bare numbers, so a change to the action type values has to be carried
        // over to it.
        EXPECT_EQ(wrappedBy(Smart.front())->type(), Case.expectedWrappedType) << Case.name;
    }
}

TEST_F(WorldMapGameActions, TheHighlightNamesTheObjectTheActionWouldTouch)
{
    const auto pGround = World.ground(Player);
    const auto pBarrel = World.item(Player);
    World.ground({ 1001, 1000, 7 });
    // The creature stands beside the barrel's field, so the attack row passes only if the object
    // is found through the creature id.
    const auto pCreature = World.creature(60, { 1001, 1000, 7 });
    const TWorldMapCoordinate Nowhere(0, 0, 0);
    const auto at = [](const TWorldMapCoordinate& Field, int Position) {
        return std::make_shared<zarno::input::TLocationWorldMapCoordinateWithStackPositionContext>(Field, Position);
    };
    const auto use = [](const std::shared_ptr<zarno::input::IGameActionContext>& pPlace) {
        return std::make_shared<zarno::input::TGameActionUse>(pPlace, nullptr);
    };
    const int BarrelPosition = World.pStorage->field(Player)->stackPositionOf(pBarrel);
    // Results are compared by address. A use needs a position its field really has, so position 9
    // and the coordinate 0, 0, 0 both give null. A smart click is judged by the action it wraps. A
    // look at position 0 still gives the barrel. A creature action goes by id: 60 gives that
    // creature's placeholder, the unknown 61 gives null.
    const struct
    {
        const char* name;
        std::shared_ptr<IGameAction> action;
        const zarno::appearances::TAppearanceInstance* expected;
    } Cases[] = {
        { "use of the barrel", use(at(Player, BarrelPosition)), pBarrel.get() },
        { "use at a stack position the field no longer has", use(at(Player, 9)), nullptr },
        { "use at no coordinate", use(at(Nowhere, 0)), nullptr },
        { "smart click wrapping the use", smart(use(at(Player, BarrelPosition))), pBarrel.get() },
        { "look ignores the stack position", std::make_shared<zarno::input::TGameActionLook>(at(Player, 0), nullptr),
            pBarrel.get() },
        { "attack", std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 60),
            pCreature->getPlaceholderInstance().get() },
        { "attack on an unknown creature",
            std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 61), nullptr },
        { "walk onto a field without autowalk highlight", zarno::input::makeMovementIntentToCoordinate(Player, 1),
            nullptr },
        { "an action of another type", simple(zarno::input::GAMEACTION_BrowseField), nullptr },
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Provider.highlightObjectForGameAction(Case.action, *World.pStorage), Case.expected) << Case.name;
    (void)pGround;
}

TEST_F(WorldMapGameActions, AWalkHighlightsAnObjectThatAsksForIt)
{
    World.ground(Player);
    // The default action 4 is what sets this door apart from the barrel in the test before, where
    // the same walk highlights nothing.
    const auto pDoor = World.item(Player, [](auto& Type) {
        Type.hasDefaultAction = true;
        Type.defaultAction = 4;
    });
    EXPECT_EQ(
        Provider.highlightObjectForGameAction(zarno::input::makeMovementIntentToCoordinate(Player, 1), *World.pStorage),
        pDoor.get());
}

class WorldMapGameActionHandler : public ::testing::Test
{
protected:
    // Qt calls a lambda connected without a receiver object directly from the emitting call, so
    // Sent is filled by the time handleGameAction returns and no event loop is needed.
    WorldMapGameActionHandler()
    {
        QObject::connect(&Handler, &zarno::worldmap::TWorldMapGameActionHandler::sendMoveObject,
            [this](const zarno::protobuf::protocol::GameclientMessageMoveObject& Message) { Sent.push_back(Message); });
    }

    // Builds a move of amount 25 and type 3031 from the field 1000, 1000, 7; tests vary only the
    // stack position and the destination. The destination is set in a second step and may be null.
    static std::shared_ptr<zarno::input::TGameActionMoveObject> move(
        int FromStackPosition, std::shared_ptr<zarno::input::IGameActionContext> pDestination)
    {
        auto pMove = std::make_shared<zarno::input::TGameActionMoveObject>(
            std::make_shared<zarno::input::TLocationWorldMapCoordinateWithStackPositionContext>(
                TWorldMapCoordinate(1000, 1000, 7), FromStackPosition),
            std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(3031), 25);
        pMove->setDestinationLocationContext(std::move(pDestination));
        return pMove;
    }

    zarno::worldmap::TWorldMapGameActionHandler Handler {
        std::make_shared<zarno::protocol::TGameActionContextHelper>()
    };
    // Holds copies, because a message passed by reference need not outlive the signal.
    std::vector<zarno::protobuf::protocol::GameclientMessageMoveObject> Sent;
};

TEST_F(WorldMapGameActionHandler, ADropOnTheSameFieldSendsNothing)
{
    // The destination is the source field, given without a stack position. Where the object lies
    // in the stack makes no difference: 0, 1 and 4 all send nothing.
    for (int StackPosition : { 0, 1, 4 })
        Handler.handleGameAction(move(StackPosition,
            std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(1000, 1000, 7))));
    EXPECT_TRUE(Sent.empty());
}

TEST_F(WorldMapGameActionHandler, ADropOneFieldOnSendsOneMove)
{
    Handler.handleGameAction(move(
        2, std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(1001, 1000, 7))));
    ASSERT_EQ(Sent.size(), 1U);
    // The message combines both contexts: amount and type id, the source with its stack position
    // 2, and a destination that differs only in x, 1000 + 1 = 1001.
    const auto& Message = Sent.front();
    EXPECT_EQ(Message.amount(), 25U);
    EXPECT_EQ(Message.object().type_id(), 3031U);
    // Checked before the coordinates are read, because protobuf answers for an unset part with
    // default values instead of failing.
    ASSERT_TRUE(Message.source().has_worldmap());
    EXPECT_EQ(Message.source().worldmap().coordinate().x(), 1000U);
    EXPECT_EQ(Message.source().worldmap().stack_position(), 2U);
    ASSERT_TRUE(Message.destination().has_worldmap());
    EXPECT_EQ(Message.destination().worldmap().coordinate().x(), 1001U);
    EXPECT_EQ(Message.destination().worldmap().coordinate().y(), 1000U);
    EXPECT_EQ(Message.destination().worldmap().coordinate().z(), 7U);
}

TEST_F(WorldMapGameActionHandler, MovesElsewhereAndOtherActionsAreLeftToOtherHandlers)
{
    // Four inputs go to one handler: a move into a container, a move without a destination, a use
    // and a null action. Each must be ignored without a crash, and the check at the end covers
    // them together.
    Handler.handleGameAction(
        move(1, std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(3, 0)));
    Handler.handleGameAction(move(1, nullptr));
    Handler.handleGameAction(simple(zarno::input::GAMEACTION_Use));
    Handler.handleGameAction(nullptr);
    EXPECT_TRUE(Sent.empty());
}

} // namespace
