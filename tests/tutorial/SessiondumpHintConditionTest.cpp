/*
 * Tests how a CONDITION hint in JSON becomes an action the player is expected to perform, together
 * with the marker and text actions that point the player to it. The helpers build the JSON, send
 * it through the hint factory and build performed actions to compare with the expected one. A
 * condition starts in state 0, moves to 1 when its actions are taken and to 2 when a matching
 * action is checked, and is finished once the marker removal has been taken as well. Marker
 * numbers come from a counter shared by the whole run, so tests compare them with one another and
 * not with fixed values.
 */
#include "gameactions/EGameActionType.h"
#include "tutorial/TSessiondumpHintCondition.h"

#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionAddHintAtTutorialMarker.h"
#include "gameactions/actions/client/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionOpenInNewWindow.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "chat/TGameActionSendChatMessageToNpc.h"
#include "gameactions/actions/chat/TGameActionStartTalkingToNPC.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/contexts/TLocationActionButtonGameActionContext.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationNPCChatKeywordGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/movement/TMovementIntentTargetCoordinate.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"
#include "gameactions/tutorial/TutorialMarkerIDCounter.h"
#include "tutorial/SessiondumpHintFactory.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <stdexcept>

using zarno::tutorial::TSessiondumpHintCondition;
using ActionPointer = std::shared_ptr<zarno::input::IGameAction>;
using ContextPointer = std::shared_ptr<zarno::input::IGameActionContext>;

namespace {

// Wraps a condition type and its data in a complete hint object. Type is pasted between quotes,
// while Data is pasted as it stands and must be JSON itself: "TALK" with {"text": "hi"} gives
// {"type": "CONDITION", "conditiontype": "TALK", "conditiondata": {"text": "hi"}}. Since the three
// keys are always present, the test for missing keys writes out its own objects.
QJsonObject conditionObject(const char* Type, const char* Data)
{
    // Starting from a QByteArray makes each + a concatenation; the bare character pointers could
    // not be added to one another.
    const QByteArray Json
        = QByteArray(R"({"type": "CONDITION", "conditiontype": ")") + Type + R"(", "conditiondata": )" + Data + "}";
    const QJsonDocument Document = QJsonDocument::fromJson(Json);
    // A slip in the pasted data is reported with the whole text. The helper still goes on, and
    // object() then returns an empty object.
    EXPECT_TRUE(Document.isObject()) << Json.constData();
    return Document.object();
}

// Reads a condition the way a replay hint is read, through the factory, with the timestamp 1200
// that the first test looks for. The cast gives null both when the factory returns nothing and
// when it returns another kind of hint. EXPECT_NE does not stop the caller, so callers assert the
// result again before using it.
std::shared_ptr<TSessiondumpHintCondition> readCondition(const char* Type, const char* Data)
{
    auto pHint = zarno::tutorial::createSessiondumpHint(conditionObject(Type, Data), 1200);
    auto pCondition = std::dynamic_pointer_cast<TSessiondumpHintCondition>(pHint);
    EXPECT_NE(pCondition, nullptr) << Type << " " << Data;
    return pCondition;
}

// Reduces the actions to their type numbers, so that one comparison covers both count and order
// and a failure prints plain integers instead of pointers.
std::vector<int> typesOf(const std::vector<ActionPointer>& Actions)
{
    std::vector<int> Types;
    for (const auto& pAction : Actions)
        Types.push_back(pAction->type());
    return Types;
}

// Gives typed access to an action. A null pointer or another class throws instead of being
// dereferenced, which fails the running test or, inside EXPECT_NO_THROW, just the current row. The
// reference points into the object held by pAction, so something must keep that action alive while
// it is used.
template <typename T> const T& as(const ActionPointer& pAction)
{
    const auto* pTyped = dynamic_cast<const T*>(pAction.get());
    if (!pTyped)
        throw std::logic_error("unexpected action class");
    return *pTyped;
}

// Does for contexts what as does for actions. Because a wrong class throws, a successful call also
// proves which kind of place or object the condition has built.
template <typename T> const T& asContext(const ContextPointer& pContext)
{
    const auto* pTyped = dynamic_cast<const T*>(pContext.get());
    if (!pTyped)
        throw std::logic_error("unexpected context class");
    return *pTyped;
}

// Builds a map field without a stack position, which is a different context class from the one
// thingOnField makes. Whether the two count as the same place depends on the action: a move's
// source and the target of a "use with" accept either, while a plain use of a bare field does not
// accept a stack position.
ContextPointer field(int X, int Y, int Z)
{
    return std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(
        zarno::worldmap::TWorldMapCoordinate(X, Y, Z));
}

// Builds a map field with a stack position, for the rows that check whether the position matters.
ContextPointer thingOnField(int X, int Y, int Z, int StackPosition)
{
    return std::make_shared<zarno::input::TLocationWorldMapCoordinateWithStackPositionContext>(
        zarno::worldmap::TWorldMapCoordinate(X, Y, Z), StackPosition);
}

// The container number is cut to 8 bits but the slot is passed on whole, so 255 reaches the
// context as the any-slot value that a condition expects.
ContextPointer containerSlot(int Container, int Slot)
{
    return std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(quint8(Container), Slot);
}

// Keeps the low 16 bits of Id; the ids passed in these tests, such as 4330, fit unchanged.
ContextPointer objectType(int Id)
{
    return std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(quint16(Id));
}

// Builds a move as if the player had completed it. The constructor takes the source, object and
// amount, so the destination has to be set afterwards, before the action is compared.
ActionPointer move(const ContextPointer& pSource, int ObjectType, int Amount, const ContextPointer& pDestination)
{
    auto pMove = std::make_shared<zarno::input::TGameActionMoveObject>(pSource, objectType(ObjectType), quint8(Amount));
    pMove->setDestinationLocationContext(pDestination);
    return pMove;
}

} // namespace

// Runs one row for each condition type through the factory and checks both halves of the result:
// the action the condition waits for and the ordered list of actions that show the hint. Texts are
// given in some rows and left out in others, so the lists also show which actions depend on them.
TEST(SessiondumpHintCondition, EachConditionTypeExpectsItsActionAndShowsItsMarkers)
{
    const struct
    {
        // Doubles as the trace label, so a failure names the condition type it belongs to.
        const char* type;
        const char* data;
        int expectedType;
        // The order counts: markers come first because the trail and text actions refer to them by
        // number.
        std::vector<int> publishTypes;
        // Each row needs its own function because the expected actions are of different classes
        // with different fields.
        std::function<void(const ActionPointer&)> checkExpected;
    } Cases[] = {
        { "AUTOWALK", R"({"coordinate": {"x": 100, "y": 200, "z": 7}, "texthint": {"text": "go"}})",
            zarno::input::GAMEACTION_PlayerMovementIntent,
            { zarno::input::GAMEACTION_AddGuiTutorialMarker, zarno::input::GAMEACTION_AddHintAtTutorialMarker },
            [](const ActionPointer& pAction) {
                const auto& Walk = as<zarno::input::TGameActionPlayerMovementIntent>(pAction);
                // Casting to a reference throws std::bad_cast when the intent is of another class,
                // and the EXPECT_NO_THROW in the loop turns that into a failure of this row.
                const auto& Intent = dynamic_cast<const zarno::input::TMovementIntentTargetCoordinate&>(*Walk.intent());
                EXPECT_EQ(Intent.target(), zarno::worldmap::TWorldMapCoordinate(100, 200, 7));
                EXPECT_TRUE(Intent.walkOntoDestination());
            } },
        // Low 16 bits of the type, low 8 of the amount; a container destination always means slot 255.
        { "MOVE",
            R"({"objecttypeid": 70000, "amount": 300, "source": {"x": 65535, "y": 3, "z": 0},
                "destination": {"x": 65535, "y": 66, "z": 3}, "texthint": {"text": "a"},
                "destinationtexthint": {"text": "b"}})",
            zarno::input::GAMEACTION_MoveObject,
            { zarno::input::GAMEACTION_AddGuiTutorialMarker, zarno::input::GAMEACTION_AddGuiTutorialMarker,
                zarno::input::GAMEACTION_AddMouseTrailHintAtTutorialMarker,
                zarno::input::GAMEACTION_AddHintAtTutorialMarker, zarno::input::GAMEACTION_AddHintAtTutorialMarker },
            [](const ActionPointer& pAction) {
                // An x of 65535 marks a place that is not on the map. With the source's y of 3 it
                // means inventory slot 3.
                const auto& Move = as<zarno::input::TGameActionMoveObject>(pAction);
                EXPECT_EQ(asContext<zarno::input::TLocationInventoryGameActionContext>(Move.sourceLocationContext())
                              .inventorySlot(),
                    3);
                // The destination's y of 66 stands for container 2, as 66 - 64 = 2, and its z of 3
                // is dropped in favour of slot 255.
                const auto& Into = asContext<zarno::input::TLocationContainerWithSlotGameActionContext>(
                    Move.destinationLocationContext());
                EXPECT_EQ(Into.containerId(), 2);
                EXPECT_EQ(Into.slot(), 255);
                // 70000 - 65536 = 4464 for the object type, and 300 - 256 = 44 for the amount
                // below.
                EXPECT_EQ(
                    asContext<zarno::input::TObjectApperanceTypeGameActionContext>(Move.objectContext()).objectTypeId(),
                    4464);
                EXPECT_EQ(Move.amount(), 44);
            } },
        { "ATTACK", R"({"creatureid": 268435461, "destinationtexthint": {"text": "b"}})",
            zarno::input::GAMEACTION_Attack,
            { zarno::input::GAMEACTION_AddGuiTutorialMarker, zarno::input::GAMEACTION_AddGuiTutorialMarker,
                zarno::input::GAMEACTION_AddHintAtTutorialMarker, zarno::input::GAMEACTION_AddHintAtTutorialMarker },
            [](const ActionPointer& pAction) {
                // The id is 2^28 + 5, so cutting it to 16 bits would leave 5 and fail here. The
                // row has no "texthint", yet two text actions are published: the empty frame on
                // the second marker and the destination text.
                EXPECT_EQ(as<zarno::input::TGameActionCreature>(pAction).creatureId(), 268435461);
            } },
        { "GREET", R"({"creatureid": 9})", zarno::input::GAMEACTION_StartTalkingToNpc,
            { zarno::input::GAMEACTION_AddGuiTutorialMarker, zarno::input::GAMEACTION_AddGuiTutorialMarker,
                zarno::input::GAMEACTION_AddHintAtTutorialMarker },
            [](const ActionPointer& pAction) {
                // With no texts given, the one text action in the list is the empty frame that a
                // creature hint puts on its second marker.
                EXPECT_EQ(as<zarno::input::TGameActionStartTalkingToNPC>(pAction).creatureId(), 9);
            } },
        { "USE", R"({"usetypeid": 3000, "coordinate": {"x": 10, "y": 20, "z": 7, "stackposition": 2},
                     "texthint": {"text": "t"}, "destinationtexthint": {"text": "never"}})",
            zarno::input::GAMEACTION_Use,
            { zarno::input::GAMEACTION_AddGuiTutorialMarker, zarno::input::GAMEACTION_AddHintAtTutorialMarker },
            [](const ActionPointer& pAction) {
                // The integer "stackposition" selects the context class that carries it. A use has
                // a single marker, so its "destinationtexthint" adds nothing to the published
                // list.
                const auto& Use = as<zarno::input::TGameActionUse>(pAction);
                EXPECT_EQ(
                    asContext<zarno::input::TLocationWorldMapCoordinateWithStackPositionContext>(Use.locationContext())
                        .stackPosition(),
                    2);
                EXPECT_EQ(
                    asContext<zarno::input::TObjectApperanceTypeGameActionContext>(Use.objectContext()).objectTypeId(),
                    3000);
            } },
        // A "stackposition" that is no integer counts as absent.
        { "OPEN_IN_NEW_WINDOW",
            R"({"usetypeid": 4320, "coordinate": {"x": 10, "y": 20, "z": 7, "stackposition": "1"}})",
            zarno::input::GAMEACTION_OpenInNewWindow, { zarno::input::GAMEACTION_AddGuiTutorialMarker },
            [](const ActionPointer& pAction) {
                const auto& Open = as<zarno::input::TGameActionOpenInNewWindow>(pAction);
                // 10 is also the context type of the USE_WITH target below, another field given
                // without a stack position.
                EXPECT_EQ(Open.locationContext()->contextType(), 10);
            } },
        { "TALK", R"({"text": "hi", "texthint": {"text": "say"}})", zarno::input::GAMEACTION_SendChatMessageToNpc,
            { zarno::input::GAMEACTION_AddGuiTutorialMarker, zarno::input::GAMEACTION_AddHintAtTutorialMarker },
            [](const ActionPointer& pAction) {
                // "text" is what the player has to say, while "texthint" is what the hint
                // displays. The data names no speaker, so the name stays empty and the level 0.
                const auto& Say = as<zarno::input::TGameActionSendChatMessageToNpc>(pAction);
                EXPECT_EQ(Say.message(), QStringLiteral("hi"));
                EXPECT_TRUE(Say.speakerName().isEmpty());
                EXPECT_EQ(Say.speakerLevel(), 0);
            } },
        // The target's text is never shown; the trail comes after the used object's text.
        { "USE_WITH",
            R"({"objecttypeid": 4330, "targettypeid": 2000, "coordinate": {"x": 65535, "y": 1, "z": 0},
                "multiusetarget": {"x": 11, "y": 21, "z": 7}, "texthint": {"text": "a"},
                "destinationtexthint": {"text": "b"}})",
            zarno::input::GAMEACTION_UseWith,
            { zarno::input::GAMEACTION_AddGuiTutorialMarker, zarno::input::GAMEACTION_AddGuiTutorialMarker,
                zarno::input::GAMEACTION_AddHintAtTutorialMarker,
                zarno::input::GAMEACTION_AddMouseTrailHintAtTutorialMarker },
            [](const ActionPointer& pAction) {
                // The used object lies in the inventory (x 65535, y 1) and the target on the map,
                // so the two context types differ. The two object ids differ as well, so swapping
                // source and target would be noticed.
                const auto& UseWith = as<zarno::input::TGameActionUseWith>(pAction);
                EXPECT_EQ(UseWith.locationContext()->contextType(), 0);
                EXPECT_EQ(UseWith.targetLocationContext()->contextType(), 10);
                EXPECT_EQ(asContext<zarno::input::TObjectApperanceTypeGameActionContext>(UseWith.objectContext())
                              .objectTypeId(),
                    4330);
                EXPECT_EQ(asContext<zarno::input::TObjectApperanceTypeGameActionContext>(UseWith.targetObjectContext())
                              .objectTypeId(),
                    2000);
            } },
        { "ACTION_BUTTON_TRIGGERED", R"({"actionbarid": 1.5, "actionbuttonid": 4, "texthint": {"text": "press"}})",
            zarno::input::GAMEACTION_ActionButtonTriggered,
            { zarno::input::GAMEACTION_AddGuiTutorialMarker, zarno::input::GAMEACTION_AddHintAtTutorialMarker },
            [](const ActionPointer& pAction) {
                const auto& Pressed = as<zarno::input::TGameActionActionButtonTriggered>(pAction);
                // The fraction 1.5 is read as 0 and not refused, unlike a "usetypeid" of 1.5 or an
                // "actionbarid" given as a string, both of which are refused further down.
                EXPECT_EQ(Pressed.actionBar(), 0);
                EXPECT_EQ(Pressed.actionButton(), 4);
            } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.type);
        const auto pCondition = readCondition(Case.type, Case.data);
        // A null condition ends the whole test here, leaving the remaining rows unchecked, because
        // the lines below dereference it.
        ASSERT_NE(pCondition, nullptr);
        EXPECT_EQ(pCondition->getHintType(), 1);
        EXPECT_EQ(pCondition->getTimestamp(), 1200);
        // State 0 means that the hint has been read but its actions have not been taken yet.
        EXPECT_EQ(pCondition->getConditionState(), 0);
        ASSERT_NE(pCondition->getConditionGameAction(), nullptr);
        EXPECT_EQ(pCondition->getConditionGameAction()->type(), Case.expectedType);
        EXPECT_EQ(typesOf(pCondition->getGameActionsToPublish()), Case.publishTypes);
        // The functions cast with as and asContext, which throw on a wrong class. Catching that
        // here fails this row alone and lets the loop carry on.
        EXPECT_NO_THROW(Case.checkExpected(pCondition->getConditionGameAction()));
    }
}

// Follows one move through its five published actions and checks that they refer to the right
// markers: a marker for each end, the trail between them, then the source text and the destination
// text.
TEST(SessiondumpHintCondition, AMoveMarksSourceAndDestinationWithFreshNumbersAndJoinsThem)
{
    const auto pCondition = readCondition("MOVE",
        R"({"objecttypeid": 3031, "amount": 1, "source": {"x": 100, "y": 100, "z": 7},
            "destination": {"x": 101, "y": 100, "z": 7}, "texthint": {"text": "drag_me"},
            "destinationtexthint": {"text": "drop_here", "border": false, "textanchor": "rightCenter"}})");
    ASSERT_NE(pCondition, nullptr);
    const auto Actions = pCondition->getGameActionsToPublish();
    // Asserted and not merely expected, because the elements 0 to 4 are accessed by index below.
    ASSERT_EQ(typesOf(Actions),
        (std::vector<int> { zarno::input::GAMEACTION_AddGuiTutorialMarker,
            zarno::input::GAMEACTION_AddGuiTutorialMarker, zarno::input::GAMEACTION_AddMouseTrailHintAtTutorialMarker,
            zarno::input::GAMEACTION_AddHintAtTutorialMarker, zarno::input::GAMEACTION_AddHintAtTutorialMarker }));

    const auto& Source = as<zarno::input::TGameActionAddGUITutorialMarker>(Actions[0]);
    const auto& Destination = as<zarno::input::TGameActionAddGUITutorialMarker>(Actions[1]);
    // Earlier tests in the same run may already have used numbers, so only their relation is
    // fixed. If the source gets 9, the destination gets 10 and the next free number is 11.
    EXPECT_GT(Source.markerID(), 0);
    EXPECT_EQ(Destination.markerID(), Source.markerID() + 1);
    EXPECT_TRUE(zarno::input::IGameActionContext::equals(Source.context(), field(100, 100, 7)));
    EXPECT_TRUE(zarno::input::IGameActionContext::equals(Destination.context(), field(101, 100, 7)));
    // The source marker names only the place; the type of the object to move is not attached to
    // it.
    EXPECT_EQ(Source.objectContext(), nullptr);
    // The run's one counter goes on from there.
    EXPECT_EQ(zarno::input::nextUniqueTutorialMarkerID(), Source.markerID() + 2);

    const auto& Trail = as<zarno::input::TGameActionAddMouseTrailHintAtTutorialMarker>(Actions[2]);
    // The trail has a direction, from the object to the place where it should be dropped.
    EXPECT_EQ(Trail.startMarkerId(), Source.markerID());
    EXPECT_EQ(Trail.endMarkerId(), Destination.markerID());
    EXPECT_EQ(Trail.trailKind(), 1);

    // Without a translation the text identifier itself is shown; border and anchor default to shown and "topLeft".
    const auto& FirstText = as<zarno::input::TGameActionAddHintAtTutorialMarker>(Actions[3]);
    EXPECT_EQ(FirstText.markerId(), Source.markerID());
    EXPECT_EQ(FirstText.text(), QStringLiteral("drag_me"));
    EXPECT_TRUE(FirstText.border());
    EXPECT_EQ(FirstText.textAnchor(), QStringLiteral("topLeft"));
    EXPECT_TRUE(FirstText.additionalText().isEmpty());
    const auto& SecondText = as<zarno::input::TGameActionAddHintAtTutorialMarker>(Actions[4]);
    // The second text belongs to the destination marker. Its own border and anchor settings apply
    // to it alone, as the first text keeps the defaults.
    EXPECT_EQ(SecondText.markerId(), Destination.markerID());
    EXPECT_FALSE(SecondText.border());
    EXPECT_EQ(SecondText.textAnchor(), QStringLiteral("rightCenter"));
}

// An attack marks one creature in two places and publishes three text actions when both texts are
// given: a frame without text for the second marker, the text for the first marker, then the text
// for the second.
TEST(SessiondumpHintCondition, AnAttackFramesTheBattleListEntryBeforeItsOwnText)
{
    const auto pCondition = readCondition(
        "ATTACK", R"({"creatureid": 5, "texthint": {"text": "on_map"}, "destinationtexthint": {"text": "in_list"}})");
    ASSERT_NE(pCondition, nullptr);
    const auto Actions = pCondition->getGameActionsToPublish();
    ASSERT_EQ(typesOf(Actions),
        (std::vector<int> { zarno::input::GAMEACTION_AddGuiTutorialMarker,
            zarno::input::GAMEACTION_AddGuiTutorialMarker, zarno::input::GAMEACTION_AddHintAtTutorialMarker,
            zarno::input::GAMEACTION_AddHintAtTutorialMarker, zarno::input::GAMEACTION_AddHintAtTutorialMarker }));
    const auto& OnMap = as<zarno::input::TGameActionAddGUITutorialMarker>(Actions[0]);
    const auto& InList = as<zarno::input::TGameActionAddGUITutorialMarker>(Actions[1]);
    EXPECT_EQ(OnMap.context()->contextType(), 3);
    EXPECT_EQ(InList.context()->contextType(), 2);
    // Both markers carry the same creature; it is the location context above that tells them
    // apart.
    EXPECT_EQ(asContext<zarno::input::TObjectCreatureGameActionContext>(OnMap.objectContext()).creatureId(), 5);
    EXPECT_EQ(asContext<zarno::input::TObjectCreatureGameActionContext>(InList.objectContext()).creatureId(), 5);

    // The frame is an ordinary text action with an empty text and its border on. It does not
    // depend on the JSON texts, as the GREET row without any texts publishes it too.
    const auto& Frame = as<zarno::input::TGameActionAddHintAtTutorialMarker>(Actions[2]);
    EXPECT_EQ(Frame.markerId(), InList.markerID());
    EXPECT_TRUE(Frame.text().isEmpty());
    EXPECT_TRUE(Frame.border());
    EXPECT_EQ(Frame.textAnchor(), QStringLiteral("topLeft"));
    // "texthint" goes to the first marker, and "destinationtexthint" to the second one.
    EXPECT_EQ(as<zarno::input::TGameActionAddHintAtTutorialMarker>(Actions[3]).markerId(), OnMap.markerID());
    const auto& ListText = as<zarno::input::TGameActionAddHintAtTutorialMarker>(Actions[4]);
    EXPECT_EQ(ListText.markerId(), InList.markerID());
    EXPECT_EQ(ListText.text(), QStringLiteral("in_list"));
}

// Covers two places that are not fields, containers or creatures: a keyword in a conversation and
// a button on an action bar.
TEST(SessiondumpHintCondition, MarkersNameThePlacesThePlayerMustAct)
{
    const auto pTalk = readCondition("TALK", R"({"text": "trade"})");
    const auto pButton = readCondition("ACTION_BUTTON_TRIGGERED", R"({"actionbarid": 2, "actionbuttonid": 7})");
    ASSERT_NE(pTalk, nullptr);
    ASSERT_NE(pButton, nullptr);
    // at(0) throws on an empty list, which fails the test, so no separate size check is needed.
    // The keyword marked is the same text the player is expected to say.
    const auto& Keyword = as<zarno::input::TGameActionAddGUITutorialMarker>(pTalk->getGameActionsToPublish().at(0));
    EXPECT_EQ(asContext<zarno::input::TLocationNPCChatKeywordGameActionContext>(Keyword.context()).keyword(),
        QStringLiteral("trade"));
    const auto& Button = as<zarno::input::TGameActionAddGUITutorialMarker>(pButton->getGameActionsToPublish().at(0));
    const auto& ButtonPlace = asContext<zarno::input::TLocationActionButtonGameActionContext>(Button.context());
    // Bar and button have different numbers, so exchanging the two keys would show.
    EXPECT_EQ(ButtonPlace.actionBar(), 2);
    EXPECT_EQ(ButtonPlace.actionButton(), 7);
}

// Walks a single condition through its whole life. Taking the actions and checking a performed
// action are the two calls that move it on, and the order in which they come matters.
TEST(SessiondumpHintCondition, ShowsOnceWaitsForTheActionThenClearsTheMarkersAndFinishes)
{
    const auto pCondition = readCondition(
        "USE", R"({"usetypeid": 3000, "coordinate": {"x": 10, "y": 20, "z": 7}, "texthint": {"text": "t"}})");
    ASSERT_NE(pCondition, nullptr);
    // Built by hand, separately from the condition's own action, so a match has to come from equal
    // contents and not from the same pointer. The wrong action differs from it in x alone.
    const ActionPointer pRightUse = std::make_shared<zarno::input::TGameActionUse>(field(10, 20, 7), objectType(3000));
    const ActionPointer pWrongUse = std::make_shared<zarno::input::TGameActionUse>(field(11, 20, 7), objectType(3000));

    // Doing the thing before the hint is shown does not count.
    pCondition->checkGameAction(pRightUse);
    EXPECT_EQ(pCondition->getConditionState(), 0);
    // Taking the list is itself the step from 0 to 1: it hands out the actions and starts the wait
    // for the player.
    const auto Shown = pCondition->takeGameActionsToPublish();
    EXPECT_EQ(typesOf(Shown),
        (std::vector<int> {
            zarno::input::GAMEACTION_AddGuiTutorialMarker, zarno::input::GAMEACTION_AddHintAtTutorialMarker }));
    EXPECT_EQ(pCondition->getConditionState(), 1);

    // Waiting holds the replay: nothing more to publish and not finished, whatever else the player does.
    pCondition->checkGameAction(pWrongUse);
    // A null action is accepted and counts as no match.
    pCondition->checkGameAction(nullptr);
    EXPECT_TRUE(pCondition->takeGameActionsToPublish().empty());
    EXPECT_FALSE(pCondition->isFinished());
    EXPECT_EQ(pCondition->getConditionState(), 1);

    // The same action that was ignored in state 0 counts now that the hint has been shown.
    pCondition->checkGameAction(pRightUse);
    EXPECT_EQ(pCondition->getConditionState(), 2);
    // A match is not the end yet. The hint would be left on screen if the replay went on before
    // taking the removal action, so the condition is finished only after the next take.
    EXPECT_FALSE(pCondition->isFinished());
    // The removal action is not part of the publish list; it is handed out by the take that
    // follows the match.
    EXPECT_EQ(typesOf(pCondition->takeGameActionsToPublish()),
        (std::vector<int> { zarno::input::GAMEACTION_RemoveAllTutorialMarkers }));
    EXPECT_TRUE(pCondition->isFinished());
    // The publish list itself is untouched by taking it.
    EXPECT_EQ(pCondition->getGameActionsToPublish().size(), 2u);
}

// Shows each condition one performed action and looks at the state afterwards. Most pairs of rows
// change a single detail, such as the amount, the slot, the creature or the case of a letter, so
// that a failing row points at the rule that broke.
TEST(SessiondumpHintCondition, PerformedActionsAreComparedByTheRulesOfTheirType)
{
    // The destination's y of 65 means container 1 (65 - 64), and its z of 3 is not kept as a slot.
    // That is why a move to slot 255 matches and a move to slot 3 does not.
    const char* const IntoContainer = R"({"objecttypeid": 3031, "amount": 10, "source": {"x": 100, "y": 100, "z": 7},
        "destination": {"x": 65535, "y": 65, "z": 3}})";
    // Also serves the OPEN_IN_NEW_WINDOW rows, as that condition reads the same keys. There a
    // plain use of the right object still fails, because the action type has to match as well.
    const char* const UseBareField = R"({"usetypeid": 3000, "coordinate": {"x": 10, "y": 20, "z": 7}})";
    const char* const UseThing = R"({"usetypeid": 3000, "coordinate": {"x": 10, "y": 20, "z": 7, "stackposition": 2}})";
    // The coordinate means inventory slot 1, which is the source that UseWithOn builds.
    const char* const UseWith = R"({"objecttypeid": 4330, "targettypeid": 2000, "coordinate": {"x": 65535, "y": 1,
        "z": 0}, "multiusetarget": {"x": 11, "y": 21, "z": 7}})";
    // The target field is fixed, so the two walk rows differ in Origin alone: 1 matches and 0 does
    // not, although both lead to the same field.
    const auto Walk = [](int Origin) {
        return zarno::input::makeMovementIntentToCoordinate(zarno::worldmap::TWorldMapCoordinate(100, 200, 7), Origin);
    };
    // Keeps the source and the used object right and varies the target. Null pointers stand for a
    // "use with" whose target has not been chosen yet, which must compare as different without
    // being dereferenced.
    const auto UseWithOn = [](const ContextPointer& pTarget, const ContextPointer& pTargetObject) {
        return std::make_shared<zarno::input::TGameActionUseWith>(
            std::make_shared<zarno::input::TLocationInventoryGameActionContext>(1), objectType(4330), pTarget,
            pTargetObject);
    };
    const struct
    {
        // Used as the trace label, since several rows share one condition type.
        const char* name;
        const char* type;
        const char* data;
        // Built once with the table; checking it against a fresh condition for each row keeps the
        // rows independent.
        ActionPointer performed;
        bool matches;
    } Cases[] = {
        { "walk from the world map", "AUTOWALK", R"({"coordinate": {"x": 100, "y": 200, "z": 7}})", Walk(1), true },
        { "walk from the minimap", "AUTOWALK", R"({"coordinate": {"x": 100, "y": 200, "z": 7}})", Walk(0), false },
        { "move into the container's any-slot", "MOVE", IntoContainer,
            move(field(100, 100, 7), 3031, 10, containerSlot(1, 255)), true },
        { "move into a given container slot", "MOVE", IntoContainer,
            move(field(100, 100, 7), 3031, 10, containerSlot(1, 3)), false },
        { "move from the field with a stack position", "MOVE", IntoContainer,
            move(thingOnField(100, 100, 7, 4), 3031, 10, containerSlot(1, 255)), true },
        { "move of another amount", "MOVE", IntoContainer, move(field(100, 100, 7), 3031, 9, containerSlot(1, 255)),
            false },
        { "move of another object", "MOVE", IntoContainer, move(field(100, 100, 7), 3032, 10, containerSlot(1, 255)),
            false },
        { "attack the creature", "ATTACK", R"({"creatureid": 5})",
            std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 5), true },
        { "attack another creature", "ATTACK", R"({"creatureid": 5})",
            std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 6), false },
        { "attack where a greeting is asked", "GREET", R"({"creatureid": 5})",
            std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 5), false },
        { "greet the creature", "GREET", R"({"creatureid": 5})",
            std::make_shared<zarno::input::TGameActionStartTalkingToNPC>(5), true },
        { "use on the bare field", "USE", UseBareField,
            std::make_shared<zarno::input::TGameActionUse>(field(10, 20, 7), objectType(3000)), true },
        { "use with a stack position on a bare field", "USE", UseBareField,
            std::make_shared<zarno::input::TGameActionUse>(thingOnField(10, 20, 7, 2), objectType(3000)), false },
        { "use at the same stack position", "USE", UseThing,
            std::make_shared<zarno::input::TGameActionUse>(thingOnField(10, 20, 7, 2), objectType(3000)), true },
        { "use at another stack position", "USE", UseThing,
            std::make_shared<zarno::input::TGameActionUse>(thingOnField(10, 20, 7, 1), objectType(3000)), false },
        { "plain use where opening is asked", "OPEN_IN_NEW_WINDOW", UseBareField,
            std::make_shared<zarno::input::TGameActionUse>(field(10, 20, 7), objectType(3000)), false },
        { "open in a new window", "OPEN_IN_NEW_WINDOW", UseBareField,
            std::make_shared<zarno::input::TGameActionOpenInNewWindow>(field(10, 20, 7), objectType(3000)), true },
        { "say the words", "TALK", R"({"text": "hi"})",
            std::make_shared<zarno::input::TGameActionSendChatMessageToNpc>(QStringLiteral("hi"), QString(), 0), true },
        { "say them capitalised", "TALK", R"({"text": "hi"})",
            std::make_shared<zarno::input::TGameActionSendChatMessageToNpc>(QStringLiteral("Hi"), QString(), 0),
            false },
        { "use with the target", "USE_WITH", UseWith, UseWithOn(thingOnField(11, 21, 7, 1), objectType(2000)), true },
        { "use with another target object", "USE_WITH", UseWith, UseWithOn(field(11, 21, 7), objectType(2001)), false },
        { "use with no target yet", "USE_WITH", UseWith, UseWithOn(nullptr, nullptr), false },
        { "trigger the button", "ACTION_BUTTON_TRIGGERED", R"({"actionbarid": 2, "actionbuttonid": 7})",
            std::make_shared<zarno::input::TGameActionActionButtonTriggered>(2, 7), true },
        { "trigger another bar's button", "ACTION_BUTTON_TRIGGERED", R"({"actionbarid": 2, "actionbuttonid": 7})",
            std::make_shared<zarno::input::TGameActionActionButtonTriggered>(3, 7), false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        const auto pCondition = readCondition(Case.type, Case.data);
        ASSERT_NE(pCondition, nullptr);
        // Puts the condition into state 1 first. Without this the performed action would be
        // ignored and matching rows would stay at 0.
        pCondition->takeGameActionsToPublish();
        pCondition->checkGameAction(Case.performed);
        // A mismatch leaves the condition waiting in state 1, so the player can still do the right
        // thing later.
        EXPECT_EQ(pCondition->getConditionState(), Case.matches ? 2 : 1);
    }
}

// An unknown type gives null instead of an exception, so a hint with a type not known here can be
// passed over. The data is a valid empty object, because missing data would be refused before the
// type is looked at.
TEST(SessiondumpHintCondition, UnknownConditionTypesAreSkipped)
{
    // The lower-case name shows that types are compared with case, and the empty one that it gets
    // no special treatment.
    for (const char* Type : { "JUMP", "autowalk", "" }) {
        // Checks the factory and then the class's own reader, so that neither of them turns the
        // unknown type into an error.
        EXPECT_EQ(zarno::tutorial::createSessiondumpHint(conditionObject(Type, "{}"), 0), nullptr) << Type;
        EXPECT_EQ(TSessiondumpHintCondition::createFromJsonObject(conditionObject(Type, "{}")), nullptr) << Type;
    }
}

// Malformed hints throw std::invalid_argument with one common message, in contrast to unknown
// types, which give null.
TEST(SessiondumpHintCondition, MissingOrMistypedKeysAreRefused)
{
    // Some rows are refused for less visible reasons: an AUTOWALK target may neither carry a stack
    // position nor have the x of 65535 that marks places off the map, a move needs an "amount",
    // and a "texthint" object needs its "text" even when it sets a border.
    const char* const Refused[] = {
        R"({"type": "CONDITION", "conditiontype": "TALK"})",
        R"({"type": "CONDITION", "conditiontype": "TALK", "conditiondata": "hi"})",
        R"({"type": "CONDITION", "conditiondata": {"text": "hi"}})",
        R"({"type": "CONDITION", "conditiontype": 4, "conditiondata": {"text": "hi"}})",
        // The data is checked first, so even an unknown type with no data is refused.
        R"({"type": "CONDITION", "conditiontype": "JUMP"})",
        R"({"type": "CONDITION", "conditiontype": "AUTOWALK",
            "conditiondata": {"coordinate": {"x": 1, "y": 2, "z": 7, "stackposition": 1}}})",
        R"({"type": "CONDITION", "conditiontype": "AUTOWALK", "conditiondata": {"coordinate": {"x": 65535, "y": 2, "z": 7}}})",
        R"({"type": "CONDITION", "conditiontype": "AUTOWALK", "conditiondata": {"coordinate": {"x": 1, "y": 2}}})",
        R"({"type": "CONDITION", "conditiontype": "MOVE", "conditiondata": {"objecttypeid": 1,
            "source": {"x": 1, "y": 2, "z": 7}, "destination": {"x": 1, "y": 3, "z": 7}}})",
        R"({"type": "CONDITION", "conditiontype": "USE", "conditiondata": {"usetypeid": 1.5,
            "coordinate": {"x": 1, "y": 2, "z": 7}}})",
        R"({"type": "CONDITION", "conditiontype": "ATTACK", "conditiondata": {"creatureid": "5"}})",
        R"({"type": "CONDITION", "conditiontype": "USE_WITH", "conditiondata": {"objecttypeid": 1, "targettypeid": 2,
            "coordinate": {"x": 1, "y": 2, "z": 7}}})",
        R"({"type": "CONDITION", "conditiontype": "ACTION_BUTTON_TRIGGERED",
            "conditiondata": {"actionbarid": "1", "actionbuttonid": 2}})",
        R"({"type": "CONDITION", "conditiontype": "TALK", "conditiondata": {"text": "hi", "texthint": {"border": true}}})",
    };
    for (const char* Json : Refused) {
        try {
            // The row's text has to parse: a syntax slip would give an empty object here, and the
            // row would no longer test the case it was written for.
            zarno::tutorial::createSessiondumpHint(QJsonDocument::fromJson(Json).object(), 0);
            // Reached only when nothing was thrown, so a row that is accepted by mistake is
            // reported with its JSON.
            ADD_FAILURE() << Json;
        } catch (const std::invalid_argument& Error) {
            // what() returns a character pointer, so the texts are compared and not the addresses.
            EXPECT_STREQ(Error.what(), "Invalid sessiondump hint json object") << Json;
        }
    }

    // A text hint that is no object is not read at all.
    const auto pIgnored = readCondition("TALK", R"({"text": "hi", "texthint": "say hi"})");
    ASSERT_NE(pIgnored, nullptr);
    // A string in place of the text hint leaves just the marker, whereas an object without "text"
    // is refused above.
    EXPECT_EQ(typesOf(pIgnored->getGameActionsToPublish()),
        (std::vector<int> { zarno::input::GAMEACTION_AddGuiTutorialMarker }));
}

// Calls two creators directly with an action type of the caller's choice, which the JSON route
// picks from the condition type. Each refuses a type outside its own, with a message that names
// the creator and not the common JSON message.
TEST(SessiondumpHintCondition, CreatorsRefuseActionTypesTheyDoNotMake)
{
    // Holds valid keys for both creators, so the action type is the one thing left to refuse.
    const QJsonObject Data = QJsonDocument::fromJson(R"({"creatureid": 5, "usetypeid": 1,
        "coordinate": {"x": 1, "y": 2, "z": 7}})")
                                 .object();
    try {
        // 3 is not a type this creator makes, although the creature id in Data is valid.
        TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject(Data, 3);
        ADD_FAILURE();
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(
            Error.what(), "TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject: Invalid game action type");
    }
    try {
        // The same check for the use creator, with 33 as the type it does not make.
        TSessiondumpHintCondition::createUseHintFromJsonObject(Data, 33);
        ADD_FAILURE();
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "TSessiondumpHintCondition::createUseHintFromJsonObject: Invalid game action type");
    }
}
