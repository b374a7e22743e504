/*
 * Drives the container action handler with game actions and checks which protocol messages or
 * follow-up actions it emits. TContainerActions builds the handler on shared options, container
 * storage and carried counts, and signal spies record what leaves it. A test sets up that shared
 * state, passes actions in and reads the recorded messages in the order they were sent. Stowing a
 * container can first publish a question; the same action object, marked as confirmed, is then
 * handled again and sent. One test goes through the game action router instead, to cover a failing
 * action.
 */
#include "TContainerTestWorld.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "container/TContainerGameActionHandler.h"
#include "container/TInventoryContainer.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "game/session/TGameActionRouter.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionDepotSearchRetrieve.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionOpenParentContainer.h"
#include "gameactions/actions/objects/TGameActionRequestSearchTypeInDepot.h"
#include "gameactions/actions/objects/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "gameactions/actions/objects/TGameActionStashRetrieve.h"
#include "gameactions/actions/objects/TGameActionStashStowContainerContent.h"
#include "gameactions/actions/objects/TGameActionStashStowStack.h"
#include "gameactions/actions/objects/TGameActionStashStowType.h"
#include "gameactions/actions/objects/TGameActionTryToEquip.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>

using containertest::TContainerTestWorld;
using zarno::container::TContainerGameActionHandler;
namespace handleractions = zarno::input;
namespace handlerrecords = zarno::protobuf::protocol;

namespace {

// The spies keep what the signals carry only for types registered before they are made.
[[maybe_unused]] const bool HandlerSignalTypesRegistered = [] {
    // The lambda runs during static initialisation, ahead of the tests and their spies. Without
    // the registration, value<T>() on a recorded argument would not give back what was sent.
    qRegisterMetaType<std::shared_ptr<handleractions::IGameAction>>();
    zarno::protobuf::protocol::registerProtocolMetaTypes();
    return true;
}();

// One handler with its surroundings. Members are initialised in the order they are declared, so
// the handler must follow the objects it receives and the spies must follow the handler.
struct TContainerActions
{
    TContainerActions()
    {
        // The question before stowing is switched on here, so tests that expect a direct send
        // switch it off. The body runs after the handler was built; the handler sees the option
        // and the container because it shares these objects.
        pOptions->setBoolOption(zarno::config::stashAskBeforeStowContainerContent, true);
        // Container 3 shows a plain object in slot 0 and the supply stash in slot 1.
        pStorage->addOrReplaceContainer(TContainerTestWorld::container(
            3, { TContainerTestWorld::object(100), TContainerTestWorld::object(TContainerTestWorld::SupplyStash) }));
    }

    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::container::TContainerStorage> pStorage
        = std::make_shared<zarno::container::TContainerStorage>();
    // Holds how many of each object the player carries. It starts empty, so an equip test has to
    // set a count first.
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> pInfo
        = std::make_shared<zarno::container::TObjectAppearanceInstanceInfoStorage>();
    TContainerGameActionHandler Handler { pOptions, pStorage, pInfo,
        std::make_shared<zarno::protocol::TGameActionContextHelper>(), TContainerTestWorld::appearances() };
    // Follow-up actions such as the confirmation question arrive here, while the other spies
    // record messages meant for the server.
    QSignalSpy Published { &Handler, &TContainerGameActionHandler::publishGameAction };
    QSignalSpy Moves { &Handler, &TContainerGameActionHandler::sendMoveObject };
    QSignalSpy Equips { &Handler, &TContainerGameActionHandler::sendEquipObject };
    QSignalSpy Stash { &Handler, &TContainerGameActionHandler::sendStashAction };
};

// A Slot of 255 means the container as a whole: a parent request then carries any_slot, and a
// tutorial marker lands on slot 0.
std::shared_ptr<handleractions::IGameActionContext> slotContext(quint8 ContainerId, int Slot)
{
    return std::make_shared<handleractions::TLocationContainerWithSlotGameActionContext>(ContainerId, Slot);
}

// Builds an unconfirmed move. Despite the name it serves other destinations too; whether the stash
// is the target depends on the object in the destination slot. In these tests that is slot 1 of
// container 3.
std::shared_ptr<handleractions::TGameActionMoveObject> stashMove(quint16 TypeId,
    std::shared_ptr<handleractions::IGameActionContext> pFrom, std::shared_ptr<handleractions::IGameActionContext> pTo,
    quint8 Amount = 1)
{
    auto pMove = std::make_shared<handleractions::TGameActionMoveObject>(
        std::move(pFrom), std::make_shared<handleractions::TObjectApperanceTypeGameActionContext>(TypeId), Amount);
    pMove->setDestinationLocationContext(std::move(pTo));
    return pMove;
}

// Sets the type id and leaves the liquid and tier of the identity at their defaults, so it suits
// plain objects. Objects with a liquid or a tier need the full identity, as the smart mode table
// builds it.
void setCarriedCount(zarno::container::TObjectAppearanceInstanceInfoStorage& Info, quint16 TypeId, quint16 Count)
{
    zarno::appearances::TObjectAppearanceInstanceTypeID Identity;
    Identity.typeId = TypeId;
    Info.setCount(Identity, Count);
}

} // namespace

TEST(ContainerGameActionHandler, ABackpackDroppedOnTheStashAsksFirstAndTheConfirmedMoveIsSentAtOnce)
{
    TContainerActions Actions;
    const auto pMove = stashMove(TContainerTestWorld::Backpack,
        std::make_shared<handleractions::TLocationInventoryGameActionContext>(3), slotContext(3, 1));
    // Two things together cause the question: the backpack is a container, and slot 1 of container
    // 3 holds the supply stash. Nothing may be sent yet.
    Actions.Handler.handleGameAction(pMove);
    ASSERT_EQ(Actions.Published.count(), 1);
    EXPECT_EQ(Actions.Moves.count(), 0);
    // The signal carries the base interface; the cast gives null for another kind of action, which
    // the assertion below reports before pAsk is used.
    const auto pAsk = std::dynamic_pointer_cast<handleractions::TGameActionShowConfirmMoveObjectToStashDialog>(
        Actions.Published.at(0).at(0).value<std::shared_ptr<handleractions::IGameAction>>());
    ASSERT_TRUE(pAsk);
    EXPECT_EQ(pAsk->type(), zarno::input::GAMEACTION_ShowConfirmMoveObjectToStashDialog);
    // The question has to hold the very same move object, not a copy, so that confirming it there
    // changes the action that is handled again.
    EXPECT_EQ(pAsk->pendingAction(), pMove);

    // What the dialog does on Yes.
    pMove->setConfirmed(true);
    // Options, storage and move are as before except for the confirmed flag, which alone lets the
    // move pass without a second question.
    Actions.Handler.handleGameAction(pMove);
    ASSERT_EQ(Actions.Moves.count(), 1);
    const auto Sent = Actions.Moves.at(0).at(0).value<handlerrecords::GameclientMessageMoveObject>();
    // The source keeps its inventory position 3, and the destination becomes container 3, slot 1.
    // Both use the number 3, so the checks also name the kind of position.
    EXPECT_EQ(Sent.source().inventory().inventory_position(), 3);
    EXPECT_EQ(Sent.destination().container().container_id(), 3U);
    EXPECT_EQ(Sent.destination().container().slot(), 1U);
    EXPECT_EQ(Sent.object().type_id(), quint32(TContainerTestWorld::Backpack));
    EXPECT_EQ(Sent.amount(), 1U);
}

TEST(ContainerGameActionHandler, MovesThatNeedNoQuestionAreSentAtOnceAndNoMovesAreDropped)
{
    struct TRow
    {
        const char* Name;
        bool AskOption;
        std::shared_ptr<handleractions::TGameActionMoveObject> pMove;
        // 0 means that the move is dropped without a message.
        int ExpectedMoves;
    };
    const auto pInventory
        = [](int Slot) { return std::make_shared<handleractions::TLocationInventoryGameActionContext>(Slot); };
    // Each row differs from the asking case in at least one condition. Container 3 has objects in
    // slots 0 and 1 only, so the move to slot 2 covers an empty destination. Type 9999 is unknown
    // to the catalogue, so it does not count as a container and goes to the stash without a
    // question.
    const std::vector<TRow> Rows {
        { "a backpack on the stash with the option off", false,
            stashMove(TContainerTestWorld::Backpack, pInventory(3), slotContext(3, 1)), 1 },
        { "a plain object on the stash", true, stashMove(100, pInventory(3), slotContext(3, 1)), 1 },
        { "a backpack onto a slot that is no stash", true,
            stashMove(TContainerTestWorld::Backpack, pInventory(3), slotContext(3, 0)), 1 },
        { "onto the container slot it comes from", true, stashMove(100, slotContext(3, 0), slotContext(3, 0)), 0 },
        { "between two container slots", true, stashMove(100, slotContext(3, 0), slotContext(3, 2)), 1 },
        { "within one inventory slot", true, stashMove(100, pInventory(6), pInventory(6)), 0 },
        { "between two inventory slots", true, stashMove(100, pInventory(6), pInventory(5)), 1 },
        { "to a map field, which is not this handler's", true,
            stashMove(100, pInventory(6),
                std::make_shared<handleractions::TLocationWorldMapCoordinateContext>(
                    zarno::worldmap::TWorldMapCoordinate(1, 2, 7))),
            0 },
        { "an object the catalogue does not know onto the stash", true,
            stashMove(9999, slotContext(3, 0), slotContext(3, 1)), 1 },
    };
    for (const auto& Row : Rows) {
        // Every row gets its own handler and spies, so counts start at 0 and the option of one row
        // does not reach the next.
        TContainerActions Actions;
        Actions.pOptions->setBoolOption(zarno::config::stashAskBeforeStowContainerContent, Row.AskOption);
        Actions.Handler.handleGameAction(Row.pMove);
        EXPECT_EQ(Actions.Moves.count(), Row.ExpectedMoves) << Row.Name;
        // Holds for the dropped moves as well: they vanish without a follow-up action.
        EXPECT_EQ(Actions.Published.count(), 0) << Row.Name;
    }
}

TEST(ContainerGameActionHandler, EquipsTheCarriedIdentityAndSmartModeTheWornCounterpart)
{
    TContainerActions Actions;
    Actions.Handler.handleGameAction(
        std::make_shared<handleractions::TGameActionTryToEquip>(TContainerTestWorld::Ring));
    EXPECT_EQ(Actions.Equips.count(), 0) << "a ring carried 0 times";

    // The ring in use is worn; smart mode equips the counterpart, which the player carries.
    Actions.pStorage->inventory()->setObject(9, TContainerTestWorld::object(TContainerTestWorld::RingInUse));
    setCarriedCount(*Actions.pInfo, TContainerTestWorld::RingInUse, 1);
    setCarriedCount(*Actions.pInfo, TContainerTestWorld::Ring, 2);
    Actions.Handler.handleGameAction(
        std::make_shared<handleractions::TGameActionTryToEquip>(TContainerTestWorld::Ring, std::nullopt, true));
    // The request names the plain ring, but the message has to name the ring in use.
    ASSERT_EQ(Actions.Equips.count(), 1);
    EXPECT_EQ(Actions.Equips.at(0).at(0).value<handlerrecords::GameclientMessageEquipObject>().object().type_id(),
        quint32(TContainerTestWorld::RingInUse));

    // Same storage and same counts as before; just the smart mode argument is left out, so the
    // requested type is kept.
    Actions.Handler.handleGameAction(
        std::make_shared<handleractions::TGameActionTryToEquip>(TContainerTestWorld::Ring));
    ASSERT_EQ(Actions.Equips.count(), 2);
    const auto Plain = Actions.Equips.at(1).at(0).value<handlerrecords::GameclientMessageEquipObject>();
    EXPECT_EQ(Plain.object().type_id(), quint32(TContainerTestWorld::Ring)) << "without smart mode";
    // The subtype is present even though its value is 0. The protocol record tells a field that is
    // set to 0 from one that is not set.
    EXPECT_TRUE(Plain.object().has_subtype());
    EXPECT_EQ(Plain.object().subtype(), 0U);
}

TEST(ContainerGameActionHandler, SmartModeGivesTheCounterpartTheLiquidOrTheTierByItsOwnKind)
{
    using World = TContainerTestWorld;
    // Detail is the liquid or tier of the requested object. The two counterpart fields complete
    // the identity under which the other object is counted as carried.
    struct TRow
    {
        const char* Name;
        quint16 TypeId;
        quint8 Detail;
        quint16 CounterpartId;
        quint8 CounterpartLiquid;
        quint8 CounterpartTier;
    };
    // The detail survives only when both objects are of the same kind: liquid 7 stays 7 and tier 3
    // stays 3. Between different kinds it is lost, since a liquid of 5 must not turn into a tier
    // of 5, so the first two rows expect 0.
    const TRow Rows[] = {
        { "a liquid turning into a tiered object", World::LiquidFlask, 5, World::TieredFlaskInUse, 0, 0 },
        { "a tiered object turning into a liquid", World::TieredCharm, 2, World::LiquidCharmInUse, 0, 0 },
        { "a liquid turning into a liquid", World::LiquidVial, 7, World::LiquidVialInUse, 7, 0 },
        { "a tiered object turning into a tiered object", World::TieredAmulet, 3, World::TieredAmuletInUse, 0, 3 },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        // Only the counterpart is carried, so smart mode chooses it.
        TContainerActions Actions;
        zarno::appearances::TObjectAppearanceInstanceTypeID Counterpart;
        Counterpart.typeId = Row.CounterpartId;
        Counterpart.liquidType = Row.CounterpartLiquid;
        Counterpart.upgradeTier = Row.CounterpartTier;
        // The count belongs to this exact combination of type, liquid and tier. A counterpart
        // looked up with the wrong detail would be a different identity.
        Actions.pInfo->setCount(Counterpart, 1);
        Actions.Handler.handleGameAction(
            std::make_shared<handleractions::TGameActionTryToEquip>(Row.TypeId, Row.Detail, true));
        ASSERT_EQ(Actions.Equips.count(), 1);
        const auto Sent = Actions.Equips.at(0).at(0).value<handlerrecords::GameclientMessageEquipObject>();
        EXPECT_EQ(Sent.object().type_id(), quint32(Row.CounterpartId));
        // The message has one subtype field for liquid and tier alike. At most one of the two is
        // non-zero in a row, so the larger is the expected value: 7 for the vial, 3 for the
        // amulet, 0 for the others.
        EXPECT_EQ(Sent.object().subtype(), quint32(std::max(Row.CounterpartLiquid, Row.CounterpartTier)));
    }
}

TEST(ContainerGameActionHandler, StowActionsSendTheirStashActionOnlyFromSlotsAndDepotEntries)
{
    TContainerActions Actions;
    // With the question switched on, the container content action further down would be held back
    // and the count of three would not be reached.
    Actions.pOptions->setBoolOption(zarno::config::stashAskBeforeStowContainerContent, false);
    const auto pObject = std::make_shared<handleractions::TObjectApperanceTypeGameActionContext>(quint16(100));
    const auto pField = std::make_shared<handleractions::TLocationWorldMapCoordinateContext>(
        zarno::worldmap::TWorldMapCoordinate(1, 2, 7));
    // A map field is no position to stow from, so both actions have to end without a message.
    Actions.Handler.handleGameAction(std::make_shared<handleractions::TGameActionStashStowType>(pField, pObject));
    Actions.Handler.handleGameAction(std::make_shared<handleractions::TGameActionStashStowStack>(pField, pObject, 4));
    EXPECT_EQ(Actions.Stash.count(), 0) << "a map field";

    Actions.Handler.handleGameAction(
        std::make_shared<handleractions::TGameActionStashStowType>(slotContext(3, 0), pObject));
    Actions.Handler.handleGameAction(
        std::make_shared<handleractions::TGameActionStashStowStack>(slotContext(3, 0), pObject, 4));
    // The third source is an entry of the depot search inbox, not a container slot; its index 2
    // has to reappear in the position of the message.
    Actions.Handler.handleGameAction(std::make_shared<handleractions::TGameActionStashStowContainerContent>(
        std::make_shared<handleractions::TLocationDepotSearchInboxItemGameActionContext>(2), pObject));
    // The spy keeps the order of the calls: type first, then stack, then container content. The
    // two refused actions left no entry.
    ASSERT_EQ(Actions.Stash.count(), 3);
    const auto Type = Actions.Stash.at(0).at(0).value<handlerrecords::GameclientMessageStashAction>();
    EXPECT_EQ(Type.action(), handlerrecords::STASH_ACTION_STOWALLOFTYPE);
    EXPECT_EQ(Type.position().container().slot(), 0U);
    EXPECT_EQ(Type.object().type_id(), 100U);
    const auto Stack = Actions.Stash.at(1).at(0).value<handlerrecords::GameclientMessageStashAction>();
    EXPECT_EQ(Stack.action(), handlerrecords::STASH_ACTION_STOW);
    // The amount 4 belongs to the stack action alone; the other two actions take none.
    EXPECT_EQ(Stack.amount(), 4U);
    const auto Content = Actions.Stash.at(2).at(0).value<handlerrecords::GameclientMessageStashAction>();
    EXPECT_EQ(Content.action(), handlerrecords::STASH_ACTION_STOWCONTAINERCONTENT);
    EXPECT_EQ(Content.position().depot_search_inbox().index(), 2U);
}

TEST(ContainerGameActionHandler, StowingAContainersContentAsksUntilConfirmed)
{
    TContainerActions Actions;
    const auto pStow = std::make_shared<handleractions::TGameActionStashStowContainerContent>(slotContext(3, 0),
        std::make_shared<handleractions::TObjectApperanceTypeGameActionContext>(
            quint16(TContainerTestWorld::Backpack)));
    // The option is still on from the constructor, so the first attempt publishes one action and
    // sends nothing.
    Actions.Handler.handleGameAction(pStow);
    EXPECT_EQ(Actions.Stash.count(), 0);
    ASSERT_EQ(Actions.Published.count(), 1);
    pStow->setConfirmed(true);
    // The same object is handled again, now confirmed, and goes out as a stash action.
    Actions.Handler.handleGameAction(pStow);
    EXPECT_EQ(Actions.Stash.count(), 1);
}

TEST(ContainerGameActionHandler, ARetrieveFromAnUnknownSourceIsLoggedByTheRouterAndTheNextActionGoesThrough)
{
    TContainerActions Actions;
    // Declared after Actions and therefore destroyed before it, so the handler that the router was
    // given outlives the router.
    zarno::game::TGameActionRouter Router;
    Router.registerGameActionHandler(&Actions.Handler);
    // Has to exist before the action is published, or the message would be logged without being
    // captured.
    testsupport::TLogCapture Log;

    // The action goes through the router because its reaction to a failing handler is under test.
    // The last argument is the source, and 2 cannot be converted. Delivery is direct: the checks
    // below run right after the emit.
    Q_EMIT Router.getInternalRouter()->publishGameActionInternal(
        std::make_shared<handleractions::TGameActionStashRetrieve>(100, 5, 2));
    EXPECT_EQ(Actions.Stash.count(), 0);
    EXPECT_TRUE(Log.contains("EStashRetrieveSource 2 couldn't be converted"))
        << Log.messages().join('\n').toStdString();

    // The same request with source 1, which stands for the depot search. Its arrival shows that
    // the earlier failure did not cut the handler off from the router.
    Q_EMIT Router.getInternalRouter()->publishGameActionInternal(
        std::make_shared<handleractions::TGameActionStashRetrieve>(100, 5, 1));
    ASSERT_EQ(Actions.Stash.count(), 1);
    const auto Retrieve = Actions.Stash.at(0).at(0).value<handlerrecords::GameclientMessageStashAction>();
    EXPECT_EQ(Retrieve.action(), handlerrecords::STASH_ACTION_RETRIEVE);
    EXPECT_EQ(Retrieve.amount(), 5U);
    EXPECT_EQ(Retrieve.retrieve_source(), handlerrecords::STASH_RETRIEVE_SOURCE_DEPOT_SEARCH);
    // Unlike an equip message, a retrieve of this object leaves the subtype unset instead of
    // sending 0.
    EXPECT_FALSE(Retrieve.object().has_subtype());
}

TEST(ContainerGameActionHandler, DepotSearchAndParentContainerRequests)
{
    TContainerActions Actions;
    // The shared struct does not watch these signals. The spies have to be made before the first
    // action, since they do not see earlier emissions.
    QSignalSpy Open(&Actions.Handler, &TContainerGameActionHandler::sendOpenDepotSearch);
    QSignalSpy Close(&Actions.Handler, &TContainerGameActionHandler::sendCloseDepotSearch);
    QSignalSpy SearchType(&Actions.Handler, &TContainerGameActionHandler::sendDepotSearchType);
    QSignalSpy Parent(&Actions.Handler, &TContainerGameActionHandler::sendOpenParentContainer);
    QSignalSpy Retrieve(&Actions.Handler, &TContainerGameActionHandler::sendDepotSearchRetrieve);

    Actions.Handler.handleGameAction(
        std::make_shared<handleractions::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenDepotSearch));
    Actions.Handler.handleGameAction(
        std::make_shared<handleractions::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_CloseDepotSearch));
    Actions.Handler.handleGameAction(std::make_shared<handleractions::TGameActionRequestSearchTypeInDepot>(100));
    // A tier of 0 is given explicitly here, while the request above gives none. The checks below
    // look at whether the field is present, because its value alone would not tell the two apart.
    Actions.Handler.handleGameAction(
        std::make_shared<handleractions::TGameActionRequestSearchTypeInDepot>(106, true, 0));
    // Slot 255 asks for the container as a whole, so the position has to come out with any_slot
    // set.
    Actions.Handler.handleGameAction(
        std::make_shared<handleractions::TGameActionOpenParentContainer>(slotContext(3, 255)));
    // The second argument is the tier and the last one the source; source 2 is the inbox.
    Actions.Handler.handleGameAction(
        std::make_shared<handleractions::TGameActionDepotSearchRetrieve>(106, quint16(2), 2));
    // Source 3 has no counterpart. The handler is called directly, without the router in between,
    // so the exception reaches the test.
    EXPECT_THROW(Actions.Handler.handleGameAction(
                     std::make_shared<handleractions::TGameActionDepotSearchRetrieve>(106, std::nullopt, 3)),
        std::runtime_error);

    EXPECT_EQ(Open.count(), 1);
    EXPECT_EQ(Close.count(), 1);
    ASSERT_EQ(SearchType.count(), 2);
    EXPECT_FALSE(
        SearchType.at(0).at(0).value<handlerrecords::GameclientMessageDepotSearchType>().object().has_upgrade_tier());
    EXPECT_TRUE(
        SearchType.at(1).at(0).value<handlerrecords::GameclientMessageDepotSearchType>().object().has_upgrade_tier());
    ASSERT_EQ(Parent.count(), 1);
    EXPECT_TRUE(Parent.at(0)
                    .at(0)
                    .value<handlerrecords::GameclientMessageOpenParentContainer>()
                    .position()
                    .container()
                    .any_slot());
    // One message for two requests: the one that threw sent nothing.
    ASSERT_EQ(Retrieve.count(), 1);
    const auto Sent = Retrieve.at(0).at(0).value<handlerrecords::GameclientMessageDepotSearchRetrieve>();
    EXPECT_EQ(Sent.source(), handlerrecords::DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX);
    EXPECT_EQ(Sent.object().upgrade_tier(), 2U);
}

TEST(ContainerGameActionHandler, TutorialMarkersLandOnInventoryAndContainerSlotsAndAreClearedTogether)
{
    TContainerActions Actions;
    // The three markers have different numbers, 4, 7 and 9, so a marker that lands in the wrong
    // place shows up in the checks.
    Actions.Handler.handleGameAction(std::make_shared<handleractions::TGameActionAddGUITutorialMarker>(
        std::make_shared<handleractions::TLocationInventoryGameActionContext>(6), nullptr, 4));
    Actions.Handler.handleGameAction(
        std::make_shared<handleractions::TGameActionAddGUITutorialMarker>(slotContext(3, 255), nullptr, 7));
    // A map field belongs to neither inventory nor container, so this marker must leave the other
    // two untouched.
    Actions.Handler.handleGameAction(std::make_shared<handleractions::TGameActionAddGUITutorialMarker>(
        std::make_shared<handleractions::TLocationWorldMapCoordinateContext>(
            zarno::worldmap::TWorldMapCoordinate(1, 2, 7)),
        nullptr, 9));
    EXPECT_EQ(Actions.pStorage->inventory()->tutorialMarker(6), 4);
    EXPECT_EQ(Actions.pStorage->container(3)->tutorialMarker(0), 7) << "the whole container marks slot 0";

    // One action without a position clears the inventory and the open container; 0 is the value of
    // a slot without a marker.
    Actions.Handler.handleGameAction(std::make_shared<handleractions::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(Actions.pStorage->inventory()->tutorialMarker(6), 0);
    EXPECT_EQ(Actions.pStorage->container(3)->tutorialMarker(0), 0);
}
