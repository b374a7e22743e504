/*
 * Builds the ordered list of actions offered for a pixel of the world view and, in the other
 * direction, finds the thing to highlight for a given action. getGameActions picks the field, asks
 * the object action provider for the actions of the things found there and of the creature under
 * the pointer, filters them by type and settles on one preferred smart click.
 * highlightObjectForGameAction reads the place or creature id back out of an action and looks it
 * up in the storage or through the provider. The highlight results are raw pointers that do not
 * keep their instance alive.
 */
#include "worldmap/TWorldMapGameActionProvider.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/GameActionSelection.h"
#include "gameactions/IObjectGameActionProvider.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/chat/TGameActionStartTalkingToNPC.h"
#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/actions/objects/TGameActionBrowseField.h"
#include "gameactions/actions/objects/TGameActionLook.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/objects/TGameActionUseOnCreature.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/actions/player/TGameActionReportMapBug.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/movement/TMovementIntentTargetCoordinate.h"
#include "worldmap/ContextMenuGameActions.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapPicker.h"
#include "worldmap/TWorldMapStorage.h"

#include <QColor>

#include <algorithm>

namespace zarno::worldmap {

namespace {

using zarno::input::IGameAction;
using TActions = TWorldMapGameActionProvider::TActions;

// Has to stay a constant expression, because the switch in highlightObjectForGameAction uses it as
// a case label.
constexpr int SmartClickType = zarno::input::TGameActionSmartClick::Type;
// Also the answer for a missing instance, see mapActionsDefaultAction.
constexpr qint32 PlayerActionNone = 0;
constexpr qint32 PlayerActionAutowalkHighlight = 4;
constexpr quint8 HirelingSpeechFlag = 7;
// A walk from the world view goes onto the clicked field even when it cannot be walked on (a door, a stair).
constexpr qint32 WalkOntoDestination = 1;

std::shared_ptr<IGameAction> mapActionsWalk(const TWorldMapCoordinate& Target)
{
    return zarno::input::makeMovementIntentToCoordinate(Target, WalkOntoDestination);
}

// The wrapped action becomes the smart click's default action, which mapActionsWrapped takes out
// again.
std::shared_ptr<IGameAction> mapActionsSmart(const std::shared_ptr<IGameAction>& pWrapped)
{
    return std::make_shared<zarno::input::TGameActionSmartClick>(pWrapped);
}

// Null for a null pointer and for an action that is no smart click, so callers may pass an unset
// choice.
std::shared_ptr<IGameAction> mapActionsWrapped(const std::shared_ptr<IGameAction>& pSmartClick)
{
    const auto* pSmart = dynamic_cast<const zarno::input::TGameActionSmartClick*>(pSmartClick.get());
    return pSmart ? pSmart->defaultAction() : nullptr;
}

bool mapActionsWrapsType(const std::shared_ptr<IGameAction>& pSmartClick, int Type)
{
    const auto pWrapped = mapActionsWrapped(pSmartClick);
    return pWrapped && pWrapped->type() == Type;
}

// Keeps the order of the remaining actions, and null entries stay in the list.
void mapActionsRemoveSmartClicks(TActions& Actions)
{
    Actions.erase(
        std::remove_if(Actions.begin(), Actions.end(),
            [](const std::shared_ptr<IGameAction>& pAction) { return pAction && pAction->type() == SmartClickType; }),
        Actions.end());
}

void mapActionsAppend(TActions& Target, const TActions& Source)
{
    Target.insert(Target.end(), Source.begin(), Source.end());
}

qint32 mapActionsDefaultAction(const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance)
{
    return pInstance ? pInstance->appearanceType().defaultAction : PlayerActionNone;
}

// True for a null instance as well, since that counts as having no default action.
bool mapActionsWithoutOwnDefault(const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance)
{
    const qint32 Action = mapActionsDefaultAction(pInstance);
    return Action == PlayerActionNone || Action == PlayerActionAutowalkHighlight;
}

// Null when the instance is missing or is not a creature's placeholder, which is how
// getGameActions tells creatures from objects.
std::shared_ptr<zarno::creatures::TCreature> mapActionsCreatureOf(
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance)
{
    const auto* pPlaceholder
        = dynamic_cast<const zarno::appearances::TCreaturePlaceholderAppearanceInstance*>(pInstance.get());
    return pPlaceholder ? pPlaceholder->creature() : nullptr;
}

// The look target of a field, as the highlight shows it; (0, 0, 0) stands for no coordinate.
const zarno::appearances::TAppearanceInstance* mapActionsTopLook(
    const TWorldMapStorage& Storage, const TWorldMapCoordinate& Coordinate)
{
    if (Coordinate == TWorldMapCoordinate(0, 0, 0))
        return nullptr;
    // The returned pair is a temporary, so the raw pointer stays valid only while something else,
    // such as the field's stack, still holds the instance.
    const auto pField = Storage.field(Coordinate);
    return pField ? pField->topLookAppearanceInstance().second.get() : nullptr;
}

// The thing at a field's stack position. The pointer moves over the map with positions taken some time ago, so a
// position past the end of a stack that shrank meanwhile is no object rather than an error.
const zarno::appearances::TAppearanceInstance* mapActionsObjectAt(
    const TWorldMapStorage& Storage, const std::shared_ptr<zarno::input::IGameActionContext>& pContext)
{
    // Other kinds of location, such as a plain coordinate without a stack position, give null here
    // and therefore no highlight.
    const auto* pPlace
        = dynamic_cast<const zarno::input::TLocationWorldMapCoordinateWithStackPositionContext*>(pContext.get());
    if (!pPlace || pPlace->coordinate() == TWorldMapCoordinate(0, 0, 0))
        return nullptr;
    const auto pField = Storage.field(pPlace->coordinate());
    if (!pField || pPlace->stackPosition() < 0
        || static_cast<std::size_t>(pPlace->stackPosition()) >= pField->appearanceInstances().size())
        return nullptr;
    // The range check has to come before this narrowing: position 256 would otherwise wrap to 0
    // and name the lowest entry of the stack.
    return Storage.appearanceInstanceRefAt(pPlace->coordinate(), static_cast<quint8>(pPlace->stackPosition()));
}

} // namespace

// The picker must not be null, as getGameActions calls it without a check. The object action
// provider may be null; object and creature lists are then empty and no creature is found for the
// highlight.
TWorldMapGameActionProvider::TWorldMapGameActionProvider(std::shared_ptr<TWorldMapPicker> pPicker,
    std::shared_ptr<zarno::input::IObjectGameActionProvider> pObjectActionProvider)
    : m_pPicker(std::move(pPicker))
    , m_pObjectActionProvider(std::move(pObjectActionProvider))
{
}

TWorldMapGameActionProvider::~TWorldMapGameActionProvider() = default;

// The context ties the actions to one exact stack entry, so Coordinate and StackPosition must
// belong to pObject. A null object gives an empty list.
TActions TWorldMapGameActionProvider::objectActions(
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pObject, const TWorldMapCoordinate& Coordinate,
    quint8 StackPosition) const
{
    TActions Actions;
    if (pObject && m_pObjectActionProvider) {
        const auto pContext = std::make_shared<zarno::input::TLocationWorldMapCoordinateWithStackPositionContext>(
            Coordinate, StackPosition);
        m_pObjectActionProvider->addObjectActions(Actions, pObject, pContext, false, false);
    }
    return Actions;
}

// An id of 0 stands for no creature and is still passed on, so the provider decides what to offer
// in that case.
TActions TWorldMapGameActionProvider::creatureActions(qint32 CreatureId) const
{
    TActions Actions;
    if (m_pObjectActionProvider)
        m_pObjectActionProvider->addCreatureActions(Actions, CreatureId);
    return Actions;
}

// The order of the result is walk, browse field, map bug report, context menu, the chosen smart
// click, then the filtered groups. Three cases end early: no field found gives only the actions
// for creature 0, a dark field gives the walk and a message, and a field without a look object
// gives the walk alone.
TActions TWorldMapGameActionProvider::getGameActions(const QPoint& Pixel) const
{
    using zarno::input::selectGameActionsByType;
    const TWorldMapPicker::TPickResult R = m_pPicker->pick(Pixel.x(), Pixel.y());
    if (!R.found)
        return creatureActions(0);

    TActions L;
    // Aims at the point on the player's own floor, which differs from R.coordinate when the picked
    // field lies on another floor.
    L.push_back(mapActionsWalk(R.playerFloorCoordinate));
    if (R.lightness == 0) {
        const auto pNothing = std::make_shared<zarno::input::TGameActionAddTextMessage>(
            zarno::input::GAMEACTION_AddMapWindowTextMessage, qtTrId("you_see_nothing"), QColor(Qt::green));
        // The same message goes in twice, bare and as the default of a smart click. Returning
        // before the objects are examined keeps a dark field from revealing what lies on it.
        L.push_back(pNothing);
        L.push_back(mapActionsSmart(pNothing));
        mapActionsAppend(L, creatureActions(0));
        return L;
    }
    if (!R.lookObject.instance)
        return L;

    // The use target: the top use object, a hireling standing on the field, or else the look object.
    auto pUse = R.useObject.instance;
    // Has to change together with pUse below, because objectActions builds the location from it; a
    // stale position would name another entry of the stack.
    quint8 UsePosition = R.useObject.stackPosition;
    bool OwnCharacterOnField = false;
    // This is the creature standing on the picked field, which may differ from the one drawn under
    // the pointer that is looked up further down.
    if (const auto pFieldCreature = mapActionsCreatureOf(R.creature.instance)) {
        OwnCharacterOnField = pFieldCreature->isPlayer();
        if (pFieldCreature->getType() == zarno::creatures::TCreature::CREATURE_TYPE_NPC
            && pFieldCreature->getNpcSpeechFlag() == HirelingSpeechFlag) {
            // Replaces a use object that was already found, so the hireling wins over usable
            // things on the same field.
            pUse = R.creature.instance;
            UsePosition = R.creature.stackPosition;
        }
    }
    // The look object was checked above, so pUse is not null from here on.
    if (!pUse) {
        pUse = R.lookObject.instance;
        UsePosition = R.lookObject.stackPosition;
    }

    // Fetched once and split in two, because the list entries go near the end of the result while
    // the look group leads the collected ones.
    const TActions LookActions = objectActions(R.lookObject.instance, R.coordinate, R.lookObject.stackPosition);
    TActions A = selectGameActionsByType(LookActions,
        { input::GAMEACTION_Look, input::GAMEACTION_InspectObject, input::GAMEACTION_OpenCyclopedia,
            input::GAMEACTION_ShowLenshelp, SmartClickType, input::GAMEACTION_GetTextForReport });
    const TActions B = selectGameActionsByType(
        LookActions, { input::GAMEACTION_AddToBlackWhitelist, input::GAMEACTION_RemoveFromBlackWhitelist });
    // Smart clicks are selected here as well as in the look group, so that the choice below can
    // prefer the use object's one.
    TActions C = selectGameActionsByType(objectActions(pUse, R.coordinate, UsePosition),
        { input::GAMEACTION_Use, input::GAMEACTION_UseWith, input::GAMEACTION_OpenInNewWindow,
            input::GAMEACTION_QuickLoot, input::GAMEACTION_GatherAll, input::GAMEACTION_Wrap, input::GAMEACTION_Unwrap,
            input::GAMEACTION_Rotate, input::GAMEACTION_ConfigureShowOffSocket, input::GAMEACTION_PlayerTradeItem,
            SmartClickType, input::GAMEACTION_GetTextForReport });
    TActions D;
    // When the corpse is itself the use object, its quick loot is already in C and would otherwise
    // be listed twice.
    if (R.corpseContainer.instance && R.corpseContainer.instance != pUse)
        D = selectGameActionsByType(
            objectActions(R.corpseContainer.instance, R.coordinate, R.corpseContainer.stackPosition),
            { input::GAMEACTION_QuickLoot });
    TActions E;
    if (R.multiUseObject.instance)
        E = selectGameActionsByType(
            objectActions(R.multiUseObject.instance, R.coordinate, R.multiUseObject.stackPosition),
            { input::GAMEACTION_TargetSelected });
    TActions F;
    if (R.moveObject.instance)
        F = selectGameActionsByType(objectActions(R.moveObject.instance, R.coordinate, R.moveObject.stackPosition),
            { input::GAMEACTION_MoveObject });

    L.push_back(std::make_shared<zarno::input::TGameActionBrowseField>(
        std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(R.coordinate)));
    L.push_back(std::make_shared<zarno::input::TGameActionReportMapBug>(R.coordinate));

    // The creature drawn under the pointer, which may be walking onto or off the picked field.
    const auto pPointed = m_pPicker->creatureInstanceAt(Pixel);
    const auto pPointedCreature = pPointed ? pPointed->creature() : nullptr;
    const qint32 PointedId = pPointedCreature ? static_cast<qint32>(pPointedCreature->getID()) : 0;
    // Left empty without a creature under the pointer. The actions for id 0 are fetched only after
    // the smart click is chosen, so they cannot supply it.
    TActions G = PointedId != 0 ? creatureActions(PointedId) : TActions();

    L.push_back(std::make_shared<zarno::input::TGameActionContextMenu>());

    // S becomes the smart click put into the list, H keeps a creature's smart click that was set
    // aside. On another floor the collected smart clicks are not considered at all.
    std::shared_ptr<IGameAction> S;
    std::shared_ptr<IGameAction> H;
    if (R.coordinate.z != R.playerFloorCoordinate.z) {
        // A field seen on another floor is reached by walking to the point on the player's own floor.
        S = mapActionsSmart(mapActionsWalk(R.playerFloorCoordinate));
    } else {
        // The first match wins: pointed creature, then use object, then look object.
        S = zarno::gamewindow::findGameActionByType(G, SmartClickType);
        // With the own character on the field this smart click steps back, so that things beneath
        // the character get their turn. H lets the step further down bring it back.
        if (S && OwnCharacterOnField && mapActionsWrapsType(S, 10)) {
            H = S;
            S.reset();
        }
        if (!S)
            S = zarno::gamewindow::findGameActionByType(C, SmartClickType);
        if (!S)
            S = zarno::gamewindow::findGameActionByType(A, SmartClickType);
    }
    // Must follow the choice above, which searches these lists. S still holds the chosen smart
    // click and is added once, so the rejected ones do not appear beside it.
    mapActionsRemoveSmartClicks(G);
    mapActionsRemoveSmartClicks(C);
    mapActionsRemoveSmartClicks(A);

    // Looking at an object without a default action of its own is better served by walking there.
    if (mapActionsWrapsType(S, 9) && mapActionsWithoutOwnDefault(pUse)
        && mapActionsWithoutOwnDefault(R.lookObject.instance) && R.walkability != 1)
        S = mapActionsSmart(mapActionsWalk(R.coordinate));

    // Clicking one's own character looks at it, unless something under it offers more than a walk onto the field.
    if (H && S && pPointedCreature && pPointedCreature->isPlayer()) {
        // Relies on the replacement above having run. Say the character stands at (100, 100, 7)
        // and S wrapped a look at plain ground there: S has become a walk to (100, 100, 7), the
        // target equals the character's position, and H returns. If S wraps a use instead, the
        // cast gives null and S stays.
        const auto pWalk
            = std::dynamic_pointer_cast<zarno::input::TGameActionPlayerMovementIntent>(mapActionsWrapped(S));
        const auto* pTarget = pWalk
            ? dynamic_cast<const zarno::input::TMovementIntentTargetCoordinate*>(pWalk->intent().get())
            : nullptr;
        if (pTarget && pTarget->target() == pPointedCreature->getPosition())
            S = H;
    }

    if (S)
        L.push_back(S);
    // G is still empty here, so nothing collected is lost by the assignment.
    if (PointedId == 0)
        G = creatureActions(0);
    // The order of this list is the order in the result. Pointers are used so that the lists are
    // not copied into the initializer list.
    for (const TActions* pList : std::initializer_list<const TActions*> { &A, &C, &F, &E, &G, &B, &D })
        mapActionsAppend(L, *pList);
    return L;
}

// Null when there is no provider or it knows no creature with this id, for example one that has
// gone since the action was made.
const zarno::appearances::TAppearanceInstance* TWorldMapGameActionProvider::creaturePlaceholder(qint32 CreatureId) const
{
    const auto pCreature = m_pObjectActionProvider ? m_pObjectActionProvider->findCreature(CreatureId) : nullptr;
    return pCreature ? pCreature->getPlaceholderInstance().get() : nullptr;
}

// Null means there is nothing to highlight, which covers a null action, an action whose class does
// not fit its type, and a place or creature that can no longer be found.
const zarno::appearances::TAppearanceInstance* TWorldMapGameActionProvider::highlightObjectForGameAction(
    const std::shared_ptr<IGameAction>& pGameAction, const TWorldMapStorage& Storage) const
{
    if (!pGameAction)
        return nullptr;
    switch (pGameAction->type()) {
    case zarno::input::GAMEACTION_Use:
    case zarno::input::GAMEACTION_Wrap:
    case zarno::input::GAMEACTION_Unwrap:
    case zarno::input::GAMEACTION_Open:
    // The five types are read through the same class, and the highlight falls on the entry at the
    // stored stack position.
    case zarno::input::GAMEACTION_OpenInNewWindow: {
        const auto* pUse = dynamic_cast<const zarno::input::TGameActionUse*>(pGameAction.get());
        return pUse ? mapActionsObjectAt(Storage, pUse->locationContext()) : nullptr;
    }
    case zarno::input::GAMEACTION_UseWith: {
        const auto* pUseWith = dynamic_cast<const zarno::input::TGameActionUseWith*>(pGameAction.get());
        if (!pUseWith)
            return nullptr;
        // Both target contexts are needed to count as a target. Until then the highlight stays on
        // the object being used, afterwards it moves to the thing it is used on.
        const bool HasTarget = pUseWith->targetObjectContext() && pUseWith->targetLocationContext();
        return mapActionsObjectAt(Storage, HasTarget ? pUseWith->targetLocationContext() : pUseWith->locationContext());
    }
    case zarno::input::GAMEACTION_UseOnCreature: {
        const auto* pOnCreature = dynamic_cast<const zarno::input::TGameActionUseOnCreature*>(pGameAction.get());
        return pOnCreature ? creaturePlaceholder(pOnCreature->creatureId()) : nullptr;
    }
    case zarno::input::GAMEACTION_Look: {
        const auto* pLook = dynamic_cast<const zarno::input::TGameActionLook*>(pGameAction.get());
        const auto* pPlace = pLook
            ? dynamic_cast<const zarno::input::TLocationWorldMapCoordinateWithStackPositionContext*>(
                pLook->locationContext().get())
            : nullptr;
        // Ignores the stored stack position and asks for the field's present look target, so the
        // highlight follows changes in the stack.
        return pPlace ? mapActionsTopLook(Storage, pPlace->coordinate()) : nullptr;
    }
    case zarno::input::GAMEACTION_LookAtCreature:
    case zarno::input::GAMEACTION_Attack:
    case zarno::input::GAMEACTION_StopAttack:
    case zarno::input::GAMEACTION_Follow:
    case zarno::input::GAMEACTION_StopFollow:
    case zarno::input::GAMEACTION_CreatureEntry:
    case zarno::input::GAMEACTION_CopyCreatureName: {
        const auto* pCreature = dynamic_cast<const zarno::input::TGameActionCreature*>(pGameAction.get());
        return pCreature ? creaturePlaceholder(pCreature->creatureId()) : nullptr;
    }
    case zarno::input::GAMEACTION_PlayerMovementIntent: {
        const auto* pWalk = dynamic_cast<const zarno::input::TGameActionPlayerMovementIntent*>(pGameAction.get());
        const auto* pTarget = pWalk
            ? dynamic_cast<const zarno::input::TMovementIntentTargetCoordinate*>(pWalk->intent().get())
            : nullptr;
        const auto* pObject = pTarget ? mapActionsTopLook(Storage, pTarget->target()) : nullptr;
        // A walk highlights something only if the look target at its destination has default
        // action 4; plain ground with default action 0 gives null.
        return pObject && pObject->appearanceType().defaultAction == PlayerActionAutowalkHighlight ? pObject : nullptr;
    }
    case zarno::input::GAMEACTION_StartTalkingToNpc: {
        const auto* pTalk = dynamic_cast<const zarno::input::TGameActionStartTalkingToNPC*>(pGameAction.get());
        return pTalk ? creaturePlaceholder(pTalk->creatureId()) : nullptr;
    }
    case SmartClickType:
        // A smart click is highlighted like the action it wraps. One without a default action
        // passes null and ends at the first check.
        return highlightObjectForGameAction(mapActionsWrapped(pGameAction), Storage);
    default:
        return nullptr;
    }
}

} // namespace zarno::worldmap
