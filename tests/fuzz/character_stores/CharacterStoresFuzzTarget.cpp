// One per-character store file as a fuzzer writes it, read by every store the way the character configuration
// manager reads it, written back and read again. A store may refuse a document with std::runtime_error (the
// manager catches that and keeps what it had); nothing else may escape and nothing may crash.

#include "FuzzInput.h"
#include "StoreRoundTrip.h"

#include "config/hotkeys/TActionBarOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "player/TStatusbarStorage.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "questlog/TQuestLogStorage.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "skillwheel/TSkillWheelStorage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The fifteen stores of a session, new for every input.
std::vector<std::shared_ptr<zarno::config::ICharacterConfigurationBase>> freshStores()
{
    return { std::make_shared<zarno::cyclopedia::TItemPriceStorage>(nullptr, nullptr),
        std::make_shared<zarno::cyclopedia::TItemTrackingStorage>(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        std::make_shared<zarno::questlog::TQuestLogStorage>(),
        std::make_shared<zarno::cyclopedia::TGainWasteStorage>(nullptr, nullptr),
        std::make_shared<zarno::cyclopedia::TImpactStorage>(),
        std::make_shared<zarno::cyclopedia::TDamageInputStorage>(),
        std::make_shared<zarno::cyclopedia::THuntingSessionStorage>(nullptr),
        std::make_shared<zarno::cyclopedia::TProgressStorage>(),
        std::make_shared<zarno::quickloot::TQuickLootBlackWhitelistStorage>(),
        std::make_shared<zarno::config::TSidebarOptions>(), std::make_shared<zarno::config::TActionBarOptions>(),
        std::make_shared<zarno::game::TStatusbarStorage>(),
        std::make_shared<zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>(),
        std::make_shared<zarno::game::TOutfitDialogStorage>(),
        std::make_shared<zarno::skillwheel::TSkillWheelStorage>() };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    fuzz::setUpCoreApplicationOnce("character_stores_fuzz", "*.debug=false\n*.info=false\n*.warning=false");
    fuzz::readEveryStoreTwice(pData, Size, freshStores);
    return 0;
}
