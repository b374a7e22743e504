/*
 * Receives game actions, picks one slot by action type and lets that slot call the protocol
 * handler or change the quick-loot list. The type is examined first and the class second, since
 * several types share one action class. Loot and container actions end in a message built by the
 * protocol handler. List actions only touch the storage, whose change signal then makes the
 * protocol handler send the list, so no slot here sends it directly. A missing collaborator turns
 * the slots that need it into no-ops.
 */
#include "quickloot/TQuickLootGameActionHandler.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionToggleBlackWhitelistStatus.h"
#include "gameactions/actions/objects/TGameActionManagedContainer.h"
#include "gameactions/actions/objects/TGameActionQuickLoot.h"
#include "gameactions/actions/objects/TGameActionSelectLootContainer.h"
#include "gameactions/actions/objects/TGameActionSelectObtainContainer.h"
#include "gameactions/actions/objects/TGameActionSetLootContainerFallback.h"
#include "quickloot/TManagedContainersProtocolMessageHandler.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"

#include <QColor>

#include <utility>

namespace zarno::quickloot {

namespace {

// Calls the slot with the action as its class; an action whose class does not fit its type is ignored.
template <typename TAction, typename THandler>
void dispatch(const std::shared_ptr<zarno::input::IGameAction>& pGameAction, THandler Handler)
{
    // The cast yields null when the object is of another class, so a handler that gets called
    // always receives a valid pointer.
    if (auto pAction = std::dynamic_pointer_cast<TAction>(pGameAction))
        Handler(std::move(pAction));
}

zarno::appearances::EObjectCategory categoryOf(const zarno::input::TGameActionManagedContainer& Action)
{
    // The action carries its category as a number. The cast does not check it; the protocol
    // handler refuses numbers the protocol lacks before it sends anything.
    return static_cast<zarno::appearances::EObjectCategory>(Action.managedContainerId());
}

} // namespace

// Each of the three collaborators may be null, so every slot tests the one it needs before using
// it.
TQuickLootGameActionHandler::TQuickLootGameActionHandler(
    std::shared_ptr<TManagedContainersProtocolMessageHandler> pProtocolHandler,
    std::shared_ptr<TQuickLootBlackWhitelistStorage> pListStorage,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pListStorage(std::move(pListStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TQuickLootGameActionHandler::~TQuickLootGameActionHandler() = default;

void TQuickLootGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    using namespace zarno::input;
    if (!pGameAction)
        return;
    // The type has to decide, because clearing and opening arrive in the same class,
    // TGameActionManagedContainer, for both loot and obtain containers; the class alone could not
    // tell the four apart.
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
    // Adding and removing also share one action class, so the type chooses the direction and the
    // action supplies just the object type.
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

void TQuickLootGameActionHandler::handleQuickLootAction(std::shared_ptr<zarno::input::TGameActionQuickLoot> pAction)
{
    if (!m_pProtocolHandler)
        return;
    // The option is read anew for each action, so a changed setting counts from the next quick
    // loot on. Without client options only the single object is requested.
    const bool AllCorpses
        = m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::quickLootAllCorpsesOnCoordinateEnabled);
    // AllCorpses is a wish, not the final value: the protocol handler drops it when the location
    // is not a map field.
    m_pProtocolHandler->quickLoot(pAction->locationContext(), pAction->objectContext(), AllCorpses);
}

void TQuickLootGameActionHandler::handleSelectLootContainerAction(
    std::shared_ptr<zarno::input::TGameActionSelectLootContainer> pAction)
{
    // categoryOf accepts this action because the select classes derive from
    // TGameActionManagedContainer. The two contexts tell the server which object is to become the
    // container.
    if (m_pProtocolHandler)
        m_pProtocolHandler->selectLootContainer(
            categoryOf(*pAction), pAction->locationContext(), pAction->objectContext());
}

void TQuickLootGameActionHandler::handleClearLootContainerAction(
    std::shared_ptr<zarno::input::TGameActionManagedContainer> pAction)
{
    // Only the category is passed on; the protocol handler sends this action without object or
    // position.
    if (m_pProtocolHandler)
        m_pProtocolHandler->clearLootContainer(categoryOf(*pAction));
}

void TQuickLootGameActionHandler::handleOpenLootContainerAction(
    std::shared_ptr<zarno::input::TGameActionManagedContainer> pAction)
{
    if (m_pProtocolHandler)
        m_pProtocolHandler->openLootContainer(categoryOf(*pAction));
}

void TQuickLootGameActionHandler::handleSelectObtainContainerAction(
    std::shared_ptr<zarno::input::TGameActionSelectObtainContainer> pAction)
{
    // Same path as selecting a loot container, but the message carries the obtain action, so a
    // category can have a different container for each purpose.
    if (m_pProtocolHandler)
        m_pProtocolHandler->selectObtainContainer(
            categoryOf(*pAction), pAction->locationContext(), pAction->objectContext());
}

void TQuickLootGameActionHandler::handleClearObtainContainerAction(
    std::shared_ptr<zarno::input::TGameActionManagedContainer> pAction)
{
    if (m_pProtocolHandler)
        m_pProtocolHandler->clearObtainContainer(categoryOf(*pAction));
}

void TQuickLootGameActionHandler::handleOpenObtainContainerAction(
    std::shared_ptr<zarno::input::TGameActionManagedContainer> pAction)
{
    if (m_pProtocolHandler)
        m_pProtocolHandler->openObtainContainer(categoryOf(*pAction));
}

void TQuickLootGameActionHandler::handleSetLootContainerFallbackAction(
    std::shared_ptr<zarno::input::TGameActionSetLootContainerFallback> pAction)
{
    // The action stores the choice as a number: 0 switches the fallback off and anything else
    // switches it on.
    if (m_pProtocolHandler)
        m_pProtocolHandler->setLootContainerFallback(pAction->fallback() != 0);
}

void TQuickLootGameActionHandler::handleAddToBlackWhitelistStatusAction(
    std::shared_ptr<zarno::input::TGameActionToggleBlackWhitelistStatus> pAction)
{
    // A successful add is finished here, because the storage has already emitted its change
    // signal.
    if (!m_pListStorage || m_pListStorage->add(pAction->objectTypeId()))
        return;
    // The text is not displayed from here; it leaves as a new action through publishGameAction, so
    // that signal must be connected for the player to see it. The colour is an opaque light grey.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetStatusLine>(
        qtTrId("iteminfo_maximum_number_of_blacklisted_items"), QColor(240, 240, 240, 255)));
}

void TQuickLootGameActionHandler::handleRemoveFromBlackWhitelistStatusAction(
    std::shared_ptr<zarno::input::TGameActionToggleBlackWhitelistStatus> pAction)
{
    // Removing a type that is not in the active list changes nothing and sends nothing.
    if (m_pListStorage)
        m_pListStorage->remove(pAction->objectTypeId());
}

} // namespace zarno::quickloot
