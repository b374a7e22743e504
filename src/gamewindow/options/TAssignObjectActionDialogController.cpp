/*
 * Runs the choice of an object for a button, from the pick in the game window to the request that
 * assigns it. Opening for a button hides the dialog and publishes a target selection;
 * handleGameAction then receives the pick and the end of that selection. openWithAction turns a
 * pick into a type identity and a default use, and openWithObject builds the instance that the
 * view's properties read. Applying stores the chosen use and emits requestAssignObject; the button
 * itself is not changed here. The button number is stored before the selection starts, because the
 * later pick is opened for it.
 */
#include "gamewindow/options/TAssignObjectActionDialogController.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "gamewindow/GamewindowLogging.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/player/TGameActionStartTargetSelection.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/contexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"

#include <QColor>
#include <QQuickItem>
#include <QUrl>

namespace zarno::gamewindow {

namespace {

// The view sends the use type as a plain number. Anything above Equip becomes Use, so no larger
// number is cast to the enum.
zarno::config::EHotkeyUseObjectType useTypeFromNumber(uint Number)
{
    using zarno::config::EHotkeyUseObjectType;
    return Number <= static_cast<uint>(EHotkeyUseObjectType::Equip) ? static_cast<EHotkeyUseObjectType>(Number)
                                                                     : EHotkeyUseObjectType::Use;
}

} // namespace

TAssignObjectActionDialogController::TAssignObjectActionDialogController(
    quint8 ActionBarId, QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TAssignActionDialogControllerBase(ActionBarId, pQmlEngine, pParentItem, pParent)
{
}

TAssignObjectActionDialogController::~TAssignObjectActionDialogController() = default;

// Needed before a pick can be taken: without a factory openWithAction returns at once, while
// openWithObject still runs but holds no instance.
void TAssignObjectActionDialogController::setAppearanceInstanceFactory(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory)
{
    m_pAppearanceInstanceFactory = std::move(pFactory);
}

void TAssignObjectActionDialogController::setClientSettingSmoothFiltering(bool Smooth)
{
    if (Smooth != m_ClientSettingSmoothFiltering) {
        m_ClientSettingSmoothFiltering = Smooth;
        Q_EMIT changed();
    }
}

uint TAssignObjectActionDialogController::objectID() const
{
    return m_pObjectInstance ? m_pObjectInstance->appearanceType().id : 0;
}

uint TAssignObjectActionDialogController::objectCount() const
{
    // The cast gives null both for no object and for an object that is not a stack, so either
    // counts as 1.
    const auto* pStack
        = dynamic_cast<const zarno::appearances::TCumulativeObjectAppearanceInstance*>(m_pObjectInstance.get());
    return pStack != nullptr ? pStack->count() : 1;
}

uint TAssignObjectActionDialogController::upgradeTier() const
{
    // Null for no object as well as for one without tiers; both read as tier 0.
    const auto* pUpgradeable
        = dynamic_cast<const zarno::appearances::TUpgradeableObjectAppearanceInstance*>(m_pObjectInstance.get());
    return pUpgradeable != nullptr ? pUpgradeable->upgradeTier() : 0;
}

zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType
TAssignObjectActionDialogController::liquidType() const
{
    return zarno::qmlcomponents::getQmlLiquidType(m_pObjectInstance);
}

zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection
TAssignObjectActionDialogController::hookDirection() const
{
    return zarno::qmlcomponents::getQmlHookDirection(m_pObjectInstance);
}

// Ammo passes whatever its slot. Otherwise a clothes slot is needed: a container of slot 5 passes,
// one of slot 3 does not, a non-container of slot 3 does. The default chosen in openWithAction is
// stricter and does not preselect Equip for a container.
bool TAssignObjectActionDialogController::canBeEquiped() const
{
    if (!m_pObjectInstance) {
        return false;
    }
    const auto& Type = m_pObjectInstance->appearanceType();
    // Clothes of slots 3 and 11 that are containers are carried, not worn from a button.
    return Type.ammo
        || (Type.hasClothesSlot && (!Type.container || (Type.clothesSlot != 3 && Type.clothesSlot != 11)));
}

bool TAssignObjectActionDialogController::canBeMultiUsed() const
{
    return m_pObjectInstance && m_pObjectInstance->appearanceType().multiUse;
}

bool TAssignObjectActionDialogController::canHaveSmartMode() const
{
    return m_pObjectInstance && m_pObjectInstance->appearanceType().hasExpireCounterpart;
}

void TAssignObjectActionDialogController::openForButton(TActionButtonID ButtonId)
{
    m_ButtonID = ButtonId;
    startTargetSelection();
}

void TAssignObjectActionDialogController::startTargetSelection()
{
    // The flag and the pointer are set before the publish, so handleGameAction recognises this
    // action as its own even if it comes back within the emit.
    m_TargetSelectionActive = true;
    m_pOwnTargetSelection = std::make_shared<zarno::input::TGameActionStartTargetSelection>(nullptr);
    hideDialog();
    Q_EMIT publishGameAction(m_pOwnTargetSelection);
}

void TAssignObjectActionDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction || !m_TargetSelectionActive) {
        return;
    }
    // The type lookup in openWithAction has no handler of its own, so a standard exception from it
    // is logged here instead of leaving the slot.
    try {
        if (pGameAction->type() == zarno::input::TGameActionStartTargetSelection::Type) {
            // A selection started after ours (a use-with hotkey, another bar's dialog) picks for its own action.
            if (pGameAction != m_pOwnTargetSelection) {
                // Without the pointer later picks are ignored, but m_TargetSelectionActive stays
                // set, so the end of the other selection still brings a hidden dialog back.
                m_pOwnTargetSelection.reset();
            }
        } else if (pGameAction->type() == zarno::input::TGameActionTargetSelected::Type) {
            if (!m_pOwnTargetSelection) {
                return;
            }
            const auto* pSelected = dynamic_cast<const zarno::input::TGameActionTargetSelected*>(pGameAction.get());
            const auto* pContext = pSelected != nullptr
                ? dynamic_cast<const zarno::input::TObjectApperanceTypeGameActionContext*>(
                      pSelected->objectContext().get())
                : nullptr;
            if (pContext != nullptr
                && pContext->contextType() == zarno::input::TObjectApperanceTypeGameActionContext::ContextType) {
                // The pick only fills the dialog; it is assigned once the player applies it.
                openWithAction(m_ButtonID, *pContext, false);
            }
        } else if (pGameAction->type() == input::GAMEACTION_TargetSelectionFinished) {
            m_TargetSelectionActive = false;
            m_pOwnTargetSelection.reset();
            // An item that is already visible needs nothing more. A hidden one, left by a
            // selection that ended without an accepted pick, returns with the object it had
            // before.
            if (m_pDialogItem != nullptr && !m_pDialogItem->isVisible()) {
                showDialog();
            }
        }
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Assign-object dialog: the picked object cannot be shown:" << Error.what();
    }
}

void TAssignObjectActionDialogController::openWithAction(TActionButtonID ButtonId,
    const zarno::input::TObjectApperanceTypeGameActionContext& Context, bool ApplyImmediately)
{
    if (!m_pAppearanceInstanceFactory) {
        return;
    }
    const quint16 TypeId = Context.objectTypeId();
    const auto& Type = m_pAppearanceInstanceFactory->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId);
    // A type without the take flag is refused before any member changes, so the dialog keeps its
    // earlier object; the player gets a status line instead.
    if (!Type.take) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetStatusLine>(
            qtTrId("invalid_object"), QColor(240, 240, 240, 255)));
        return;
    }
    zarno::appearances::TObjectAppearanceInstanceTypeID Identity;
    Identity.typeId = TypeId;
    // The detail is read only when the context's class and its variant agree. Liquid and
    // upgradeable are tested before cumulative, so a cumulative type with a liquid context gets
    // the liquid identity and no count here.
    if (const auto* pLiquid = dynamic_cast<const zarno::input::TLiquidObjectApperanceTypeGameActionContext*>(&Context);
        pLiquid != nullptr && Context.objectTypeVariant() == zarno::input::TObjectApperanceTypeGameActionContext::Liquid) {
        Identity.kind = 1;
        Identity.liquidType = pLiquid->objectTypeDetail();
    } else if (const auto* pUpgradeable
               = dynamic_cast<const zarno::input::TUpgradeableObjectApperanceTypeGameActionContext*>(&Context);
               pUpgradeable != nullptr
               && Context.objectTypeVariant() == zarno::input::TObjectApperanceTypeGameActionContext::Upgradeable) {
        Identity.kind = 4;
        Identity.upgradeTier = pUpgradeable->objectTypeDetail();
    } else if (Type.cumulative) {
        Identity.kind = 2;
        Identity.count = 1;
    }
    using zarno::config::EHotkeyUseObjectType;
    EHotkeyUseObjectType UseType = EHotkeyUseObjectType::Use;
    // Equip wins over multi-use: a multi-use type with a clothes slot starts as Equip, but the
    // same type as a container starts as SelectUseTarget. A type with neither trait stays at Use.
    if (Type.hasClothesSlot && !Type.container) {
        UseType = EHotkeyUseObjectType::Equip;
    } else if (Type.multiUse) {
        UseType = EHotkeyUseObjectType::SelectUseTarget;
    }
    openWithObject(ButtonId, Identity, UseType, false, ApplyImmediately);
}

void TAssignObjectActionDialogController::openWithObject(TActionButtonID ButtonId,
    const zarno::appearances::TObjectAppearanceInstanceTypeID& ObjectTypeID,
    zarno::config::EHotkeyUseObjectType UseType, bool UseEquipSmartMode, bool ApplyImmediately)
{
    closeDialog();
    m_ButtonID = ButtonId;
    m_ObjectTypeID = ObjectTypeID;
    // Reset first, so a missing factory or a failed creation does not leave the previous object
    // showing; objectID then reads 0.
    m_pObjectInstance.reset();
    if (m_pAppearanceInstanceFactory) {
        try {
            m_pObjectInstance = m_pAppearanceInstanceFactory->createObjectFromTypeID(ObjectTypeID, {});
        } catch (const std::exception& Error) {
            // An object the appearances cannot draw shows empty; OK and Apply stay off.
            qCWarning(lcGamewindow) << "Assign-object dialog: no object for type" << ObjectTypeID.typeId
                                    << Error.what();
        }
    }
    Q_EMIT objectAppearanceChanged();
    // Emitted even when use type and smart mode stay the same: canBeEquiped, canBeMultiUsed and
    // canHaveSmartMode depend on the new object, and the two store calls signal only a change of
    // their own value.
    Q_EMIT changed();
    storeUseType(UseType);
    storeSmartMode(UseEquipSmartMode);
    // The immediate path sends the same request as a click on Apply and never shows the dialog.
    if (ApplyImmediately) {
        onApplyClicked(static_cast<uint>(UseType), UseEquipSmartMode);
        return;
    }
    showDialogWithView();
}

void TAssignObjectActionDialogController::storeUseType(zarno::config::EHotkeyUseObjectType UseType)
{
    if (UseType != m_UseObjectType) {
        m_UseObjectType = UseType;
        Q_EMIT changed();
    }
}

void TAssignObjectActionDialogController::storeSmartMode(bool Enabled)
{
    if (Enabled != m_SmartModeEnabled) {
        m_SmartModeEnabled = Enabled;
        Q_EMIT changed();
    }
}

// Stores both values first and sends the members, so the request carries the checked use type and
// the view's properties match what was sent. The dialog is not closed, so another choice can be
// applied to the same button.
void TAssignObjectActionDialogController::onApplyClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    storeUseType(useTypeFromNumber(UseObjectTypeEnumId));
    storeSmartMode(UseEquipSmartModeEnabled);
    Q_EMIT requestAssignObject(m_ButtonID, m_ObjectTypeID, m_UseObjectType, m_SmartModeEnabled);
}

void TAssignObjectActionDialogController::onOkClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    // The request is emitted before the close. Closing goes through the virtual onCloseClicked, so
    // an override of it also takes effect for OK.
    onApplyClicked(UseObjectTypeEnumId, UseEquipSmartModeEnabled);
    onCloseClicked();
}

void TAssignObjectActionDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/AssignObjectActionDialog.qml")));
}

} // namespace zarno::gamewindow
