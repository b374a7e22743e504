/*
 * Assembles a session for widget tests from real storages and message handlers, with null for the
 * collaborators left out. The constructor makes the parts every test gets: player data, party
 * hunt, cyclopedia, player trade and unjustified points. Character configuration and NPC trade are
 * added on request by two further calls, and the trade call uses what the configuration call has
 * set, so their order matters.
 */
#include "TWidgetTestSession.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "container/TInventoryContainer.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/THousesStorage.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "player/TPlayerData.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

namespace gamewindowtest {

namespace {

// The session's cyclopedia handler over empty appearances and fresh stores.
std::shared_ptr<zarno::cyclopedia::TCyclopediaProtocolMessageHandler> widgetTestCyclopediaHandler(
    const std::shared_ptr<::shared::IClockService>& pClock,
    const std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage>& pPartyHunt)
{
    using namespace zarno::cyclopedia;
    // A plain manager with nothing loaded into it; the factory, the price storage and the handler
    // all share this one.
    auto pAppearances = std::make_shared<zarno::appearances::TAppearancesManager>();
    auto pFactory = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(pAppearances);
    // One price storage serves the item tracking, the gain and waste storage and the handler, so a
    // price set through one is seen by the others.
    auto pPrices = std::make_shared<TItemPriceStorage>(pAppearances, nullptr);
    // Shared by the handler and the hunting session storage. It stays inside this helper's objects
    // and is not the pProgressStorage that giveCharacterConfiguration creates.
    auto pProgress = std::make_shared<TProgressStorage>();
    // The party hunt storage comes from the caller instead of being made here, so the session can
    // expose the same object that the handler works on.
    return std::make_shared<TCyclopediaProtocolMessageHandler>(pFactory, pClock,
        std::make_shared<TItemTrackingStorage>(pFactory, nullptr, nullptr, nullptr, nullptr, pPrices, pClock), pPrices,
        std::make_shared<TGainWasteStorage>(pPrices, nullptr), std::make_shared<TImpactStorage>(),
        std::make_shared<TDamageInputStorage>(), pProgress, std::make_shared<THuntingSessionStorage>(pProgress),
        pPartyHunt, std::make_shared<TMonsterRaceStorage>(),
        std::make_shared<TMonsterBonusEffectStorage>(), std::make_shared<TCyclopediaMapStorage>(),
        std::make_shared<TCharacterInfoStorage>(), std::make_shared<THousesStorage>(pClock), pAppearances);
}

} // namespace

// The clock goes to the base session and to the cyclopedia handler, so a test that moves it moves
// both. The handlers are built from storages created in this same list, so the class must declare
// pPartyHuntStorage before pCyclopediaHandler and pPlayerTradeStorage before pPlayerTradeHandler:
// declaration order, not the order written here, decides which is initialised first.
TWidgetTestSession::TWidgetTestSession(
    std::shared_ptr<::shared::IClockService> pClockService, zarno::game::TSpellInfoStorage* pSpellInfoStorage)
    : TIdleGameSession(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pClockService, nullptr, nullptr, nullptr,
        pSpellInfoStorage, nullptr)
    , pPlayerData(std::make_shared<zarno::game::TPlayerData>())
    , pPartyHuntStorage(std::make_shared<zarno::cyclopedia::TPartyHuntStorage>())
    , pCyclopediaHandler(widgetTestCyclopediaHandler(pClockService, pPartyHuntStorage))
    , pPlayerTradeStorage(std::make_shared<zarno::trade::TPlayerTradeStorage>())
    , pPlayerTradeHandler(std::make_shared<zarno::trade::TPlayerTradeProtocolMessageHandler>(pPlayerTradeStorage))
    , pUnjustifiedPointsStorage(std::make_shared<zarno::creatures::TUnjustifiedPointsStorage>())
{
}

void TWidgetTestSession::giveCharacterConfiguration()
{
    // Each call makes fresh objects, so a pointer taken from an earlier call no longer refers to
    // what the session holds.
    pSidebarOptions = std::make_shared<zarno::config::TSidebarOptions>();
    pProgressStorage = std::make_shared<zarno::cyclopedia::TProgressStorage>();
    // Only the progress storage and the sidebar options are real; the manager has no other storage
    // behind it.
    pCharacterConfigurationManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pProgressStorage, nullptr, pSidebarOptions, nullptr,
        nullptr, nullptr, nullptr, nullptr);
}

void TWidgetTestSession::giveNPCTrade(std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearances)
{
    // The caller's manager supplies the object types on offer, so a test can pass a subclass with
    // types of its own.
    pAppearancesManager = std::move(pAppearances);
    pAppearanceInstanceFactory = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(pAppearancesManager);
    pObjectInfoStorage = std::make_shared<zarno::container::TObjectAppearanceInstanceInfoStorage>();
    pInventory = std::make_shared<zarno::container::TInventoryContainer>();
    // Takes pSidebarOptions as it is at this moment. Call giveCharacterConfiguration first if the
    // trade should use its options; a later call replaces the session's pointer but not the one
    // handed over here. The player data is the object made in the constructor.
    pNPCTradeStorage = std::make_shared<zarno::trade::TNPCTradeStorage>(pPlayerData, pInventory, pSidebarOptions);
    // Built last, since it needs both the storage and the factory from the lines above.
    pNPCTradeHandler = std::make_shared<zarno::trade::TNPCTradeProtocolMessageHandler>(
        pNPCTradeStorage, pAppearanceInstanceFactory, nullptr);
}

TWidgetTestSession::~TWidgetTestSession() = default;

} // namespace gamewindowtest
