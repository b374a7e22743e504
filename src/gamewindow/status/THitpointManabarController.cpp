/*
 * Copies the player's hit points and mana into members that the view reads as properties, and
 * keeps a visibility flag in step with a client option. Data comes in through
 * connectToGameSession, which subscribes to the session's player data and pulls the first values
 * itself; later signals lead to onPlayerDataChanged, which announces only the values that differ.
 * The menu works the other way: a triggered entry flips its option through invertClientOption, and
 * the status panel option reports back through its own signal to updateVisibility.
 */
#include "gamewindow/status/THitpointManabarController.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "player/TPlayerData.h"
#include "sessioninterface/IGameSession.h"

#include <exception>

namespace zarno::gamewindow {

THitpointManabarController::THitpointManabarController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TSidebarPanelControllerBase(nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::statusPanelEnabledChanged, this,
            &THitpointManabarController::updateVisibility);
    }
    // The flag starts as true, so the option is read once here. Without client options the result
    // is false and the panel counts as hidden.
    updateVisibility();
}

THitpointManabarController::~THitpointManabarController()
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession.reset();
    m_pClientOptions.reset();
}

void THitpointManabarController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old session's signals are cut before the pointer changes; otherwise a late change from
    // it would still run the slot, which would then read the new session.
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
            m_GameSessionConnections.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
                &THitpointManabarController::onPlayerDataChanged));
        }
        // The connection reports only later changes, so the present values are fetched by hand.
        onPlayerDataChanged();
    }
    updateVisibility();
}

void THitpointManabarController::onPlayerDataChanged()
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData) {
        return;
    }
    // Stores before it emits, so a reader called by the signal sees the new value. If hit points
    // go from 150 of 200 to 140 of 200, only currentHitpointsChanged goes out. The four values
    // follow one after another, so during the first signal the maximum may still be the old one.
    const auto Update = [this](int& Member, int Value, void (THitpointManabarController::*pSignal)()) {
        if (Member != Value) {
            Member = Value;
            Q_EMIT(this->*pSignal)();
        }
    };
    Update(m_CurrentHitpoints, pPlayerData->getHitpoints(), &THitpointManabarController::currentHitpointsChanged);
    Update(m_MaxHitpoints, pPlayerData->getMaxHitpoints(), &THitpointManabarController::maxHitpointsChanged);
    Update(m_CurrentMana, pPlayerData->getMana(), &THitpointManabarController::currentManaChanged);
    Update(m_MaxMana, pPlayerData->getMaxMana(), &THitpointManabarController::maxManaChanged);
}

void THitpointManabarController::requestContextMenu()
{
    const std::shared_ptr<TContextMenuController> pMenu = TContextMenuController::instance();
    if (!pMenu || !m_pGameSession || !m_pClientOptions) {
        return;
    }
    try {
        pMenu->clearEntries();
        Q_EMIT pMenu->entriesChanged();
        const std::pair<const char*, zarno::config::EClientOption> Switches[]
            = { { "optionsmenu_statusbar_enabled", zarno::config::EClientOption::statusBarEnabled },
                  { "optionsmenu_statuspanel_enabled", zarno::config::EClientOption::statusPanelEnabled } };
        for (const auto& [pTextId, Option] : Switches) {
            TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(pTextId));
            pEntry->setCheckable(true);
            pEntry->setChecked(m_pClientOptions->getBoolOption(Option));
            // The handler runs long after this loop has ended, so it keeps its own copy of the
            // option as a plain number.
            const int OptionValue = static_cast<int>(Option);
            connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [this, OptionValue]() { invertClientOption(OptionValue); });
        }
        pMenu->show();
    } catch (const std::exception& Error) {
        // Called from a right click in the document: nothing may escape into the event loop.
        qCCritical(lcGamewindow) << "Hit point panel menu failed:" << Error.what();
    }
}

void THitpointManabarController::updateVisibility()
{
    try {
        // If reading the option throws, the assignment does not happen and the flag keeps its last
        // value.
        m_Visible
            = m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::EClientOption::statusPanelEnabled);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Hit point panel visibility failed:" << Error.what();
    }
    // Also without a change: the document re-reads it when a new session comes.
    Q_EMIT visibilityChanged();
}

// Reached only from entries that requestContextMenu made after checking m_pClientOptions, so the
// pointer is used without a test. It flips the value found at the click, not the one shown when
// the menu was built.
void THitpointManabarController::invertClientOption(int Option)
{
    try {
        const auto OptionId = static_cast<zarno::config::EClientOption>(Option);
        m_pClientOptions->setBoolOption(OptionId, !m_pClientOptions->getBoolOption(OptionId));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Hit point panel option switch failed:" << Error.what();
    }
}

} // namespace zarno::gamewindow
