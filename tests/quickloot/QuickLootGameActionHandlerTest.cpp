/*
 * Checks only the dispatch of the quick-loot action handler, with its slots overridden by ones
 * that write down their name and one value of the action. No protocol handler, list or options are
 * needed, because the overridden slots do none of the real work. One test sends an action for each
 * slot, the other sends actions that must reach none.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/objects/TGameActionOpenLootContainer.h"
#include "gameactions/actions/objects/TGameActionQuickLoot.h"
#include "gameactions/actions/objects/TGameActionSetLootContainerFallback.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/chat/TGameActionToggleBlackWhitelistStatus.h"
#include "quickloot/TQuickLootGameActionHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zarno::input;

// Records which slot each action reached.
class TRecordingHandler : public zarno::quickloot::TQuickLootGameActionHandler
{
public:
    // In the order of the calls, so one comparison covers the slot, the value and the sequence.
    std::vector<std::string> calls;

    void handleQuickLootAction(std::shared_ptr<TGameActionQuickLoot>) override { calls.push_back("quick loot"); }
    void handleOpenLootContainerAction(std::shared_ptr<TGameActionManagedContainer> pAction) override
    {
        calls.push_back("open loot " + std::to_string(pAction->managedContainerId()));
    }
    void handleSetLootContainerFallbackAction(std::shared_ptr<TGameActionSetLootContainerFallback> pAction) override
    {
        // to_string turns the bool into a number, so true is recorded as "fallback 1".
        calls.push_back("fallback " + std::to_string(pAction->fallback()));
    }
    void handleAddToBlackWhitelistStatusAction(std::shared_ptr<TGameActionToggleBlackWhitelistStatus> pAction) override
    {
        calls.push_back("add " + std::to_string(pAction->objectTypeId()));
    }
    void handleRemoveFromBlackWhitelistStatusAction(
        std::shared_ptr<TGameActionToggleBlackWhitelistStatus> pAction) override
    {
        calls.push_back("remove " + std::to_string(pAction->objectTypeId()));
    }
};

TEST(QuickLootGameActionHandler, DispatchesItsTypesToTheirSlots)
{
    TRecordingHandler Handler;
    // Null contexts will do, because the recording slot does not look at the action.
    Handler.handleGameAction(std::make_shared<TGameActionQuickLoot>(nullptr, nullptr));
    Handler.handleGameAction(std::make_shared<TGameActionOpenLootContainer>(3));
    Handler.handleGameAction(std::make_shared<TGameActionSetLootContainerFallback>(true));
    // This action and the next have the same class and object; only the type number decides
    // between adding and removing.
    Handler.handleGameAction(
        std::make_shared<TGameActionToggleBlackWhitelistStatus>(GAMEACTION_AddToBlackWhitelist, 3031));
    Handler.handleGameAction(
        std::make_shared<TGameActionToggleBlackWhitelistStatus>(GAMEACTION_RemoveFromBlackWhitelist, 3031));
    EXPECT_EQ(Handler.calls,
        (std::vector<std::string> { "quick loot", "open loot 3", "fallback 1", "add 3031", "remove 3031" }));
}

TEST(QuickLootGameActionHandler, IgnoresEveryOtherType)
{
    TRecordingHandler Handler;
    Handler.handleGameAction(nullptr);
    // Plain actions with numbers that belong to no slot.
    for (const int Type : { 0, 11, 13, 100, 247, 257, 300 })
        Handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(Type));
    // A creature order with a quick-loot number is not a quick-loot action and must not be misread as one.
    Handler.handleGameAction(std::make_shared<TGameActionCreature>(GAMEACTION_QuickLoot, 7));
    // The number is one the handler knows, but the class is not the one its slot takes, so the
    // number alone must not be enough.
    Handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_SetLootContainerFallback));
    // Checked once at the end, so a call caused by any of the actions above would show here.
    EXPECT_TRUE(Handler.calls.empty());
}

} // namespace
