#pragma once

#include "TCyclopediaTabTestSession.h"

#include "support/TManualClock.h"

#include <memory>

namespace zarno::creatures {
class TCreature;
}
namespace zarno::cyclopedia {
class TCyclopediaMapCharacterConfigurationStorage;
class TCyclopediaMapStorage;
class TItemPriceStorage;
class TItemTrackingStorage;
class TPartyHuntStorage;
} // namespace zarno::cyclopedia
namespace zarno::worldmap {
class TAmbientLightStorage;
}

namespace cyclopediatabstest {

// Object types of the items tab's tests: a classified sword (3000) traded by four NPCs, an unclassified shield
// (3001) and eight pebbles (3010 to 3017), all listed in the cyclopedia.
std::shared_ptr<zarno::appearances::TAppearancesManager> itemInfoAppearances();

// The cyclopedia tabs' session with what the items and map tabs read besides: the character's prices, tracked
// items, quick-loot list and map configuration (loaded), the cyclopedia map, the player on a floor, the ambient
// light and the party hunt. The session clock is a manual one.
class TItemsAndMapTestSession : public TCyclopediaTabTestSession
{
public:
    TItemsAndMapTestSession();
    ~TItemsAndMapTestSession() override;

    std::shared_ptr<zarno::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return pFullCharacter;
    }
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override { return pMap; }
    std::weak_ptr<zarno::creatures::TCreature> getPlayerCreature() const override { return pPlayer; }
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> getAmbientLightStorage() const override { return pLight; }
    std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const override { return pPartyHunt; }

    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::appearances::TAppearancesManager> pItemAppearances;
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pPrices;
    std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> pTracking;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage> pMapConfiguration;
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> pFullCharacter;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> pMap;
    std::shared_ptr<zarno::creatures::TCreature> pPlayer;
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> pLight;
    std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage> pPartyHunt;
};

} // namespace cyclopediatabstest
