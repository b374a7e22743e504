/*
 * Builds the lists of actions offered for an object at a location and for a creature. An object's
 * list starts with looking, and while it grows one action is kept as the candidate default, which
 * ends up inside a smart click unless a default flag or a creature overrules it. Creature lists
 * look the creature up in the shared storage first and then branch on own character, NPC or other.
 * Both paths meet in the default creature action, so a creature answers a smart click alike on the
 * map and in a list. Entries are appended in a fixed order, and the caller's list is never
 * cleared.
 */
#include "actionhandlers/handlers/TGenericObjectGameActionProvider.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "creatures/TInspectPlayerGameActionProvider.h"
#include "creatures/TPartyGameActionProvider.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionStartTalkingToNPC.h"
#include "gameactions/actions/chat/TGameActionToggleBlackWhitelistStatus.h"
#include "gameactions/actions/client/TGameActionShowLenshelp.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionBuyHirelingNameOrSexChange.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionOpenPreyDialog.h"
#include "gameactions/actions/objects/TGameActionConfigureShowOffSocket.h"
#include "gameactions/actions/objects/TGameActionGatherAll.h"
#include "gameactions/actions/objects/TGameActionInspectObject.h"
#include "gameactions/actions/objects/TGameActionLook.h"
#include "gameactions/actions/objects/TGameActionMarketBrowse.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionOpen.h"
#include "gameactions/actions/objects/TGameActionOpenInNewWindow.h"
#include "gameactions/actions/objects/TGameActionPlayerTradeItem.h"
#include "gameactions/actions/objects/TGameActionQuickLoot.h"
#include "gameactions/actions/objects/TGameActionRotate.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "gameactions/actions/objects/TGameActionStashOpenStowStackDialog.h"
#include "gameactions/actions/objects/TGameActionStashStowContainerContent.h"
#include "gameactions/actions/objects/TGameActionStashStowStack.h"
#include "gameactions/actions/objects/TGameActionStashStowType.h"
#include "gameactions/actions/objects/TGameActionUnwrap.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/actions/objects/TGameActionWrap.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionGetTextForReport.h"
#include "gameactions/actions/player/TGameActionMountPlayer.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/actions/player/TGameActionReportCharacter.h"
#include "gameactions/actions/player/TGameActionReportHireling.h"
#include "gameactions/actions/player/TGameActionRequestOutfitsFromServer.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/actions/player/TGameActionUnmountPlayer.h"
#include "gameactions/contexts/TDecoItemKitObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TLocationBattleListGameActionContext.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"
#include "gameactions/contexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/TQuickLootOptions.h"

#include <stdexcept>

namespace zarno::input {

namespace {

constexpr quint8 NPC_CREATURE_TYPE = 2;
// Compared with the NPC speech flag, and it counts only together with the NPC creature type.
constexpr quint8 HIRELING_NPC_CATEGORY = 7;

// Gives the location as a container slot, or null when there is no location or it is of another
// kind. The pointer is borrowed from pLocation, so it must not outlive it.
const TLocationContainerWithSlotGameActionContext* objectProviderSlot(const std::shared_ptr<IGameActionContext>& pLocation)
{
    return pLocation && pLocation->contextType() == TLocationContainerWithSlotGameActionContext::ContextType
               ? dynamic_cast<const TLocationContainerWithSlotGameActionContext*>(pLocation.get())
               : nullptr;
}

// Counterpart of objectProviderSlot for map fields. Callers read null as "not on the map" and then
// leave out whatever needs a coordinate.
const TLocationWorldMapCoordinateWithStackPositionContext* objectProviderMapField(
    const std::shared_ptr<IGameActionContext>& pLocation)
{
    return pLocation && pLocation->contextType() == TLocationWorldMapCoordinateWithStackPositionContext::ContextType
               ? dynamic_cast<const TLocationWorldMapCoordinateWithStackPositionContext*>(pLocation.get())
               : nullptr;
}

// The creature an instance stands for on a map field, or none.
std::shared_ptr<zarno::creatures::TCreature> objectProviderCreatureOf(const zarno::appearances::TAppearanceInstance& Instance)
{
    // The flag is tested before the cast, and a creature instance that is not a placeholder still
    // gives null, so callers need only one null test.
    if (!Instance.isCreature()) {
        return nullptr;
    }
    const auto* pPlaceholder = dynamic_cast<const zarno::appearances::TCreaturePlaceholderAppearanceInstance*>(&Instance);
    return pPlaceholder ? pPlaceholder->creature() : nullptr;
}

// Player corpses are ruled out even when they are containers, so neither a map field nor a browsed
// field offers quick loot for them through this test.
bool isLootableCorpseContainer(const zarno::appearances::TAppearanceType& Type)
{
    return Type.container && Type.corpse && !Type.playerCorpse && Type.kind == zarno::appearances::EAppearanceKind::OBJECT;
}

} // namespace

// The collaborators are shared, and each may be null: the entries that depend on a missing one are
// left out or fall back to a plain choice. Loot options arrive separately through setLootOptions.
TGenericObjectGameActionProvider::TGenericObjectGameActionProvider(
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TGenericChatGameActionProvider> pChatProvider,
    std::shared_ptr<zarno::creatures::TPartyGameActionProvider> pPartyProvider,
    std::shared_ptr<zarno::creatures::TInspectPlayerGameActionProvider> pInspectPlayerProvider,
    std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootListStorage)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pChatProvider(std::move(pChatProvider))
    , m_pPartyProvider(std::move(pPartyProvider))
    , m_pInspectPlayerProvider(std::move(pInspectPlayerProvider))
    , m_pQuickLootListStorage(std::move(pQuickLootListStorage))
{
}

TGenericObjectGameActionProvider::~TGenericObjectGameActionProvider() = default;

// Replaces earlier options. Passing null withdraws quick loot from flagged container slots again,
// while corpses on the map or in a browsed field do not depend on the options.
void TGenericObjectGameActionProvider::setLootOptions(std::shared_ptr<zarno::quickloot::TQuickLootOptions> pLootOptions)
{
    m_pLootOptions = std::move(pLootOptions);
}

// Without a storage every id counts as unknown. addCreatureActions relies on this: a creature
// found here proves that the storage is set.
std::shared_ptr<zarno::creatures::TCreature> TGenericObjectGameActionProvider::findCreature(qint32 CreatureId) const
{
    return m_pCreatureStorage ? m_pCreatureStorage->findCreature(static_cast<zarno::creatures::TCreatureID>(CreatureId))
                              : nullptr;
}

// The type's flags pick the kind of context and the instance supplies the extra value. The first
// matching flag wins, in the order liquid, upgrade, decoration kit, so a liquid container that
// also has an upgrade classification gets the liquid context and its tier is not carried. If the
// instance is not of the matching class, the extra value is 0.
std::shared_ptr<IGameActionContext> TGenericObjectGameActionProvider::objectContextFor(
    const zarno::appearances::TAppearanceInstance& Instance) const
{
    const auto& Type = Instance.appearanceType();
    const auto Id = static_cast<quint16>(Type.id);
    if (Type.liquidContainer) {
        const auto* pLiquid = dynamic_cast<const zarno::appearances::TLiquidObjectAppearanceInstance*>(&Instance);
        return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(
            Id, pLiquid ? static_cast<quint8>(pLiquid->liquidType()) : 0);
    }
    if (Type.hasUpgradeClassification) {
        const auto* pUpgradeable = dynamic_cast<const zarno::appearances::TUpgradeableObjectAppearanceInstance*>(&Instance);
        return std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(
            Id, pUpgradeable ? pUpgradeable->upgradeTier() : 0);
    }
    if (!Type.decoItemKit) {
        return std::make_shared<TObjectApperanceTypeGameActionContext>(Id);
    }
    const auto* pKit = dynamic_cast<const zarno::appearances::TDecoItemKitAppearanceInstance*>(&Instance);
    return std::make_shared<TDecoItemKitObjectApperanceTypeGameActionContext>(
        Id, pKit ? pKit->decorationObjectTypeId() : 0);
}

// Appends to Actions and leaves it untouched for a null instance. Stash and Market let the caller
// switch those groups off. Example: a plain usable container in a slot, with no other flags and
// both switches off, gives look, open, open in new window, manage loot container, move, target
// selected and a smart click on open.
void TGenericObjectGameActionProvider::addObjectActions(TActions& Actions,
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance,
    const std::shared_ptr<IGameActionContext>& pLocation, bool Stash, bool Market) const
{
    if (!pInstance) {
        return;
    }
    const auto& Type = pInstance->appearanceType();
    const auto TypeId = static_cast<quint16>(Type.id);
    const auto pObject = objectContextFor(*pInstance);
    const auto& Special = zarno::appearances::specialMeaningAppearanceIds;
    const bool SupplyStash = TypeId == Special.supplyStashId;
    const auto* pSlot = objectProviderSlot(pLocation);
    const auto* pMapField = objectProviderMapField(pLocation);
    const auto pCreature = objectProviderCreatureOf(*pInstance);

    // One look action serves both as the first entry and as the fallback default further down, so
    // it is made whatever the type's flags are.
    const auto pLook = std::make_shared<TGameActionLook>(pLocation, pObject);
    Actions.push_back(pLook);
    if (Type.take && !Type.ignoreLook) {
        Actions.push_back(std::make_shared<TGameActionInspectObject>(pLocation));
    }
    // Candidate for the smart click. Each of the three branches below sets it, so it is not null
    // when the default is chosen.
    std::shared_ptr<IGameAction> pDefault;
    if (Type.container) {
        const auto pOpen = std::make_shared<TGameActionOpen>(pLocation, pObject);
        Actions.push_back(pOpen);
        std::shared_ptr<IGameAction> pOpenInNewWindow;
        if (!SupplyStash) {
            pOpenInNewWindow = std::make_shared<TGameActionOpenInNewWindow>(pLocation, pObject);
            Actions.push_back(pOpenInNewWindow);
        }
        Actions.push_back(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_OpenManageLootContainer));
        // In a slot a container opens in place, elsewhere in a new window. The supply stash has no
        // new-window action, so it must take the first branch or the default would be null.
        pDefault = (SupplyStash || pSlot != nullptr) ? std::shared_ptr<IGameAction>(pOpen) : pOpenInNewWindow;
    } else if (Type.multiUse) {
        pDefault = std::make_shared<TGameActionUseWith>(pLocation, pObject);
        Actions.push_back(pDefault);
    } else {
        pDefault = std::make_shared<TGameActionUse>(pLocation, pObject);
        Actions.push_back(pDefault);
    }
    if (TypeId == Special.standardRewardChestId) {
        Actions.push_back(std::make_shared<gameactions::TGameActionGatherAll>(pLocation, pObject));
    }
    // A type flagged for both gets only the wrap entry.
    if (Type.wrap) {
        Actions.push_back(std::make_shared<TGameActionWrap>(pLocation, pObject));
    } else if (Type.unwrap) {
        Actions.push_back(std::make_shared<TGameActionUnwrap>(pLocation, pObject));
    }
    if (Type.showOffSocket) {
        Actions.push_back(std::make_shared<TGameActionConfigureShowOffSocket>(pLocation, pObject));
    }
    // A show-off socket can be turned even when its type lacks the rotate flag.
    if (Type.rotate || Type.showOffSocket) {
        Actions.push_back(std::make_shared<TGameActionRotate>(pLocation, pObject));
    }
    if (Type.reportable) {
        Actions.push_back(std::make_shared<TGameActionGetTextForReport>(pLocation, pObject));
    }
    if (Type.take && !Type.unmove) {
        Actions.push_back(std::make_shared<TGameActionPlayerTradeItem>(pLocation, pObject, 0));
    }
    // Corpses of either kind cannot be listed, nor can objects that cannot be taken or moved. The
    // action number tells the current state: 256 when the type is already in the list, 255 when it
    // is not.
    if (m_pQuickLootListStorage && Type.take && !Type.unmove && !Type.corpse && !Type.playerCorpse) {
        Actions.push_back(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
            m_pQuickLootListStorage->contains(TypeId) ? 256 : 255, TypeId));
    }
    if (Type.hasCyclopediaType) {
        Actions.push_back(std::make_shared<TGameActionOpenCyclopedia>(ECyclopediaTab::Items, Type.cyclopediaType));
    }
    const auto* pCumulative = dynamic_cast<const zarno::appearances::TCumulativeObjectAppearanceInstance*>(pInstance.get());
    // The count is used only when the type is cumulative and the instance really is a stack;
    // everything else moves as 1. A stack of 40 gives 40 here and again in the stow dialog below.
    const quint8 Amount = (Type.cumulative && pCumulative) ? pCumulative->count() : 1;
    Actions.push_back(std::make_shared<TGameActionMoveObject>(pLocation, pObject, Amount));
    // Another creature is targeted by its id. The own character and ordinary objects keep the
    // object context.
    const bool OtherCreature = pCreature && !pCreature->isPlayer();
    Actions.push_back(std::make_shared<TGameActionTargetSelected>(pLocation,
        OtherCreature ? std::make_shared<TObjectCreatureGameActionContext>(static_cast<qint32>(pCreature->getID()))
                      : pObject));
    // Lens help needs a coordinate, so it exists only on the map. A creature comes before the
    // type's own id, and that before the container fallback: a container with id 1005 shows 1005,
    // one without an id shows 1002, and a plain object with neither gets no entry.
    if (pMapField != nullptr) {
        qint32 LensHelpId = 0;
        if (pCreature) {
            LensHelpId = pCreature->isPlayer() ? 1001 : 1000;
        } else if (Type.lensHelpId != 0) {
            LensHelpId = Type.lensHelpId;
        } else if (Type.container) {
            LensHelpId = 1002;
        }
        if (LensHelpId != 0) {
            Actions.push_back(std::make_shared<TGameActionShowLenshelp>(LensHelpId, pMapField->coordinate()));
        }
    }
    const bool LootOnMap = pMapField != nullptr && isLootableCorpseContainer(Type);
    const bool LootInBrowsedCorpse = pSlot != nullptr && pSlot->browseField() && isLootableCorpseContainer(Type);
    // This way in goes by the slot's corpse flag and the options alone; the object's own type is
    // not tested, so things lying inside a corpse qualify too.
    const bool LootFromSlot = pSlot != nullptr && pSlot->monsterCorpse() && m_pLootOptions
                              && m_pLootOptions->lootsFromContainerSlots();
    if (LootOnMap || LootInBrowsedCorpse || LootFromSlot) {
        Actions.push_back(std::make_shared<TGameActionQuickLoot>(pLocation, pObject));
    }

    // Exactly one smart click is added, chosen in this order: the type's explicit default, then
    // the creature standing for the instance, then use or look.
    if (Type.hasDefaultAction) {
        switch (Type.defaultAction) {
        case 0:
        case 1:
            pDefault = pLook;
            break;
        // These values keep the candidate built above: open, use with, or use.
        case 2:
        case 3:
            break;
        // Walking needs a target coordinate, so away from the map this falls back to looking.
        case 4:
            pDefault = pMapField != nullptr
                           ? std::shared_ptr<IGameAction>(makeMovementIntentToCoordinate(pMapField->coordinate(), 1))
                           : std::shared_ptr<IGameAction>(pLook);
            break;
        // The entries appended so far stay in the caller's list when this throws.
        default:
            throw std::logic_error("missing case statement (AppearanceType.defaultAction())");
        }
        Actions.push_back(std::make_shared<TGameActionSmartClick>(pDefault));
    } else if (pCreature) {
        addDefaultCreatureAction(Actions, *pCreature);
    } else {
        // An object that is not usable is looked at, although its use entry is still in the list.
        Actions.push_back(std::make_shared<TGameActionSmartClick>(Type.usable ? pDefault : pLook));
    }

    // The stack action is not offered directly but handed to the dialog action, which carries it
    // with the full amount.
    if (Stash && Type.isStowable()) {
        Actions.push_back(std::make_shared<TGameActionStashStowType>(pLocation, pObject));
        Actions.push_back(std::make_shared<TGameActionStashOpenStowStackDialog>(
            std::make_shared<TGameActionStashStowStack>(pLocation, pObject, Amount)));
    }
    if (Stash && Type.container && !SupplyStash) {
        Actions.push_back(std::make_shared<TGameActionStashStowContainerContent>(pLocation, pObject));
    }
    if (Market && Type.marketProperties) {
        const auto* pUpgradeable = dynamic_cast<const zarno::appearances::TUpgradeableObjectAppearanceInstance*>(pInstance.get());
        // Only classified types pass a tier, and an instance without one counts as tier 0.
        if (Type.hasUpgradeClassification) {
            Actions.push_back(std::make_shared<TGameActionMarketBrowse>(TypeId, 1, pUpgradeable ? pUpgradeable->upgradeTier() : 0));
        } else {
            Actions.push_back(std::make_shared<TGameActionMarketBrowse>(TypeId));
        }
    }
}

// Example: a creature that is neither NPC nor player, not attacked and not followed, gives actions
// 33 and 35, copy name, target selected, look, a smart click on 33 and the closing creature entry.
void TGenericObjectGameActionProvider::addCreatureActions(TActions& Actions, qint32 CreatureId) const
{
    const auto pCreature = findCreature(CreatureId);
    if (pCreature) {
        const auto& Creature = *pCreature;
        const auto Id = static_cast<qint32>(Creature.getID());
        const bool Own = Creature.isPlayer();
        // Hirelings are NPCs with extra entries for outfit, report and name or sex change, but
        // without a follow entry.
        const bool Hireling = Creature.getType() == NPC_CREATURE_TYPE && Creature.getNpcSpeechFlag() == HIRELING_NPC_CATEGORY;
        if (Own) {
            Actions.push_back(std::make_shared<TGameActionRequestOutfitsFromServer>(0));
            if (Creature.isMounted()) {
                Actions.push_back(std::make_shared<TGameActionUnmountPlayer>());
            } else {
                Actions.push_back(std::make_shared<TGameActionMountPlayer>());
            }
            Actions.push_back(std::make_shared<TGameActionOpenPreyDialog>(0));
        } else {
            if (Creature.getType() == NPC_CREATURE_TYPE) {
                Actions.push_back(std::make_shared<TGameActionStartTalkingToNPC>(Id));
                if (Hireling) {
                    Actions.push_back(std::make_shared<TGameActionRequestOutfitsFromServer>(2, 0, Id));
                    Actions.push_back(
                        std::make_shared<TGameActionReportHireling>(GAMEACTION_ReportHireling, Creature.getName(), Id));
                    Actions.push_back(std::make_shared<TGameActionBuyHirelingNameOrSexChange>(Id));
                }
            } else {
                // Target ids are compared to pick the number: 34 for the creature attacked now,
                // otherwise 33. Following works the same way below with 36 and 35.
                const bool Attacked = m_pCreatureStorage->getAttackTargetID() == Creature.getID();
                Actions.push_back(std::make_shared<TGameActionCreature>(Attacked ? 34 : 33, Id));
            }
            if (!Hireling) {
                const bool Followed = m_pCreatureStorage->getFollowTargetID() == Creature.getID();
                Actions.push_back(std::make_shared<TGameActionCreature>(Followed ? 36 : 35, Id));
            }
        }
        // Name actions and the report are for other players only, whereas the party and inspect
        // entries below are also requested for the own character.
        if (Creature.isPlayerType() && !Own) {
            if (m_pChatProvider) {
                m_pChatProvider->addNameActions(Actions, Creature.getName());
            }
            Actions.push_back(std::make_shared<TGameActionReportCharacter>(GAMEACTION_ReportBot, Creature.getName()));
        }
        if (Creature.isPlayerType()) {
            if (m_pPartyProvider) {
                m_pPartyProvider->addGameActions(Actions, Id);
            }
            if (m_pInspectPlayerProvider) {
                m_pInspectPlayerProvider->addGameActions(Actions, Id);
            }
        }
        Actions.push_back(std::make_shared<TGameActionCreature>(GAMEACTION_CopyCreatureName, Id));
        Actions.push_back(std::make_shared<TGameActionTargetSelected>(
            std::make_shared<TLocationBattleListGameActionContext>(), std::make_shared<TObjectCreatureGameActionContext>(Id)));
        Actions.push_back(std::make_shared<TGameActionCreature>(GAMEACTION_LookAtCreature, Id));
        addDefaultCreatureAction(Actions, Creature);
    }
    // Added even when no creature was found, then with id 0, so the list always ends with this
    // entry.
    Actions.push_back(std::make_shared<TGameActionCreature>(
        GAMEACTION_CreatureEntry, pCreature ? static_cast<qint32>(pCreature->getID()) : 0));
}

// Appends a single smart click. The order of tests matters: the own character is looked at before
// anything else is asked, NPCs are talked to whatever their party flag, and only the rest can be
// attacked. A party flag of 3 to 10 turns the click into a look, so flag 5 looks while flag 2
// attacks with 33 or 34.
void TGenericObjectGameActionProvider::addDefaultCreatureAction(
    TActions& Actions, const zarno::creatures::TCreature& Creature) const
{
    const auto Id = static_cast<qint32>(Creature.getID());
    std::shared_ptr<IGameAction> pDefault;
    if (Creature.isPlayer()) {
        pDefault = std::make_shared<TGameActionCreature>(GAMEACTION_LookAtCreature, Id);
    } else if (Creature.getType() == NPC_CREATURE_TYPE) {
        pDefault = std::make_shared<TGameActionStartTalkingToNPC>(Id);
    } else if (Creature.getPartyFlag() >= 3 && Creature.getPartyFlag() <= 10) {
        pDefault = std::make_shared<TGameActionCreature>(GAMEACTION_LookAtCreature, Id);
    } else {
        // The storage is tested here because a creature from a map instance arrives without a
        // lookup; with no storage it counts as not attacked.
        const bool Attacked = m_pCreatureStorage && m_pCreatureStorage->getAttackTargetID() == Creature.getID();
        pDefault = std::make_shared<TGameActionCreature>(Attacked ? 34 : 33, Id);
    }
    Actions.push_back(std::make_shared<TGameActionSmartClick>(pDefault));
}

} // namespace zarno::input
