/*
 * Declares the Qt object between the stream of game actions and the quick-loot code. Actions enter
 * through handleGameAction, which forwards them to the specific slots, and status texts leave
 * through publishGameAction. The slots are virtual and public, so they can be overridden or called
 * one by one.
 */
#pragma once

#include "gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace zarno::input {
// Forward declarations are enough here because the slots only take shared pointers to these
// classes.
class TGameActionQuickLoot;
class TGameActionSelectLootContainer;
class TGameActionSelectObtainContainer;
class TGameActionManagedContainer;
class TGameActionSetLootContainerFallback;
class TGameActionToggleBlackWhitelistStatus;
} // namespace zarno::input

namespace zarno::config {
class TClientOptions;
}

namespace zarno::quickloot {

class TManagedContainersProtocolMessageHandler;
class TQuickLootBlackWhitelistStorage;

// Hands the quick-loot actions (types 12 and 248 to 256) to one slot each; every other action is ignored. The
// slots turn them into messages of the managed-container handler or into changes of the quick-loot list.
class TQuickLootGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // All arguments default to null; an object built that way accepts actions but does nothing
    // with them.
    TQuickLootGameActionHandler(std::shared_ptr<TManagedContainersProtocolMessageHandler> pProtocolHandler = nullptr,
        std::shared_ptr<TQuickLootBlackWhitelistStorage> pListStorage = nullptr,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions = nullptr, QObject* pParent = nullptr);
    ~TQuickLootGameActionHandler() override;

Q_SIGNALS:
    // Carries actions this object creates itself; incoming actions are not passed on.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    // Accepts null and ignores it.
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // This slot and those below read pAction without a null check, so direct callers must pass a
    // valid action; handleGameAction guarantees that.
    virtual void handleQuickLootAction(std::shared_ptr<zarno::input::TGameActionQuickLoot> pAction);
    virtual void handleSelectLootContainerAction(std::shared_ptr<zarno::input::TGameActionSelectLootContainer> pAction);
    virtual void handleClearLootContainerAction(std::shared_ptr<zarno::input::TGameActionManagedContainer> pAction);
    virtual void handleOpenLootContainerAction(std::shared_ptr<zarno::input::TGameActionManagedContainer> pAction);
    virtual void handleSelectObtainContainerAction(
        std::shared_ptr<zarno::input::TGameActionSelectObtainContainer> pAction);
    virtual void handleClearObtainContainerAction(std::shared_ptr<zarno::input::TGameActionManagedContainer> pAction);
    virtual void handleOpenObtainContainerAction(std::shared_ptr<zarno::input::TGameActionManagedContainer> pAction);
    virtual void handleSetLootContainerFallbackAction(
        std::shared_ptr<zarno::input::TGameActionSetLootContainerFallback> pAction);
    virtual void handleAddToBlackWhitelistStatusAction(
        std::shared_ptr<zarno::input::TGameActionToggleBlackWhitelistStatus> pAction);
    virtual void handleRemoveFromBlackWhitelistStatusAction(
        std::shared_ptr<zarno::input::TGameActionToggleBlackWhitelistStatus> pAction);

private:
    // Shared ownership keeps the collaborators alive for as long as this handler exists.
    std::shared_ptr<TManagedContainersProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TQuickLootBlackWhitelistStorage> m_pListStorage;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
};

} // namespace zarno::quickloot
