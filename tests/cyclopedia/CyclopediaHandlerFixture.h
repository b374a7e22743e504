#pragma once

#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "support/TManualClock.h"

#include <QTranslator>

#include <memory>
#include <tuple>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace zarno::appearances
namespace zarno::cyclopedia {
class TCharacterInfoStorage;
class TCyclopediaMapStorage;
class TCyclopediaProtocolMessageHandler;
class TDamageInputStorage;
class TGainWasteStorage;
class THousesStorage;
class THuntingSessionStorage;
class TItemTrackingStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;
class TProgressStorage;
} // namespace zarno::cyclopedia
namespace zarno::game {
class TPremiumTimeStorage;
}

namespace cyclopediahandlertest {

// Object types of the fixture's appearances besides the standard file's.
enum EHandlerFixtureObject : quint32 {
    // Object types traded on the market as themselves, from this id on; with the standard file's gold coin there are
    // 950 of them.
    FirstMarketObject = 1000,
    MarketObjectCount = 949,
};

// The impact figures as the handler hands them over: (amount, internal damage type or -1 for healing, time).
class TRecordingImpactStorage : public zarno::cyclopedia::TImpactStorage
{
public:
    void addDamageDealt(quint64 Amount, int DamageType, const ::shared::TMilliseconds& Timestamp) override
    {
        calls.emplace_back(Amount, DamageType, Timestamp);
    }
    void addHealingDone(quint64 Amount, const ::shared::TMilliseconds& Timestamp) override
    {
        calls.emplace_back(Amount, -1, Timestamp);
    }
    std::vector<std::tuple<quint64, int, qint64>> calls;
};

// Item prices that keep every market price map handed to them.
class TRecordingPriceStorage : public zarno::cyclopedia::TItemPriceStorage
{
public:
    using zarno::cyclopedia::TItemPriceStorage::TItemPriceStorage;
    void setMarketPrices(TPriceMap Prices) override
    {
        marketPrices.push_back(Prices);
        zarno::cyclopedia::TItemPriceStorage::setMarketPrices(std::move(Prices));
    }
    std::vector<TPriceMap> marketPrices;
};

// The cyclopedia handler over real storages, the standard appearances with the market objects above, a manual clock
// and a translator of the texts the handler and its storages look up.
class TCyclopediaHandlerFixture
{
public:
    TCyclopediaHandlerFixture();
    ~TCyclopediaHandlerFixture();

    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearances;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory;
    std::shared_ptr<testsupport::TManualClock> pClock;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremium;
    std::shared_ptr<TRecordingPriceStorage> pPrices;
    std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> pItemTracking;
    std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> pGainWaste;
    std::shared_ptr<TRecordingImpactStorage> pImpact;
    std::shared_ptr<zarno::cyclopedia::TDamageInputStorage> pDamageInput;
    std::shared_ptr<zarno::cyclopedia::TProgressStorage> pProgress;
    std::shared_ptr<zarno::cyclopedia::THuntingSessionStorage> pHuntingSession;
    std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage> pPartyHunt;
    std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> pMonsterRaces;
    std::shared_ptr<zarno::cyclopedia::TMonsterBonusEffectStorage> pBonusEffects;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> pMap;
    std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> pCharacterInfo;
    std::shared_ptr<zarno::cyclopedia::THousesStorage> pHouses;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaProtocolMessageHandler> pHandler;

private:
    class TFixtureTranslator : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* pSourceText, const char*, int) const override;
    };
    TFixtureTranslator m_Translator;
};

} // namespace cyclopediahandlertest
