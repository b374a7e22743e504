/*
 * Builds a session whose player data, party hunt, cyclopedia, trade and unjustified points objects
 * exist from the start, while the sidebar options, progress storage and configuration manager wait
 * for a separate call. The base session gets null for its other services, apart from the clock and
 * the spell info storage handed through.
 */
#include "TWidgetTestSession.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TPartyHuntStorage.h"
#include "cyclopedia/TProgressStorage.h"
#include "game/player/TPlayerData.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

namespace gamewindowtest {

// The trade handler is given the very storage that getPlayerTradeStorage() returns, so a widget
// that uses both getters works on one trade state.
TWidgetTestSession::TWidgetTestSession(
    std::shared_ptr<::shared::IClockService> pClockService, zarno::game::TSpellInfoStorage* pSpellInfoStorage)
    : TIdleGameSession(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, std::move(pClockService), nullptr, nullptr,
        nullptr, pSpellInfoStorage, nullptr)
    , pPlayerData(std::make_shared<zarno::game::TPlayerData>())
    , pPartyHuntStorage(std::make_shared<zarno::cyclopedia::TPartyHuntStorage>())
    , pCyclopediaHandler(std::make_shared<zarno::cyclopedia::TCyclopediaProtocolMessageHandler>())
    , pPlayerTradeStorage(std::make_shared<zarno::trade::TPlayerTradeStorage>())
    , pPlayerTradeHandler(std::make_shared<zarno::trade::TPlayerTradeProtocolMessageHandler>(pPlayerTradeStorage))
    , pUnjustifiedPointsStorage(std::make_shared<zarno::creatures::TUnjustifiedPointsStorage>())
{
}

void TWidgetTestSession::giveCharacterConfiguration()
{
    // The options and the progress storage come before the manager because its constructor takes
    // them. A second call replaces the three objects, so a widget connected earlier may still hold
    // the old ones.
    pSidebarOptions = std::make_shared<zarno::config::TSidebarOptions>();
    pProgressStorage = std::make_shared<zarno::cyclopedia::TProgressStorage>();
    pCharacterConfigurationManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pProgressStorage, nullptr, pSidebarOptions, nullptr,
        nullptr, nullptr, nullptr, nullptr);
}

TWidgetTestSession::~TWidgetTestSession() = default;

} // namespace gamewindowtest
