/*
 * Moves the client options between mode 0 (the user's) and mode 1 (the tutorial's) when a switch
 * action arrives. handleGameAction compares the mode in force with the wanted one and hands over
 * to the enter or the leave method. The options file carries the user's values across the
 * tutorial: entering saves them before they are replaced in memory, leaving reads them back. Both
 * ways end with the sidebar's buttons and then the signal, so receivers find the new values in
 * place.
 */
#include "client/TClientOptionsModeSwitcher.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/ConfigLogging.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "config/widgets/TSidebarPanelsOptions.h"
#include "gameactions/actions/client/TGameActionSwitchClientOptions.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::config {

namespace {
constexpr int UserOptionsMode = 0;
constexpr int TutorialOptionsMode = 1;
} // namespace

TClientOptionsModeSwitcher::TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

TClientOptionsModeSwitcher::~TClientOptionsModeSwitcher() = default;

void TClientOptionsModeSwitcher::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->type() != zarno::input::TGameActionSwitchClientOptions::Type) {
        return;
    }
    const auto pSwitch = std::dynamic_pointer_cast<zarno::input::TGameActionSwitchClientOptions>(pGameAction);
    if (!pSwitch) {
        return;
    }
    // Called by the game-action router: nothing may escape into the event loop.
    try {
        const int Current = m_pClientOptions->getOptionsMode();
        const int Wanted = pSwitch->optionsMode();
        // Only a real change acts: with mode 1 in force, a second request for mode 1 matches
        // neither branch, so nothing is saved or loaded again. Any other number is ignored too.
        if (Current == UserOptionsMode && Wanted == TutorialOptionsMode) {
            enterTutorialOptions();
        } else if (Current == TutorialOptionsMode && Wanted == UserOptionsMode) {
            leaveTutorialOptions();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcConfig).noquote() << "Switching the client options failed:" << Error.what();
    }
}

void TClientOptionsModeSwitcher::enterTutorialOptions()
{
    // Saved while the mode is still the user's: in tutorial mode the options file is never written.
    m_pClientOptions->saveToJsonFile();
    m_pClientOptions->loadTutorialOptions();
    m_pClientOptions->setDefaultControlScheme();
    m_pClientOptions->setOptionsMode(TutorialOptionsMode);
    // Set after the tutorial options are loaded, so these values win over loaded ones, and before
    // emitAllOptionsChanged, so listeners read the finished set.
    m_pClientOptions->setIntOption(gameWindowUpperPaneHeight, 362);
    m_pClientOptions->setIntOption(gameWindowLowerPaneHeight, 216);
    m_pClientOptions->setIntOption(gameWindowResizingMode, 0);
    m_pClientOptions->emitAllOptionsChanged();
    setSidebarControlButtonsVisible(false);
    Q_EMIT configureSidebarFromClientOptions();
}

void TClientOptionsModeSwitcher::leaveTutorialOptions()
{
    m_pClientOptions->loadFromJsonFile();
    m_pClientOptions->setDefaultControlScheme();
    m_pClientOptions->setOptionsMode(UserOptionsMode);
    m_pClientOptions->emitAllOptionsChanged();
    setSidebarControlButtonsVisible(true);
    Q_EMIT configureSidebarFromClientOptions();
}

void TClientOptionsModeSwitcher::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Only keeps the session; the buttons change at the next mode switch. Null is allowed and
    // makes setSidebarControlButtonsVisible do nothing.
    m_pGameSession = std::move(pGameSession);
}

// Without a session, or before the session made its character's stores, no store changes.
void TClientOptionsModeSwitcher::setSidebarControlButtonsVisible(bool Visible)
{
    if (!m_pGameSession)
        return;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    const auto pSidebarOptions = pManager ? pManager->getSidebarOptions() : nullptr;
    if (!pSidebarOptions)
        return;
    // Changes one field of a copy and writes the whole back, so the other panel settings survive.
    TSidebarPanelsOptions PanelsOptions = pSidebarOptions->getSidebarPanelsOptions();
    PanelsOptions.controlButtonsVisible = Visible;
    pSidebarOptions->setSidebarPanelsOptions(PanelsOptions);
}

} // namespace zarno::config
