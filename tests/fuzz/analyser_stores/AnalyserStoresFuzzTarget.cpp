// One analyser store file as a fuzzer writes it, read by the hunting analysers' stores wired as a session wires
// them: the item prices shared with the gain and waste and the item tracking, the tracked items made by an instance
// factory over a small appearance set. Each store reads the document, writes its own and reads that again. A store
// may refuse a document with std::runtime_error (the configuration manager catches that and keeps what it had);
// nothing else may escape and nothing may crash.

#include "FuzzInput.h"
#include "StoreRoundTrip.h"
#include "TTestAppearanceTypes.h"
#include "support/TManualClock.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using zarno::appearances::EAppearanceKind;
using zarno::appearances::TAppearanceType;

// Objects 100-139, every other one pickupable; every other id is unknown, as an id the appearances file lacks.
class TAnalyserAppearancesManager : public zarno::appearances::TAppearancesManager
{
public:
    TAnalyserAppearancesManager()
    {
        for (quint16 Id = 100; Id < 140; ++Id) {
            m_Known[Id] = &m_Types.type(Id, [Id](TAppearanceType& Type) { Type.take = Id % 2 == 0; });
        }
    }

    const TAppearanceType& appearanceType(EAppearanceKind Kind, const quint16& Id) const override
    {
        const auto Found = m_Known.find(Id);
        if (Kind != EAppearanceKind::OBJECT || Found == m_Known.end()) {
            return TAppearancesManager::appearanceType(Kind, Id); // throws as for an unknown id
        }
        return *Found->second;
    }
    bool hasAppearanceType(EAppearanceKind Kind, const quint16& Id) const override
    {
        return Kind == EAppearanceKind::OBJECT && m_Known.count(Id) != 0;
    }

private:
    testsupport::TTestAppearanceTypes m_Types;
    std::map<quint16, const TAppearanceType*> m_Known;
};

// The analyser stores of one session, new for every input.
std::vector<std::shared_ptr<zarno::config::ICharacterConfigurationBase>> freshAnalyserStores()
{
    static const auto pAppearances = std::make_shared<TAnalyserAppearancesManager>();
    const auto pFactory = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(pAppearances);
    const auto pPrices = std::make_shared<zarno::cyclopedia::TItemPriceStorage>(pAppearances, nullptr);
    return { pPrices, std::make_shared<zarno::cyclopedia::TGainWasteStorage>(pPrices, nullptr),
        std::make_shared<zarno::cyclopedia::TItemTrackingStorage>(pFactory, nullptr, nullptr, nullptr, nullptr, pPrices,
            std::make_shared<testsupport::TManualClock>()),
        std::make_shared<zarno::cyclopedia::TImpactStorage>(), std::make_shared<zarno::cyclopedia::TDamageInputStorage>(),
        std::make_shared<zarno::cyclopedia::THuntingSessionStorage>(nullptr),
        std::make_shared<zarno::cyclopedia::TProgressStorage>() };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    fuzz::setUpCoreApplicationOnce("analyser_stores_fuzz", "*.debug=false\n*.info=false\n*.warning=false");
    fuzz::readEveryStoreTwice(pData, Size, freshAnalyserStores);
    return 0;
}
