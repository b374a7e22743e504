/*
 * Turns a hint's JSON description into an action expected from the player plus a list of actions
 * that show markers, texts and trails, then tracks whether the player performed it.
 * createFromJsonObject() picks a factory by "conditiontype"; the factories build the expected
 * action, add markers and then attach texts to those marker numbers. At run time the first
 * takeGameActionsToPublish() hands out the list and starts the wait, checkGameAction() compares
 * performed actions through gameActionsMatch(), and the next take after a match clears the markers
 * and finishes the hint. Actions checked before that first take are ignored, so showing must come
 * first.
 */
#include "tutorial/TSessiondumpHintCondition.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionAddHintAtTutorialMarker.h"
#include "gameactions/actions/client/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionOpenInNewWindow.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "chat/TGameActionSendChatMessageToNpc.h"
#include "gameactions/actions/chat/TGameActionStartTalkingToNPC.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/contexts/TLocationActionButtonGameActionContext.h"
#include "gameactions/contexts/TLocationBattleListGameActionContext.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationNPCChatKeywordGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TLocationWorldMapGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"
#include "gameactions/movement/TPlayerMovementIntent.h"
#include "gameactions/tutorial/TutorialMarkerIDCounter.h"
#include "tutorial/SessiondumpHintReading.h"

#include <QJsonObject>
#include <QString>

#include <limits>
#include <stdexcept>

namespace zarno::tutorial {

namespace {

using ContextPointer = std::shared_ptr<zarno::input::IGameActionContext>;

constexpr qint32 ConditionHintType = 1;
// Inventory slots and containers are written with this "x".
constexpr qint32 ConditionNotOnTheMap = 65535;
// Container numbers are stored above this base: a "y" of 64 is container 0 and 65 is container 1,
// while a smaller "y" is an inventory slot.
constexpr qint32 ConditionFirstContainerY = 64;
// A move into a container always expects this slot, whatever the document gives.
constexpr qint32 ConditionAnyContainerSlot = 255;
// Walks started on the world-map view carry this origin; those from the minimap or the cyclopedia do not.
constexpr qint32 ConditionWorldMapWalkOrigin = 1;

// Throws when the member is missing or no object, so the factories never go on with an empty
// object in place of a required one.
QJsonObject conditionObjectMember(const QJsonObject& Data, const char* Key)
{
    return requiredSessiondumpHintMember(Data, QLatin1String(Key), QJsonValue::Object).toObject();
}

// The type id is kept in 16 bits, so values from 0 to 65535 come through unchanged.
quint16 conditionObjectTypeId(const QJsonObject& Data, const char* Key)
{
    return quint16(requiredSessiondumpHintInteger(Data, QLatin1String(Key)));
}

// The place a coordinate object names: a map field (with or without stack position), an inventory slot or a slot
// of an open container.
ContextPointer readConditionPlace(const QJsonObject& Coordinate)
{
    // All three numbers are required whatever the place turns out to be. An inventory slot needs a
    // "z" in the document too, although its value is not used.
    const qint32 X = requiredSessiondumpHintInteger(Coordinate, QStringLiteral("x"));
    const qint32 Y = requiredSessiondumpHintInteger(Coordinate, QStringLiteral("y"));
    const qint32 Z = requiredSessiondumpHintInteger(Coordinate, QStringLiteral("z"));
    // "x" decides between map and non-map before "y" and "z" get a meaning. With x = 65535, y = 10
    // gives inventory slot 10, and y = 66, z = 3 gives slot 3 of container 2 (66 - 64).
    if (X != ConditionNotOnTheMap) {
        const zarno::worldmap::TWorldMapCoordinate Field(X, Y, Z);
        // This member is optional, so it is read directly and not through the throwing reader. A
        // value of 2 gives the context with stack position 2; a missing value, "2" as a string or
        // 2.5 gives the plain map field.
        const QJsonValue StackPosition = Coordinate.value(QStringLiteral("stackposition"));
        // The fallback 0.5 is no whole number, so a value that is not numeric could not pass the
        // integer test below either.
        const double Number = StackPosition.toDouble(0.5);
        // Anything but a 32-bit integer counts as no stack position.
        if (StackPosition.isDouble() && Number >= double(std::numeric_limits<qint32>::min())
            && Number <= double(std::numeric_limits<qint32>::max()) && double(qint32(Number)) == Number)
            return std::make_shared<zarno::input::TLocationWorldMapCoordinateWithStackPositionContext>(
                Field, qint32(Number));
        return std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(Field);
    }
    // From here on the place is off the map: "y" selects the inventory slot or the container, and
    // for a container "z" is the slot in it.
    if (Y < ConditionFirstContainerY)
        return std::make_shared<zarno::input::TLocationInventoryGameActionContext>(Y);
    return std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(
        quint8(Y - ConditionFirstContainerY), Z);
}

ContextPointer readConditionPlaceMember(const QJsonObject& Data, const char* Key)
{
    return readConditionPlace(conditionObjectMember(Data, Key));
}

// A whole number in 32 bits; anything else (1.5, or a number too large) counts as 0.
qint32 conditionWholeNumber(const QJsonObject& Data, const char* Key)
{
    const double Number = requiredSessiondumpHintMember(Data, QLatin1String(Key), QJsonValue::Double).toDouble();
    // The range tests come first because converting a double outside the range of qint32 is
    // undefined behaviour. Casting back and comparing then detects fractions: 1.5 becomes 1, which
    // differs from 1.5, so the result is 0. A missing or non-numeric member does not count as 0
    // but throws in the reader above.
    if (Number < double(std::numeric_limits<qint32>::min()) || Number > double(std::numeric_limits<qint32>::max())
        || double(qint32(Number)) != Number)
        return 0;
    return qint32(Number);
}

// Marks the place (and the thing there, when given) with a new marker number and returns that number.
TTutorialMarkerID addConditionMarker(
    TSessiondumpHintCondition& Condition, const ContextPointer& pPlace, const ContextPointer& pThing = nullptr)
{
    // The number is drawn while the hint is being built, not when it is shown. Texts and trails
    // can therefore refer to the marker before anything has been published, and two hints built
    // from the same data get different numbers.
    const TTutorialMarkerID MarkerID = zarno::input::nextUniqueTutorialMarkerID();
    Condition.addGameActionToPublish(
        std::make_shared<zarno::input::TGameActionAddGUITutorialMarker>(pPlace, pThing, MarkerID));
    return MarkerID;
}

// Gives a borrowed pointer, valid as long as the caller's shared pointer keeps the action alive.
// It is null when the action is empty or of another class, so callers test it before use.
template <typename TAction> const TAction* conditionAction(const std::shared_ptr<zarno::input::IGameAction>& pAction)
{
    return dynamic_cast<const TAction*>(pAction.get());
}

// Gives null for an empty context and for one of another kind. The comparisons below treat null as
// a mismatch, so an action without a plain object type cannot fulfil a condition that compares
// type ids.
const zarno::input::TObjectApperanceTypeGameActionContext* conditionObjectType(const ContextPointer& pContext)
{
    if (!pContext || pContext->contextType() != zarno::input::TObjectApperanceTypeGameActionContext::ContextType)
        return nullptr;
    return dynamic_cast<const zarno::input::TObjectApperanceTypeGameActionContext*>(pContext.get());
}

bool movementIntentsMatch(const zarno::input::TGameActionPlayerMovementIntent& Expected,
    const zarno::input::TGameActionPlayerMovementIntent& Performed)
{
    // Compares the intents by value, not by pointer, since the expected one was built from the
    // document and the performed one elsewhere. If either is missing the result is false, even
    // when both are.
    return Expected.intent() && Performed.intent() && *Expected.intent() == *Performed.intent();
}

// A move matches when both places, the object type id and the amount agree. The amount must be
// equal: with 5 expected, moving 3 or 10 leaves the condition waiting. The object's variant is not
// looked at here, unlike in usesWithMatch().
bool movesMatch(
    const zarno::input::TGameActionMoveObject& Expected, const zarno::input::TGameActionMoveObject& Performed)
{
    const auto* pExpectedObject = conditionObjectType(Expected.objectContext());
    const auto* pPerformedObject = conditionObjectType(Performed.objectContext());
    return zarno::input::IGameActionContext::matches(
               Expected.sourceLocationContext(), Performed.sourceLocationContext())
        && zarno::input::IGameActionContext::matches(
            Expected.destinationLocationContext(), Performed.destinationLocationContext())
        && pExpectedObject && pPerformedObject && pExpectedObject->objectTypeId() == pPerformedObject->objectTypeId()
        && Expected.amount() == Performed.amount();
}

// Place and object both go through equals() here, whereas moves and uses with a target compare
// their places with matches(). Keep the two apart when changing either comparison.
bool usesMatch(const zarno::input::TGameActionUse& Expected, const zarno::input::TGameActionUse& Performed)
{
    return zarno::input::IGameActionContext::equals(Expected.locationContext(), Performed.locationContext())
        && zarno::input::IGameActionContext::equals(Expected.objectContext(), Performed.objectContext());
}

bool usesWithMatch(const zarno::input::TGameActionUseWith& Expected, const zarno::input::TGameActionUseWith& Performed)
{
    // A target counts only when both its place and its object are known. An expected use on a
    // target is thus not fulfilled by a use that has no target yet, and this is settled before the
    // details are compared.
    const bool ExpectedHasTarget = Expected.targetLocationContext() && Expected.targetObjectContext();
    const bool PerformedHasTarget = Performed.targetLocationContext() && Performed.targetObjectContext();
    if (ExpectedHasTarget != PerformedHasTarget)
        return false;
    const auto* pExpectedObject = conditionObjectType(Expected.objectContext());
    const auto* pPerformedObject = conditionObjectType(Performed.objectContext());
    // The used object is compared by variant and type id, the target object as a whole context.
    // The null tests stand before the dereferences in the && chain, so their order matters.
    return zarno::input::IGameActionContext::matches(Expected.locationContext(), Performed.locationContext())
        && zarno::input::IGameActionContext::matches(
            Expected.targetLocationContext(), Performed.targetLocationContext())
        && pExpectedObject && pPerformedObject
        && pExpectedObject->objectTypeVariant() == pPerformedObject->objectTypeVariant()
        && pExpectedObject->objectTypeId() == pPerformedObject->objectTypeId()
        && zarno::input::IGameActionContext::equals(Expected.targetObjectContext(), Performed.targetObjectContext());
}

// Casts both actions to TAction and calls Compare only when both casts succeed, so comparison
// functions can take references and need no null tests. Callers name TAction explicitly: it cannot
// be deduced from a lambda, but once it is given, a lambda without captures converts to the
// function pointer.
template <typename TAction>
bool sameKindMatch(const std::shared_ptr<zarno::input::IGameAction>& pExpected,
    const std::shared_ptr<zarno::input::IGameAction>& pPerformed, bool (*Compare)(const TAction&, const TAction&))
{
    const auto* pExpectedAction = conditionAction<TAction>(pExpected);
    const auto* pPerformedAction = conditionAction<TAction>(pPerformed);
    return pExpectedAction && pPerformedAction && Compare(*pExpectedAction, *pPerformedAction);
}

} // namespace

TSessiondumpHintCondition::TSessiondumpHintCondition(std::shared_ptr<zarno::input::IGameAction> pConditionGameAction)
    : TSessiondumpHintBase(ConditionHintType)
    , m_pConditionGameAction(std::move(pConditionGameAction))
{
}

TSessiondumpHintCondition::~TSessiondumpHintCondition() = default;

std::vector<std::shared_ptr<zarno::input::IGameAction>> TSessiondumpHintCondition::takeGameActionsToPublish()
{
    // The state changes before the list is returned, so the list is handed out once and later
    // calls while waiting return nothing. The result is a copy; the stored list stays available
    // through getGameActionsToPublish().
    if (m_ConditionState == NotShown) {
        m_ConditionState = WaitingForPlayer;
        return m_GameActionsToPublish;
    }
    // Matching and clearing are two steps: checkGameAction() only sets the state, and isFinished()
    // stays false until this branch has run. Whoever drives the hint must therefore take its
    // actions once more after the match, or the markers stay and the hint does not finish.
    if (m_ConditionState == Fulfilled) {
        setFinished();
        return { std::make_shared<zarno::input::TGameActionRemoveAllTutorialMarkers>() };
    }
    return {};
}

void TSessiondumpHintCondition::checkGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    // The state test keeps an action done before the hint was shown from fulfilling it, and makes
    // further actions after the match irrelevant.
    if (m_ConditionState == WaitingForPlayer && gameActionsMatch(m_pConditionGameAction, pGameAction))
        m_ConditionState = Fulfilled;
}

std::shared_ptr<zarno::input::IGameAction> TSessiondumpHintCondition::getConditionGameAction() const
{
    return m_pConditionGameAction;
}

std::vector<std::shared_ptr<zarno::input::IGameAction>> TSessiondumpHintCondition::getGameActionsToPublish() const
{
    return m_GameActionsToPublish;
}

// Actions are published in the order they are added. One added after the first take is stored but
// no longer published, because the list is taken only in the NotShown state.
void TSessiondumpHintCondition::addGameActionToPublish(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    m_GameActionsToPublish.push_back(pGameAction);
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createFromJsonObject(
    const QJsonObject& HintObject)
{
    // The data object is read before the type is examined. A hint of an unknown type therefore
    // gives an empty pointer only if it has a "conditiondata" object and a string type; otherwise
    // it throws like the known ones.
    const QJsonObject Data = conditionObjectMember(HintObject, "conditiondata");
    const QString Type
        = requiredSessiondumpHintMember(HintObject, QStringLiteral("conditiontype"), QJsonValue::String).toString();
    // Names are compared exactly, including case: "attack" is not "ATTACK" and ends at the empty
    // result. Callers must be ready for that empty pointer.
    if (Type == QLatin1String("AUTOWALK"))
        return createAutowalkHintFromJsonObject(Data);
    if (Type == QLatin1String("MOVE"))
        return createMoveHintFromJsonObject(Data);
    if (Type == QLatin1String("ATTACK"))
        return createAttackOrGreetHintFromJsonObject(Data, input::GAMEACTION_Attack);
    if (Type == QLatin1String("GREET"))
        return createAttackOrGreetHintFromJsonObject(Data, zarno::input::TGameActionStartTalkingToNPC::Type);
    if (Type == QLatin1String("USE"))
        return createUseHintFromJsonObject(Data, zarno::input::TGameActionUse::Type);
    if (Type == QLatin1String("OPEN_IN_NEW_WINDOW"))
        return createUseHintFromJsonObject(Data, zarno::input::TGameActionOpenInNewWindow::Type);
    if (Type == QLatin1String("TALK"))
        return createTalkHintFromJsonObject(Data);
    if (Type == QLatin1String("USE_WITH"))
        return createUseWithHintFromJsonObject(Data);
    if (Type == QLatin1String("ACTION_BUTTON_TRIGGERED"))
        return createActionButtonTriggeredHintFromJsonObject(Data);
    // Newer documents may ask for things this client cannot check: the replay runs past them.
    return nullptr;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createAutowalkHintFromJsonObject(
    const QJsonObject& Data)
{
    const ContextPointer pPlace = readConditionPlaceMember(Data, "coordinate");
    const auto* pField = dynamic_cast<const zarno::input::TLocationWorldMapCoordinateContext*>(pPlace.get());
    // Only a bare map field can be walked to.
    if (!pField || pPlace->contextType() != zarno::input::TLocationWorldMapCoordinateContext::ContextType)
        throw std::invalid_argument("Invalid sessiondump hint json object");
    // The expected intent carries the world-map origin, and the match compares whole intents, so
    // the origin is part of what is handed to that comparison along with the destination.
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(
        zarno::input::makeMovementIntentToCoordinate(pField->coordinate(), ConditionWorldMapWalkOrigin));
    const TTutorialMarkerID Marker = addConditionMarker(*pCondition, pPlace);
    // There is one marker only. The 0 stands for "no second marker", so a "destinationtexthint" in
    // the data is ignored.
    addTextHintsFromJsonObject(Data, *pCondition, Marker, 0);
    return pCondition;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createMoveHintFromJsonObject(
    const QJsonObject& Data)
{
    const quint16 ObjectTypeId = conditionObjectTypeId(Data, "objecttypeid");
    const auto Amount = quint8(requiredSessiondumpHintInteger(Data, QStringLiteral("amount")));
    QJsonObject Destination = conditionObjectMember(Data, "destination");
    // The destination is read once to learn what kind of place it is, and again if it is a
    // container. With x = 65535, y = 65, z = 4 the first pass gives slot 4 of container 1, the
    // second slot 255 of the same container. Only the local copy of the object is changed, so the
    // data keeps its "z".
    ContextPointer pDestination = readConditionPlace(Destination);
    if (pDestination->contextType() == zarno::input::TLocationContainerWithSlotGameActionContext::ContextType) {
        // Into a container means anywhere in it: the server finds the slot.
        Destination.insert(QStringLiteral("z"), ConditionAnyContainerSlot);
        pDestination = readConditionPlace(Destination);
    }
    // The source keeps its exact slot, unlike the destination: the object has to be taken from the
    // place the document names.
    const ContextPointer pSource = readConditionPlaceMember(Data, "source");

    auto pMove = std::make_shared<zarno::input::TGameActionMoveObject>(
        pSource, std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(ObjectTypeId), Amount);
    // The destination is not a constructor argument and has to be set separately. movesMatch()
    // compares it, so an expected move left without it would not describe the place to drop the
    // object.
    pMove->setDestinationLocationContext(pDestination);
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pMove);
    const TTutorialMarkerID SourceMarker = addConditionMarker(*pCondition, pSource);
    const TTutorialMarkerID DestinationMarker = addConditionMarker(*pCondition, pDestination);
    // The trail names both markers by number, so it is added after them and runs from source to
    // destination, the direction of the drag. In the published list it also precedes the texts.
    pCondition->addGameActionToPublish(std::make_shared<zarno::input::TGameActionAddMouseTrailHintAtTutorialMarker>(
        SourceMarker, DestinationMarker, zarno::input::TGameActionAddMouseTrailHintAtTutorialMarker::DragAndDropTrail));
    addTextHintsFromJsonObject(Data, *pCondition, SourceMarker, DestinationMarker);
    return pCondition;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject(
    const QJsonObject& Data, int GameActionType)
{
    // The branch further down treats every type other than attack as greet. This test keeps an
    // unrelated type from silently becoming a greeting, and it runs before marker numbers are
    // drawn.
    if (GameActionType != input::GAMEACTION_Attack
        && GameActionType != zarno::input::TGameActionStartTalkingToNPC::Type)
        throw std::invalid_argument(
            "TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject: Invalid game action type");
    const qint32 CreatureId = requiredSessiondumpHintInteger(Data, QStringLiteral("creatureid"));
    std::shared_ptr<zarno::input::IGameAction> pExpected;
    // The same creature id goes into the expected action and into the marker context below, so the
    // marked creature is the one the player has to choose.
    if (GameActionType == input::GAMEACTION_Attack)
        pExpected = std::make_shared<zarno::input::TGameActionCreature>(input::GAMEACTION_Attack, CreatureId);
    else
        pExpected = std::make_shared<zarno::input::TGameActionStartTalkingToNPC>(CreatureId);
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pExpected);

    const auto pCreature = std::make_shared<zarno::input::TObjectCreatureGameActionContext>(CreatureId);
    // The creature gets two markers, one in the world map and one in the battle list. "texthint"
    // goes to the first and "destinationtexthint" to the second, although there is no destination
    // in the usual sense.
    const TTutorialMarkerID MapMarker = addConditionMarker(
        *pCondition, std::make_shared<zarno::input::TLocationWorldMapGameActionContext>(), pCreature);
    const TTutorialMarkerID BattleListMarker = addConditionMarker(
        *pCondition, std::make_shared<zarno::input::TLocationBattleListGameActionContext>(), pCreature);
    // The battle-list entry is always framed, even without a text of its own.
    auto pFrame = std::make_shared<zarno::input::TGameActionAddHintAtTutorialMarker>();
    pFrame->setMarkerId(BattleListMarker);
    pFrame->setBorder(true);
    pFrame->setTextAnchor(QStringLiteral("topLeft"));
    pCondition->addGameActionToPublish(pFrame);
    addTextHintsFromJsonObject(Data, *pCondition, MapMarker, BattleListMarker);
    return pCondition;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createUseHintFromJsonObject(
    const QJsonObject& Data, int GameActionType)
{
    // As with attack and greet, the type is checked up front because the else branch below would
    // take anything that is not a plain use for opening in a new window.
    if (GameActionType != zarno::input::TGameActionUse::Type
        && GameActionType != zarno::input::TGameActionOpenInNewWindow::Type)
        throw std::invalid_argument("TSessiondumpHintCondition::createUseHintFromJsonObject: Invalid game action type");
    const quint16 ObjectTypeId = conditionObjectTypeId(Data, "usetypeid");
    const ContextPointer pPlace = readConditionPlaceMember(Data, "coordinate");
    const auto pObject = std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(ObjectTypeId);
    std::shared_ptr<zarno::input::IGameAction> pExpected;
    // Both kinds have the same place, object, marker and text; the class of the expected action is
    // the whole difference. gameActionsMatch() compares the types first, so a plain use does not
    // fulfil a hint that asks for a new window.
    if (GameActionType == zarno::input::TGameActionUse::Type)
        pExpected = std::make_shared<zarno::input::TGameActionUse>(pPlace, pObject);
    else
        pExpected = std::make_shared<zarno::input::TGameActionOpenInNewWindow>(pPlace, pObject);
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pExpected);
    const TTutorialMarkerID Marker = addConditionMarker(*pCondition, pPlace);
    addTextHintsFromJsonObject(Data, *pCondition, Marker, 0);
    return pCondition;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createTalkHintFromJsonObject(
    const QJsonObject& Data)
{
    // The text serves twice: as the message the player is expected to send and as the keyword in
    // the NPC chat that gets the marker. The two must stay identical, or the hint would point at
    // words that do not fulfil it.
    const QString Text = requiredSessiondumpHintMember(Data, QStringLiteral("text"), QJsonValue::String).toString();
    // The words are said as written, not translated: the NPC answers to exactly these.
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(
        std::make_shared<zarno::input::TGameActionSendChatMessageToNpc>(Text, QString(), 0));
    const TTutorialMarkerID Marker = addConditionMarker(
        *pCondition, std::make_shared<zarno::input::TLocationNPCChatKeywordGameActionContext>(Text));
    addTextHintsFromJsonObject(Data, *pCondition, Marker, 0);
    return pCondition;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createUseWithHintFromJsonObject(
    const QJsonObject& Data)
{
    const quint16 ObjectTypeId = conditionObjectTypeId(Data, "objecttypeid");
    const quint16 TargetTypeId = conditionObjectTypeId(Data, "targettypeid");
    const ContextPointer pTarget = readConditionPlaceMember(Data, "multiusetarget");
    const ContextPointer pUsed = readConditionPlaceMember(Data, "coordinate");
    // The argument order is used place, used object, target place, target object. "coordinate" and
    // "objecttypeid" describe what is used, "multiusetarget" and "targettypeid" what it is used
    // on.
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(std::make_shared<zarno::input::TGameActionUseWith>(
        pUsed, std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(ObjectTypeId), pTarget,
        std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(TargetTypeId)));
    const TTutorialMarkerID UsedMarker = addConditionMarker(*pCondition, pUsed);
    const TTutorialMarkerID TargetMarker = addConditionMarker(*pCondition, pTarget);
    // The target's own text would cover the trail, so only the used object gets one.
    addTextHintsFromJsonObject(Data, *pCondition, UsedMarker, 0);
    // The target still has its own marker although it gets no text, because the trail needs a
    // number for its far end.
    pCondition->addGameActionToPublish(std::make_shared<zarno::input::TGameActionAddMouseTrailHintAtTutorialMarker>(
        UsedMarker, TargetMarker, zarno::input::TGameActionAddMouseTrailHintAtTutorialMarker::MultiUseTrail));
    return pCondition;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createActionButtonTriggeredHintFromJsonObject(
    const QJsonObject& Data)
{
    // These ids use the lenient reader: a fraction such as 1.5 counts as 0 and does not reject the
    // hint, but a missing id or one that is no number still throws. The same pair goes into the
    // expected action and the marker, so both mean the same button.
    const auto ActionBar = quint8(conditionWholeNumber(Data, "actionbarid"));
    const qint32 ActionButton = conditionWholeNumber(Data, "actionbuttonid");
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(
        std::make_shared<zarno::input::TGameActionActionButtonTriggered>(ActionBar, ActionButton));
    const TTutorialMarkerID Marker = addConditionMarker(
        *pCondition, std::make_shared<zarno::input::TLocationActionButtonGameActionContext>(ActionBar, ActionButton));
    addTextHintsFromJsonObject(Data, *pCondition, Marker, 0);
    return pCondition;
}

void TSessiondumpHintCondition::addTextHintsFromJsonObject(const QJsonObject& Data,
    TSessiondumpHintCondition& Condition, TTutorialMarkerID FirstMarker, TTutorialMarkerID SecondMarker)
{
    // The table pairs each key with its marker and fixes the order of the texts. A move passes two
    // markers and can get both texts; a walk passes 0 as the second and gets at most the first.
    const struct
    {
        const char* key;
        TTutorialMarkerID marker;
    } TextHints[] = { { "texthint", FirstMarker }, { "destinationtexthint", SecondMarker } };
    for (const auto& TextHint : TextHints) {
        const QJsonValue Value = Data.value(QLatin1String(TextHint.key));
        // A missing key reads as an undefined value, which is no object, so texts are optional.
        // Once the object is there, however, its "text" is required and
        // createTextHintFromJsonObject() throws without it.
        if (TextHint.marker == 0 || !Value.isObject())
            continue;
        auto pText = createTextHintFromJsonObject(Value.toObject());
        pText->setMarkerId(TextHint.marker);
        Condition.addGameActionToPublish(pText);
    }
}

std::shared_ptr<zarno::input::TGameActionAddHintAtTutorialMarker>
TSessiondumpHintCondition::createTextHintFromJsonObject(const QJsonObject& TextHint)
{
    const QString TextId
        = requiredSessiondumpHintMember(TextHint, QStringLiteral("text"), QJsonValue::String).toString();
    // Border and anchor are optional, and a value of the wrong type counts like a missing one:
    // "border": 0 is no boolean and still gives a border, while false removes it.
    const QJsonValue Border = TextHint.value(QStringLiteral("border"));
    const QJsonValue Anchor = TextHint.value(QStringLiteral("textanchor"));
    auto pText = std::make_shared<zarno::input::TGameActionAddHintAtTutorialMarker>();
    // The document holds a translation id, not the words to display. qtTrId() returns the id
    // itself when no translation is found, so an unknown id shows up as its raw text. The UTF-8
    // buffer lives until the end of this statement, long enough for the call.
    pText->setText(qtTrId(TextId.toUtf8().constData()));
    pText->setBorder(Border.isBool() ? Border.toBool() : true);
    pText->setTextAnchor(Anchor.isString() ? Anchor.toString() : QStringLiteral("topLeft"));
    return pText;
}

bool TSessiondumpHintCondition::gameActionsMatch(const std::shared_ptr<zarno::input::IGameAction>& pExpected,
    const std::shared_ptr<zarno::input::IGameAction>& pPerformed)
{
    // Equal types are required before anything else, so the switch can look at the expected action
    // alone and the performed one belongs to the same case.
    if (!pExpected || !pPerformed || pExpected->type() != pPerformed->type())
        return false;
    switch (pExpected->type()) {
    case zarno::input::TGameActionPlayerMovementIntent::Type:
        return sameKindMatch<zarno::input::TGameActionPlayerMovementIntent>(
            pExpected, pPerformed, &movementIntentsMatch);
    case zarno::input::TGameActionMoveObject::Type:
        return sameKindMatch<zarno::input::TGameActionMoveObject>(pExpected, pPerformed, &movesMatch);
    case input::GAMEACTION_Attack:
        // An attack is identified by the creature id alone: attacking another creature, even one
        // that looks the same, leaves the hint waiting.
        return sameKindMatch<zarno::input::TGameActionCreature>(pExpected, pPerformed,
            [](const zarno::input::TGameActionCreature& A, const zarno::input::TGameActionCreature& B) {
                return A.creatureId() == B.creatureId();
            });
    case zarno::input::TGameActionStartTalkingToNPC::Type:
        return sameKindMatch<zarno::input::TGameActionStartTalkingToNPC>(pExpected, pPerformed,
            [](const zarno::input::TGameActionStartTalkingToNPC& A,
                const zarno::input::TGameActionStartTalkingToNPC& B) { return A.creatureId() == B.creatureId(); });
    case zarno::input::TGameActionUse::Type:
    // Both types share one comparison through TGameActionUse. They still cannot stand in for each
    // other, since actions of different types were turned away above.
    case zarno::input::TGameActionOpenInNewWindow::Type:
        return sameKindMatch<zarno::input::TGameActionUse>(pExpected, pPerformed, &usesMatch);
    case zarno::input::TGameActionSendChatMessageToNpc::Type:
        // Only the message counts; the other values passed when the expected action was built play
        // no part. The strings are compared exactly, so a difference in case or an extra space is
        // no match.
        return sameKindMatch<zarno::input::TGameActionSendChatMessageToNpc>(pExpected, pPerformed,
            [](const zarno::input::TGameActionSendChatMessageToNpc& A,
                const zarno::input::TGameActionSendChatMessageToNpc& B) { return A.message() == B.message(); });
    case zarno::input::TGameActionUseWith::Type:
        return sameKindMatch<zarno::input::TGameActionUseWith>(pExpected, pPerformed, &usesWithMatch);
    case zarno::input::TGameActionActionButtonTriggered::Type:
        return sameKindMatch<zarno::input::TGameActionActionButtonTriggered>(pExpected, pPerformed,
            [](const zarno::input::TGameActionActionButtonTriggered& A,
                const zarno::input::TGameActionActionButtonTriggered& B) {
                return A.actionBar() == B.actionBar() && A.actionButton() == B.actionButton();
            });
    // A condition whose expected action has a type not listed here can never be fulfilled, and its
    // hint would wait forever. A new kind of condition therefore needs a case in this switch as
    // well as a factory.
    default:
        return false;
    }
}

} // namespace zarno::tutorial
