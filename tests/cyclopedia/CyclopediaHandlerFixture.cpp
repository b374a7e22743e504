/*
 * Builds the cyclopedia handler on a complete set of storages for the handler tests. The
 * appearances come first, since the factory, the prices and the handler take them; the handler
 * comes last because it takes nearly everything else. For its lifetime a fixture also installs a
 * translator in the application, which supplies fixed texts for three source strings.
 */
#include "CyclopediaHandlerFixture.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "assetgen/TAppearancesFileBuilder.h"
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
#include "player/premium/TPremiumTimeStorage.h"

#include <QCoreApplication>

namespace cyclopediahandlertest {

namespace {

// Extends the standard appearances with a run of market objects and loads the result. Building
// happens again for each fixture, so tests do not share a manager.
std::shared_ptr<zarno::appearances::TAppearancesManager> handlerFixtureAppearances()
{
    using assetgen::TAppearancesFileBuilder;
    TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
    // Ids run without a gap from 1000 to 1948, that is 1000 + 949 - 1.
    for (quint32 Index = 0; Index < MarketObjectCount; ++Index) {
        const quint32 Id = FirstMarketObject + Index;
        auto& Object = Builder.addObject(Id);
        Object.set_name("river stone");
        TAppearancesFileBuilder::addFrameGroup(
            Object, zarno::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 1);
        auto* pMarket = Object.mutable_flags()->mutable_market();
        pMarket->set_category(zarno::protobuf::shared::ITEM_CATEGORY_ARMORS);
        // Trading and showing each object under its own id keeps market entries and object types
        // one to one; a shared id would lower the number of distinct types.
        pMarket->set_trade_as_object_id(Id);
        pMarket->set_show_as_object_id(Id);
    }
    return Builder.load();
}

} // namespace

// Matches on the source text alone and ignores context, disambiguation and count.
QString TCyclopediaHandlerFixture::TFixtureTranslator::translate(
    const char*, const char* pSourceText, const char*, int) const
{
    if (qstrcmp(pSourceText, "houses_my_houses_town_name") == 0) {
        return QStringLiteral("My Houses");
    }
    if (qstrcmp(pSourceText, "monsters_unknown_name") == 0) {
        return QStringLiteral("Unknown creature");
    }
    if (qstrcmp(pSourceText, "dummy_unknown") == 0) {
        return QStringLiteral("(unknown)");
    }
    // A null string tells Qt that this translator has no entry, so the lookup goes on and ends
    // with the source text itself.
    return QString();
}

// Members are initialised in the order the class declares them, not the order written here. Each
// pointer handed to a later member therefore has to be declared before it, as pClock is before
// pPremium and pPrices before pItemTracking.
TCyclopediaHandlerFixture::TCyclopediaHandlerFixture()
    : pAppearances(handlerFixtureAppearances())
    , pFactory(std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(pAppearances))
    , pClock(std::make_shared<testsupport::TManualClock>())
    , pPremium(std::make_shared<zarno::game::TPremiumTimeStorage>(pClock))
    , pPrices(std::make_shared<TRecordingPriceStorage>(pAppearances, pPremium))
    , pItemTracking(std::make_shared<zarno::cyclopedia::TItemTrackingStorage>(
          pFactory, pPremium, nullptr, nullptr, nullptr, pPrices, pClock))
    , pGainWaste(std::make_shared<zarno::cyclopedia::TGainWasteStorage>(pPrices, nullptr))
    , pImpact(std::make_shared<TRecordingImpactStorage>())
    , pDamageInput(std::make_shared<zarno::cyclopedia::TDamageInputStorage>())
    , pProgress(std::make_shared<zarno::cyclopedia::TProgressStorage>())
    , pHuntingSession(std::make_shared<zarno::cyclopedia::THuntingSessionStorage>(pProgress))
    , pPartyHunt(std::make_shared<zarno::cyclopedia::TPartyHuntStorage>())
    , pMonsterRaces(std::make_shared<zarno::cyclopedia::TMonsterRaceStorage>())
    , pBonusEffects(std::make_shared<zarno::cyclopedia::TMonsterBonusEffectStorage>())
    , pMap(std::make_shared<zarno::cyclopedia::TCyclopediaMapStorage>())
    , pCharacterInfo(std::make_shared<zarno::cyclopedia::TCharacterInfoStorage>())
    , pHouses(std::make_shared<zarno::cyclopedia::THousesStorage>(pClock))
{
    // Milliseconds, set before the handler receives the clock, so time starts from a fixed value
    // in each test.
    pClock->setMilliseconds(1765000000000);
    pHandler = std::make_shared<zarno::cyclopedia::TCyclopediaProtocolMessageHandler>(pFactory, pClock, pItemTracking,
        pPrices, pGainWaste, pImpact, pDamageInput, pProgress, pHuntingSession, pPartyHunt, pMonsterRaces,
        pBonusEffects, pMap, pCharacterInfo, pHouses, pAppearances);
    // Qt keeps a plain pointer to the translator and needs an application object to exist at this
    // point; without one the installation fails and the fixed texts are not found.
    QCoreApplication::installTranslator(&m_Translator);
}

TCyclopediaHandlerFixture::~TCyclopediaHandlerFixture()
{
    // Runs before the members are destroyed, so the application no longer refers to the translator
    // while the fixture is taken apart.
    QCoreApplication::removeTranslator(&m_Translator);
}

} // namespace cyclopediahandlertest
