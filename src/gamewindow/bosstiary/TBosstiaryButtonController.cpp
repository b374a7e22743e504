/*
 * Remembers the race of the boss the server points to, with 0 for none, and derives the button's
 * glow from it. The session's protocol handler sets the race; a click hands it to the open action
 * and clears it, and so does a change of session.
 */
#include "gamewindow/bosstiary/TBosstiaryButtonController.h"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "sessioninterface/IGameSession.h"

#include <utility>

namespace zarno::gamewindow {

TBosstiaryButtonController::TBosstiaryButtonController()
    : QObject(nullptr)
{
}

TBosstiaryButtonController::~TBosstiaryButtonController()
{
    m_Connections.disconnectAll();
}

void TBosstiaryButtonController::onOpenBosstiaryButtonClicked()
{
    auto pOpen = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(zarno::input::ECyclopediaTab::Bosstiary);
    // Must come before the race is cleared below; a click on a button that isn't glowing passes 0.
    pOpen->setRace(m_HighlightedBossRaceID);
    Q_EMIT publishGameAction(std::move(pOpen));
    if (m_HighlightedBossRaceID != 0) {
        m_HighlightedBossRaceID = 0;
        Q_EMIT changed();
    }
}

void TBosstiaryButtonController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The boss belonged to the previous character.
    if (m_HighlightedBossRaceID != 0) {
        m_HighlightedBossRaceID = 0;
        Q_EMIT changed();
    }
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getBossBestiaryProtocolMessageHandler()) {
        m_Connections.add(connect(pHandler.get(),
            &zarno::bossbestiary::TBossBestiaryProtocolMessageHandler::requestBosstiaryButtonHighlight, this,
            &TBosstiaryButtonController::onHighlightRequested));
    }
}

void TBosstiaryButtonController::onHighlightRequested(zarno::cyclopedia::TMonsterRaceID BossRaceID)
{
    // A repeated request changes nothing. A different boss replaces the remembered one: after 12
    // and then 15, the click opens at 15. A request with 0 ends the glow.
    if (BossRaceID == m_HighlightedBossRaceID) {
        return;
    }
    m_HighlightedBossRaceID = BossRaceID;
    Q_EMIT changed();
}

} // namespace zarno::gamewindow
