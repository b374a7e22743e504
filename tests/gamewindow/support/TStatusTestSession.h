/*
 * Supplies a session whose getters return public members, so a test can set up state on the very
 * objects the code under test reads. Two small subclasses replace computed answers with plain
 * fields: the actions of an inventory slot and the attack and follow targets. The configuration
 * manager is built over the session's own sidebar options, status bar storage and progress
 * storage, so these are shared rather than copied.
 */
#pragma once

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "container/TContainerGameActionProvider.h"
#include "container/TContainerStorage.h"
#include "creatures/TCreatureStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "player/TPlayerData.h"
#include "player/TStatusbarStorage.h"
#include "player/premium/TBlessingsProtocolMessageHandler.h"
#include "support/TIdleGameSession.h"

#include <memory>
#include <vector>

namespace gamewindowtest {

// The actions a test chooses for every inventory slot.
class TChosenSlotActions : public zarno::container::TContainerGameActionProvider
{
public:
    // The base gets no collaborators at all, so only calls that do without them can be used;
    // inventorySlotActions is overridden below and needs none.
    TChosenSlotActions()
        : zarno::container::TContainerGameActionProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }

    TActions inventorySlotActions(quint32 SlotId) const override
    {
        // Records each request in order, repeats included: asking for slot 3 twice leaves 3, 3.
        AskedSlots.push_back(static_cast<int>(SlotId));
        // The same list goes out whatever the slot; it is empty until the test fills it.
        return Actions;
    }

    std::vector<std::shared_ptr<zarno::input::IGameAction>> Actions;
    // Mutable because the const override above appends to it.
    mutable std::vector<int> AskedSlots;
};

// A creature storage whose attack and follow targets a test chooses.
class TChosenTargetCreatures : public zarno::creatures::TCreatureStorage
{
public:
    // Plain reads of the fields below: a test that assigns a target sends no change signal from
    // here.
    zarno::creatures::TCreatureID getAttackTargetID() const override { return AttackTarget; }
    zarno::creatures::TCreatureID getFollowTargetID() const override { return FollowTarget; }

    // Both targets start at 0 and are set independently, so a test can have either, both or
    // neither.
    zarno::creatures::TCreatureID AttackTarget = 0;
    zarno::creatures::TCreatureID FollowTarget = 0;
};

// A session with only what the status bar and the inventory panel read.
class TStatusTestSession : public testsupport::TIdleGameSession
{
public:
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayerData; }
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return pManager;
    }
    std::shared_ptr<zarno::container::TContainerStorage> getContainerStorage() const override
    {
        return pContainerStorage;
    }
    std::shared_ptr<zarno::container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return pSlotActions;
    }
    std::shared_ptr<zarno::dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const override
    {
        return pDailyReward;
    }
    std::shared_ptr<zarno::creatures::TCreatureStorage> getCreatureStorage() const override { return pCreatures; }
    std::shared_ptr<zarno::game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override
    {
        return pBlessings;
    }

    std::shared_ptr<zarno::game::TPlayerData> pPlayerData = std::make_shared<zarno::game::TPlayerData>();
    std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions
        = std::make_shared<zarno::config::TSidebarOptions>();
    std::shared_ptr<zarno::game::TStatusbarStorage> pStatusbarStorage
        = std::make_shared<zarno::game::TStatusbarStorage>();
    std::shared_ptr<zarno::cyclopedia::TProgressStorage> pProgressStorage
        = std::make_shared<zarno::cyclopedia::TProgressStorage>();
    // The three storages passed here must stay declared above, since members are initialised in
    // declaration order and the manager would otherwise receive pointers not yet constructed. The
    // other thirteen arguments are null, so tests should keep to the configuration these three
    // back.
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> pManager
        = std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, pProgressStorage, nullptr, pSidebarOptions, nullptr, pStatusbarStorage, nullptr,
            nullptr, nullptr);
    std::shared_ptr<zarno::container::TContainerStorage> pContainerStorage
        = std::make_shared<zarno::container::TContainerStorage>();
    // Held by its concrete type so that a test reaches Actions and AskedSlots without a cast; the
    // getter returns it as the base type.
    std::shared_ptr<TChosenSlotActions> pSlotActions = std::make_shared<TChosenSlotActions>();
    // Built without collaborators, as a source of state for the views.
    std::shared_ptr<zarno::dailyreward::TDailyRewardProtocolMessageHandler> pDailyReward
        = std::make_shared<zarno::dailyreward::TDailyRewardProtocolMessageHandler>(nullptr, nullptr, nullptr);
    // Also kept as the concrete type, which lets a test assign the targets directly.
    std::shared_ptr<TChosenTargetCreatures> pCreatures = std::make_shared<TChosenTargetCreatures>();
    std::shared_ptr<zarno::game::TBlessingsProtocolMessageHandler> pBlessings
        = std::make_shared<zarno::game::TBlessingsProtocolMessageHandler>();
};

} // namespace gamewindowtest
