/*
 * Checks the chat controller's two temporary indicators, one lit by a filtered message and the
 * other by a game action. Each has its own change signal, and lighting one must leave the other
 * dark.
 */
#include "gamewindow/chat/TChatController.h"
#include "input/EGameActionType.h"
#include "input/actions/client/TGameActionSimple.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace {

using zarno::gamewindow::TChatController;

// The indicators work without the controller's collaborators, so null is passed for them.
std::unique_ptr<TChatController> makeChatController()
{
    return std::make_unique<TChatController>(
        1000, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(ChatController, AFilteredMessageLightsTheIgnoreIndicatorOnceUntilItsPeriodEnds)
{
    const auto pChat = makeChatController();
    QSignalSpy Changed(pChat.get(), &TChatController::messageIgnoredFlashChanged);

    pChat->onMessageFiltered();
    pChat->onMessageFiltered();
    EXPECT_TRUE(pChat->messageIgnoredFlash());
    EXPECT_EQ(Changed.count(), 1) << "a further cause only prolongs it";
    EXPECT_FALSE(pChat->exivaSuppressedFlash());

    // The light goes out by itself when its period ends, and the event loop must run for that.
    // Going out is the second change: one signal for on, one for off.
    ASSERT_TRUE(testsupport::waitUntil([&pChat] { return !pChat->messageIgnoredFlash(); }));
    EXPECT_EQ(Changed.count(), 2);
}

TEST(ChatController, ASuppressedExivaActionLightsOnlyTheExivaIndicator)
{
    const auto pChat = makeChatController();
    QSignalSpy Changed(pChat.get(), &TChatController::exivaSuppressedFlashChanged);

    // Neither the neighbouring action number nor a null action may light the indicator. The final
    // count of 1 confirms that both passed without a signal.
    pChat->handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ExivaSuppressed - 1));
    pChat->handleGameAction(nullptr);
    EXPECT_FALSE(pChat->exivaSuppressedFlash());

    pChat->handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ExivaSuppressed));
    EXPECT_TRUE(pChat->exivaSuppressedFlash());
    EXPECT_FALSE(pChat->messageIgnoredFlash());
    EXPECT_EQ(Changed.count(), 1);
}

} // namespace
