#include "quickloot/TQuickLootGameActionHandler.h"

#include "input/EGameActionType.h"
#include "input/actions/objects/TGameActionManagedContainer.h"
#include "input/actions/objects/TGameActionQuickLoot.h"
#include "input/actions/objects/TGameActionSelectLootContainer.h"
#include "input/actions/objects/TGameActionSelectObtainContainer.h"
#include "input/actions/objects/TGameActionSetLootContainerFallback.h"
#include "input/actions/chat/TGameActionToggleBlackWhitelistStatus.h"

namespace zarno::quickloot {

namespace {

// Calls the slot with the action as its class; an action whose class does not fit its type is ignored.
template <typename TAction, typename THandler>
void dispatch(const std::shared_ptr<zarno::input::IGameAction>& pGameAction, THandler Handler)
{
    if (auto pAction = std::dynamic_pointer_cast<TAction>(pGameAction))
        Handler(std::move(pAction));
}

} // namespace

TQuickLootGameActionHandler::TQuickLootGameActionHandler(QObject* pParent)
    : QObject(pParent)
{
}

void TQuickLootGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    using namespace zarno::input;
    if (!pGameAction)
        return;
    switch (pGameAction->type()) {
    case GAMEACTION_QuickLoot:
        dispatch<TGameActionQuickLoot>(pGameAction, [this](auto pAction) { handleQuickLootAction(pAction); });
        break;
    case GAMEACTION_SelectLootContainer:
        dispatch<TGameActionSelectLootContainer>(
            pGameAction, [this](auto pAction) { handleSelectLootContainerAction(pAction); });
        break;
    case GAMEACTION_ClearLootContainer:
        dispatch<TGameActionManagedContainer>(
            pGameAction, [this](auto pAction) { handleClearLootContainerAction(pAction); });
        break;
    case GAMEACTION_OpenLootContainer:
        dispatch<TGameActionManagedContainer>(
            pGameAction, [this](auto pAction) { handleOpenLootContainerAction(pAction); });
        break;
    case GAMEACTION_SelectObtainContainer:
        dispatch<TGameActionSelectObtainContainer>(
            pGameAction, [this](auto pAction) { handleSelectObtainContainerAction(pAction); });
        break;
    case GAMEACTION_ClearObtainContainer:
        dispatch<TGameActionManagedContainer>(
            pGameAction, [this](auto pAction) { handleClearObtainContainerAction(pAction); });
        break;
    case GAMEACTION_OpenObtainContainer:
        dispatch<TGameActionManagedContainer>(
            pGameAction, [this](auto pAction) { handleOpenObtainContainerAction(pAction); });
        break;
    case GAMEACTION_SetLootContainerFallback:
        dispatch<TGameActionSetLootContainerFallback>(
            pGameAction, [this](auto pAction) { handleSetLootContainerFallbackAction(pAction); });
        break;
    case GAMEACTION_AddToBlackWhitelist:
        dispatch<TGameActionToggleBlackWhitelistStatus>(
            pGameAction, [this](auto pAction) { handleAddToBlackWhitelistStatusAction(pAction); });
        break;
    case GAMEACTION_RemoveFromBlackWhitelist:
        dispatch<TGameActionToggleBlackWhitelistStatus>(
            pGameAction, [this](auto pAction) { handleRemoveFromBlackWhitelistStatusAction(pAction); });
        break;
    default:
        break;
    }
}

// The managed-container protocol handler and the quick-loot list that these slots drive belong to the
// containers area; until they are wired in, the slots have nothing to act on.
void TQuickLootGameActionHandler::handleQuickLootAction(std::shared_ptr<zarno::input::TGameActionQuickLoot>) { }
void TQuickLootGameActionHandler::handleSelectLootContainerAction(
    std::shared_ptr<zarno::input::TGameActionSelectLootContainer>)
{
}
void TQuickLootGameActionHandler::handleClearLootContainerAction(
    std::shared_ptr<zarno::input::TGameActionManagedContainer>)
{
}
void TQuickLootGameActionHandler::handleOpenLootContainerAction(
    std::shared_ptr<zarno::input::TGameActionManagedContainer>)
{
}
void TQuickLootGameActionHandler::handleSelectObtainContainerAction(
    std::shared_ptr<zarno::input::TGameActionSelectObtainContainer>)
{
}
void TQuickLootGameActionHandler::handleClearObtainContainerAction(
    std::shared_ptr<zarno::input::TGameActionManagedContainer>)
{
}
void TQuickLootGameActionHandler::handleOpenObtainContainerAction(
    std::shared_ptr<zarno::input::TGameActionManagedContainer>)
{
}
void TQuickLootGameActionHandler::handleSetLootContainerFallbackAction(
    std::shared_ptr<zarno::input::TGameActionSetLootContainerFallback>)
{
}
void TQuickLootGameActionHandler::handleAddToBlackWhitelistStatusAction(
    std::shared_ptr<zarno::input::TGameActionToggleBlackWhitelistStatus>)
{
}
void TQuickLootGameActionHandler::handleRemoveFromBlackWhitelistStatusAction(
    std::shared_ptr<zarno::input::TGameActionToggleBlackWhitelistStatus>)
{
}

} // namespace zarno::quickloot
