/*
 * Turns announcements from the session's bestiary and map objects into a timed highlight, and
 * turns a click into one open action. Each announcement slot stores a reason with the data that
 * reason needs and restarts the timer; the click handler reads them back, publishes the action and
 * ends the highlight. The race, coordinate and scale members keep their last values after the end,
 * so they mean something only while the reason that wrote them is set.
 */
#include "gamewindow/cyclopedia/TCyclopediaButtonController.h"

#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "sessioninterface/IGameSession.h"

#include <limits>
#include <utility>

namespace zarno::gamewindow {

TCyclopediaButtonController::TCyclopediaButtonController()
    : QObject(nullptr)
{
    // In the object tree, so that the timer follows the button's thread.
    m_HighlightTimer.setParent(this);
    // Signal to signal: the timer's own change notifies readers of the highlighted property, so no
    // slot here emits changed itself.
    connect(&m_HighlightTimer, &::shared::THighlightTimer::changed, this, &TCyclopediaButtonController::changed);
    connect(&m_HighlightTimer, &::shared::THighlightTimer::timeout, this,
        &TCyclopediaButtonController::onHighlightCyclopediaButtonEnds);
}

TCyclopediaButtonController::~TCyclopediaButtonController() = default;

void TCyclopediaButtonController::onCyclopediaButtonClicked()
{
    std::shared_ptr<zarno::input::IGameAction> pAction;
    switch (m_HighlightReason) {
    case EHighlightReason::NewBestiaryDetails: {
        auto pOpen = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(zarno::input::ECyclopediaTab::Bestiary);
        pOpen->setRace(m_HighlightRaceID);
        pAction = std::move(pOpen);
        break;
    }
    case EHighlightReason::RaidStarted:
        // This announcement carries no scale, so NaN goes out in its place. NaN compares unequal
        // to everything, itself included, so a receiver can only recognise it with an isnan test.
        pAction = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(
            zarno::input::ECyclopediaTab::Map, 0, m_HighlightCoordinate, std::numeric_limits<float>::quiet_NaN());
        break;
    case EHighlightReason::RaidImminent:
        pAction = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(
            zarno::input::ECyclopediaTab::Map, 0, m_HighlightCoordinate, m_HighlightScaleFactor);
        break;
    case EHighlightReason::None:
        pAction = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(zarno::input::ECyclopediaTab::Items);
        break;
    }
    Q_EMIT publishGameAction(pAction);
    // Must come after the switch, which still needs the reason. A second click then finds None and
    // opens the items tab.
    endHighlight();
}

void TCyclopediaButtonController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // What the previous session announced is no news to the next one. The old session's announcers are not let go
    // here: their connections end with them.
    endHighlight();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler()) {
        // UniqueConnection matters when the same session is connected twice: Qt refuses the
        // duplicate, so one announcement still runs the slot once. It works for member function
        // pointers, not for lambdas.
        connect(pHandler.get(),
            &zarno::cyclopedia::TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster, this,
            &TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage, Qt::UniqueConnection);
    }
    if (const auto pMapStorage = m_pGameSession->getCyclopediaMapStorage()) {
        connect(pMapStorage.get(), &zarno::cyclopedia::TCyclopediaMapStorage::activeRaidAdded, this,
            &TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded, Qt::UniqueConnection);
        connect(pMapStorage.get(), &zarno::cyclopedia::TCyclopediaMapStorage::imminentRaidAnnouncement, this,
            &TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged, Qt::UniqueConnection);
    }
}

void TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage(
    zarno::cyclopedia::TMonsterRaceID NewDetailsMonsterRaceID)
{
    // The latest announcement wins: a raid's reason is overwritten here, while its coordinate
    // stays stored but unread.
    m_HighlightReason = EHighlightReason::NewBestiaryDetails;
    m_HighlightRaceID = NewDetailsMonsterRaceID;
    startHighlight();
}

void TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded(
    zarno::worldmap::TWorldMapCoordinate WorldMapCoordinate)
{
    m_HighlightReason = EHighlightReason::RaidStarted;
    m_HighlightCoordinate = WorldMapCoordinate;
    startHighlight();
}

void TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged(
    zarno::worldmap::TWorldMapCoordinate WorldMapCoordinate, zarno::cyclopedia::TMapScaleFactor MapScaleFactor)
{
    m_HighlightReason = EHighlightReason::RaidImminent;
    m_HighlightCoordinate = WorldMapCoordinate;
    m_HighlightScaleFactor = MapScaleFactor;
    startHighlight();
}

void TCyclopediaButtonController::onHighlightCyclopediaButtonEnds()
{
    endHighlight();
}

void TCyclopediaButtonController::startHighlight()
{
    // A running highlight starts its full ten minutes again.
    m_HighlightTimer.start();
}

void TCyclopediaButtonController::endHighlight()
{
    // Reached from a click, from the timeout and from a session change, so it also has to work
    // when no highlight is running; the reason then simply stays None.
    m_HighlightTimer.stop();
    m_HighlightReason = EHighlightReason::None;
}

} // namespace zarno::gamewindow
