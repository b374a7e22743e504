/*
 * Drives a TClientOptionsModeSwitcher with game actions and checks how it swaps a TClientOptions
 * between the user's options (mode 0) and the tutorial's (mode 1). The switcher and the test share
 * one options object, so each expectation reads the effect of the action just handled. The steps
 * build on each other and cannot be reordered.
 */
#include "OptionsTestSupport.h"

#include "client/TClientOptionsModeSwitcher.h"
#include "config/hotkeys/ControlAndLootSchemes.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/client/TGameActionSwitchClientOptions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zarno::config;

namespace {

std::shared_ptr<zarno::input::IGameAction> switchTo(int Mode)
{
    return std::make_shared<zarno::input::TGameActionSwitchClientOptions>(Mode);
}

} // namespace

TEST(ClientOptionsModeSwitcher, EntersAndLeavesTheTutorialOptions)
{
    configtest::TOptionsDirectory Directory;
    auto pOptions = std::make_shared<TClientOptions>(Directory.helper());
    // 500 differs from the tutorial's 362, so the later return to 500 shows that the user's value
    // came back.
    pOptions->setIntOption(gameWindowUpperPaneHeight, 500);
    pOptions->setControlScheme(EControlScheme::Classic);
    TClientOptionsModeSwitcher Switcher(pOptions);
    QSignalSpy Configure(&Switcher, &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);

    Switcher.handleGameAction(switchTo(1));
    EXPECT_EQ(pOptions->getOptionsMode(), 1);
    EXPECT_EQ(pOptions->getIntOption(gameWindowUpperPaneHeight), 362);
    EXPECT_EQ(pOptions->getIntOption(gameWindowLowerPaneHeight), 216);
    EXPECT_EQ(pOptions->getIntOption(gameWindowResizingMode), 0);
    EXPECT_EQ(Configure.count(), 1);
    // The user's options reached the file before the tutorial's replaced them (read back below).
    EXPECT_FALSE(Directory.readOptionsFile().isEmpty());

    const QByteArray SavedFile = Directory.readOptionsFile();
    // A switch to the current mode, a switch to mode 2 and an action of another type must all be
    // ignored: the signal count stays at 1 and the file keeps its bytes.
    Switcher.handleGameAction(switchTo(1));
    Switcher.handleGameAction(switchTo(2));
    Switcher.handleGameAction(std::make_shared<zarno::input::TGameActionAddTextMessage>(
        zarno::input::GAMEACTION_AddSystemTextMessage, "Hello"));
    EXPECT_EQ(Configure.count(), 1);
    EXPECT_EQ(Directory.readOptionsFile(), SavedFile);

    Switcher.handleGameAction(switchTo(0));
    EXPECT_EQ(pOptions->getOptionsMode(), 0);
    EXPECT_EQ(pOptions->getIntOption(gameWindowUpperPaneHeight), 500);
    // The default scheme, whatever the file holds.
    EXPECT_EQ(pOptions->getControlScheme(), EControlScheme::LeftSmartClick);
    EXPECT_EQ(Configure.count(), 2);

    // Mode 0 is already active, so nothing is configured again.
    Switcher.handleGameAction(switchTo(0));
    EXPECT_EQ(Configure.count(), 2);
}
