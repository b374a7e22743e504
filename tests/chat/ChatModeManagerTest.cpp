/*
 * Runs a fresh manager through each table row and checks both the resulting mode and whether the
 * change signal fired. A last manager is then walked through the other calls in sequence, where
 * each step starts from the mode the one before it left.
 */
#include "chat/TChatModeManager.h"
#include "gameactions/actions/chat/TGameActionSwitchChatMode.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace zarno::chat;

TEST(ChatModeManagerTest, SwitchActionsAndSteps)
{
    struct TCase
    {
        const char* name;
        EChatMode before;
        qint32 requested;
        EChatMode after;
    };
    const TCase Cases[] = {
        { "off to on", CHAT_OFF, 1, CHAT_ON },
        { "off to temporary", CHAT_OFF, 2, CHAT_TEMPORARY_ON },
        { "temporary needs chat off", CHAT_ON, 2, CHAT_ON },
        { "on to off", CHAT_ON, 0, CHAT_OFF },
        { "unknown mode", CHAT_ON, 7, CHAT_ON },
    };
    for (const auto& Case : Cases) {
        TChatModeManager Manager;
        Manager.setChatMode(Case.before);
        // The spy is attached after the starting mode is set, so that first change is not counted.
        // A row whose mode stays put, such as on with request 2, expects 0 signals.
        QSignalSpy Changed(&Manager, &TChatModeManager::chatModeChanged);
        Manager.handleGameAction(std::make_shared<zarno::input::TGameActionSwitchChatMode>(Case.requested));
        EXPECT_EQ(Manager.chatMode(), Case.after) << Case.name;
        EXPECT_EQ(Changed.count(), Case.before == Case.after ? 0 : 1) << Case.name;
    }

    TChatModeManager Manager;
    Manager.setChatMode(CHAT_TEMPORARY_ON);
    Manager.onCurrentGamesessionDisconnected();
    EXPECT_EQ(Manager.chatMode(), CHAT_OFF);
    Manager.switchChatModeOnIfOff();
    EXPECT_EQ(Manager.chatMode(), CHAT_ON);
    // The mode is plain CHAT_ON by now, not the temporary one, so leaving the temporary mode has
    // to change nothing.
    Manager.leaveTemporaryChatMode();
    EXPECT_EQ(Manager.chatMode(), CHAT_ON);
    Manager.toggleChatMode();
    EXPECT_EQ(Manager.chatMode(), CHAT_OFF);
}

} // namespace
