/*
 * Builds a session whose cyclopedia, tracker, loot and character objects are wired to each other.
 * The appearances come first, then the factory over them, then the stores, and after these the
 * handler that is given the same stores. Session and handler therefore share the race, bonus
 * effect and character information objects, and a test that fills one of them changes what both
 * work with. A separate static helper makes race entries to put into such a store.
 */
#include "TCyclopediaTabTestSession.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "cyclopedia/THousesStorage.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "cyclopedia/analysers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"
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
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "player/TPlayerData.h"
#include "player/premium/TBlessingsProtocolMessageHandler.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"
#include "support/TManualClock.h"

namespace cyclopediatabstest {

namespace {

// Takes the five objects the session also hands out and makes all other stores itself. The
// argument order is that of the base class constructor, which the recorder inherits.
std::shared_ptr<TRecordingCyclopediaHandler> recordingCyclopediaHandler(
    const std::shared_ptr<zarno::appearances::TAppearancesManager>& pAppearances,
    const std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory>& pFactory,
    const std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage>& pRaces,
    const std::shared_ptr<zarno::cyclopedia::TMonsterBonusEffectStorage>& pEffects,
    const std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage>& pCharacterInfo)
{
    using namespace zarno::cyclopedia;
    // The handler, the item tracking and the houses store get the same clock, so they agree on the
    // time.
    const auto pClock = std::make_shared<testsupport::TManualClock>();
    // One price store goes to the item tracking, the gain and waste store and the handler; with
    // separate ones the same item could have different prices.
    auto pPrices = std::make_shared<TItemPriceStorage>(pAppearances, nullptr);
    // Shared between the handler and the hunting session store, so that both work on the same
    // progress.
    auto pProgress = std::make_shared<TProgressStorage>();
    // C++ leaves the order in which these arguments are evaluated open. That does no harm, because
    // everything used by more than one of them is already made above.
    return std::make_shared<TRecordingCyclopediaHandler>(pFactory, pClock,
        std::make_shared<TItemTrackingStorage>(pFactory, nullptr, nullptr, nullptr, nullptr, pPrices, pClock), pPrices,
        std::make_shared<TGainWasteStorage>(pPrices, nullptr), std::make_shared<TImpactStorage>(),
        std::make_shared<TDamageInputStorage>(), pProgress,
        std::make_shared<THuntingSessionStorage>(pProgress), std::make_shared<TPartyHuntStorage>(), pRaces, pEffects,
        std::make_shared<TCyclopediaMapStorage>(), pCharacterInfo,
        std::make_shared<THousesStorage>(pClock), pAppearances);
}

} // namespace

// The initialisers lean on each other: pFactory needs pAppearances, pTrackerHandler needs
// pTracker, pHandler needs five earlier members and pCharacter needs pLootList. They run in the
// order the header declares the members, whatever the order written here, so a reordered header
// could pass on a pointer that is not yet built.
TCyclopediaTabTestSession::TCyclopediaTabTestSession()
    : pAppearances(std::make_shared<zarno::appearances::TAppearancesManager>())
    , pFactory(std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(pAppearances))
    , pMonsterRaces(std::make_shared<zarno::cyclopedia::TMonsterRaceStorage>())
    , pBonusEffects(std::make_shared<zarno::cyclopedia::TMonsterBonusEffectStorage>())
    , pTracker(std::make_shared<zarno::cyclopedia::TCreatureTrackerStorage>())
    , pTrackerHandler(std::make_shared<zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler>(pTracker))
    , pCharacterInfo(std::make_shared<zarno::cyclopedia::TCharacterInfoStorage>())
    , pHandler(recordingCyclopediaHandler(pAppearances, pFactory, pMonsterRaces, pBonusEffects, pCharacterInfo))
    , pPlayerData(std::make_shared<zarno::game::TPlayerData>())
    , pLootList(std::make_shared<zarno::quickloot::TQuickLootBlackWhitelistStorage>())
    , pCharacter(std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr, nullptr, nullptr, nullptr,
          nullptr, nullptr, nullptr, nullptr, nullptr, pLootList, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr))
{
    // What the character information tab reaches through the session.
    m_pCharacterInfoStorage = pCharacterInfo;
    // Has to follow the assignment above, since it passes on the member set there.
    m_pSkillWheelProtocolMessageHandler = std::make_shared<zarno::skillwheel::TSkillWheelProtocolMessageHandler>(
        nullptr, nullptr, m_pCharacterInfoStorage);
    m_pBlessingsProtocolMessageHandler = std::make_shared<zarno::game::TBlessingsProtocolMessageHandler>();
    // The three inner stores are made in place, as nothing else in this class needs to reach them.
    m_pFriendsProtocolMessageHandler = std::make_shared<zarno::friends::TFriendsProtocolMessageHandler>(
        std::make_shared<zarno::friends::TFriendsStorage>(std::make_shared<zarno::friends::TFriendsFriendListStorage>(),
            std::make_shared<zarno::friends::TFriendsAccountSearchStorage>(),
            std::make_shared<zarno::friends::TFriendsInviteStorage>()));
    // This constructor does not assign m_pOutfitDialogStorage; it passes on what the base class
    // left in it.
    m_pPlayerProtocolMessageHandler = std::make_shared<zarno::game::TPlayerProtocolMessageHandler>(
        nullptr, nullptr, nullptr, m_pOutfitDialogStorage, nullptr, false);
}

TCyclopediaTabTestSession::~TCyclopediaTabTestSession() = default;

// Fills in the ID, a name made from it, the unlock state and, depending on the stage, loot
// information; other fields keep their defaults. ID 7 gives the name "race 7". Stage is cast
// without a range check, so callers must pass a value the enumeration knows.
zarno::cyclopedia::TMonsterRace TCyclopediaTabTestSession::listedRace(quint16 RaceID, int Stage)
{
    zarno::cyclopedia::TMonsterRace Race;
    Race.raceId = RaceID;
    Race.name = QStringLiteral("race %1").arg(RaceID);
    Race.unlockState = static_cast<zarno::cyclopedia::EMonsterRaceUnlockState>(Stage);
    // Stage 1, the default, and higher stages get a loot object with nothing filled in; stage 0
    // leaves the field as a new race has it.
    if (Stage >= 1) {
        Race.lootInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceLootInfo>();
    }
    return Race;
}

} // namespace cyclopediatabstest
