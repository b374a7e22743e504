/*
 * Checks how switching the options mode changes the sidebar's control buttons in the character
 * configuration of a session. The switcher receives the mode as a game action and reaches the
 * sidebar options through the session it was connected to. Without a connected session, or with
 * one that was not initialized, the switch must still work and leave the sidebar stores out.
 */
#include "TTestGameSession.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "client/TClientOptionsModeSwitcher.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "config/widgets/TSidebarPanelsOptions.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "gameactions/actions/client/TGameActionSwitchClientOptions.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

namespace {

// Follows the pointers without a check, so the session must have been initialized before.
bool modeSwitcherControlButtonsVisible(const gametest::TTestGameSession& Session)
{
    return Session.getCharacterConfigurationManager()
        ->getSidebarOptions()
        ->getSidebarPanelsOptions()
        .controlButtonsVisible;
}

// Changes a copy and stores it as a whole, so the other panel options keep their values.
void modeSwitcherSetControlButtonsVisible(const gametest::TTestGameSession& Session, bool Visible)
{
    const auto pSidebarOptions = Session.getCharacterConfigurationManager()->getSidebarOptions();
    auto Options = pSidebarOptions->getSidebarPanelsOptions();
    Options.controlButtonsVisible = Visible;
    pSidebarOptions->setSidebarPanelsOptions(Options);
}

// In these tests mode 1 is the tutorial and mode 0 the way out of it.
std::shared_ptr<zarno::input::IGameAction> modeSwitcherSwitchTo(int Mode)
{
    return std::make_shared<zarno::input::TGameActionSwitchClientOptions>(Mode);
}

} // namespace

TEST(OptionsModeSwitcherWithSession, TheTutorialHidesTheControlButtonsAndLeavingItShowsThem)
{
    // Options without a file: the switch runs without touching the disk.
    const auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    zarno::config::TClientOptionsModeSwitcher Switcher(pOptions);
    const auto pSession = std::make_shared<gametest::TTestGameSession>(std::make_shared<testsupport::TManualClock>());
    pSession->initialize(std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>());
    // Hidden at first, because leaving the tutorial shows the buttons: if the switcher reached
    // this session unconnected, the value would turn true.
    modeSwitcherSetControlButtonsVisible(*pSession, false);

    // Before a session is known the sidebar stores stay as they are.
    Switcher.handleGameAction(modeSwitcherSwitchTo(1));
    Switcher.handleGameAction(modeSwitcherSwitchTo(0));
    EXPECT_FALSE(modeSwitcherControlButtonsVisible(*pSession));

    Switcher.connectToGameSession(pSession);
    // Shown beforehand, so that the false checked after the switch can come from the switcher
    // alone.
    modeSwitcherSetControlButtonsVisible(*pSession, true);
    Switcher.handleGameAction(modeSwitcherSwitchTo(1));
    EXPECT_FALSE(modeSwitcherControlButtonsVisible(*pSession));

    // Also when the user had hidden them before, leaving the tutorial shows them.
    Switcher.handleGameAction(modeSwitcherSwitchTo(0));
    EXPECT_TRUE(modeSwitcherControlButtonsVisible(*pSession));
}

TEST(OptionsModeSwitcherWithSession, ASessionWithoutCharacterStoresIsLeftAlone)
{
    const auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    zarno::config::TClientOptionsModeSwitcher Switcher(pOptions);
    // This session is never initialized, so it has no character stores to change; the mode itself
    // must still become 1.
    Switcher.connectToGameSession(
        std::make_shared<gametest::TTestGameSession>(std::make_shared<testsupport::TManualClock>()));
    Switcher.handleGameAction(modeSwitcherSwitchTo(1));
    EXPECT_EQ(pOptions->getOptionsMode(), 1);
}
