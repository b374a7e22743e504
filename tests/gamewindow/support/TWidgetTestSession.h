/*
 * Gives widgets a game session whose getters hand out whatever the test has put into public
 * members. Each getter here returns its member as it stands at the call, so a test can fill or
 * replace a part before the widget asks for it, while a widget that kept an earlier pointer goes
 * on using the earlier object. The give methods fill groups of members that belong together, and
 * the character configuration has to be given before the NPC trade, which is built over the
 * sidebar options.
 */
#pragma once

#include "support/TIdleGameSession.h"

#include <memory>

namespace zarno::config {
class TSidebarOptions;
}

namespace zarno::container {
class TInventoryContainer;
}

namespace zarno::cyclopedia {
class TProgressStorage;
}

namespace zarno::game {
class TPlayerData;
}

namespace gamewindowtest {

// A game session for the widget tests: the real session class, with the parts a widget reads put in by the test.
class TWidgetTestSession : public testsupport::TIdleGameSession
{
public:
    // Both arguments have defaults, so a derived session can be built without naming either. The
    // spell storage comes as a raw pointer, which shares no ownership, unlike the clock.
    explicit TWidgetTestSession(std::shared_ptr<::shared::IClockService> pClockService = nullptr,
        zarno::game::TSpellInfoStorage* pSpellInfoStorage = nullptr);
    ~TWidgetTestSession() override;

    // An unset member comes back as null, here and in the other shared getters.
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayerData; }
    std::shared_ptr<zarno::game::TCooldownStorage> getCooldownStorage() const override { return pCooldownStorage; }
    // The weak pointer is made from the shared member, so the caller does not keep the creature
    // alive. With no creature set it is expired from the start.
    std::weak_ptr<zarno::creatures::TCreature> getPlayerCreature() const override { return pPlayerCreature; }
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return pCharacterConfigurationManager;
    }

    std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const override
    {
        return pPartyHuntStorage;
    }
    std::shared_ptr<zarno::cyclopedia::TCyclopediaProtocolMessageHandler>
    getCyclopediaProtocolMessageHandler() const override
    {
        return pCyclopediaHandler;
    }
    std::shared_ptr<zarno::trade::TPlayerTradeStorage> getPlayerTradeStorage() const override
    {
        return pPlayerTradeStorage;
    }
    std::shared_ptr<zarno::trade::TPlayerTradeProtocolMessageHandler>
    getPlayerTradeProtocolMessageHandler() const override
    {
        return pPlayerTradeHandler;
    }
    std::shared_ptr<zarno::creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override
    {
        return pUnjustifiedPointsStorage;
    }
    std::shared_ptr<zarno::trade::TNPCTradeStorage> getNPCTradeStorage() const override { return pNPCTradeStorage; }
    std::shared_ptr<zarno::trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override
    {
        return pNPCTradeHandler;
    }
    std::shared_ptr<zarno::appearances::TAppearancesManager> getAppearancesManager() const override
    {
        return pAppearancesManager;
    }
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override
    {
        return pObjectInfoStorage;
    }

    // The NPC trade over the given appearances: storage and handler over the session's player data, inventory and
    // sidebar options (give the character configuration first), and the object counts.
    void giveNPCTrade(std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearances);

    // The character's stores the widgets read: sidebar options and the experience analyser's.
    void giveCharacterConfiguration();

    // Set by the time the base constructor returns: a derived session's constructor may write
    // level and vocation through it at once.
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData;
    std::shared_ptr<zarno::game::TCooldownStorage> pCooldownStorage;
    // Stays the owner behind the weak pointer from getPlayerCreature(); resetting it ends the
    // creature unless someone else holds it too.
    std::shared_ptr<zarno::creatures::TCreature> pPlayerCreature;
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> pCharacterConfigurationManager;
    // Has no getter in this class. The NPC trade is built over it, hence the order of the two give
    // calls.
    std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions;
    std::shared_ptr<zarno::cyclopedia::TProgressStorage> pProgressStorage;
    std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage> pPartyHuntStorage;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaProtocolMessageHandler> pCyclopediaHandler;
    std::shared_ptr<zarno::trade::TPlayerTradeStorage> pPlayerTradeStorage;
    std::shared_ptr<zarno::trade::TPlayerTradeProtocolMessageHandler> pPlayerTradeHandler;
    std::shared_ptr<zarno::creatures::TUnjustifiedPointsStorage> pUnjustifiedPointsStorage;
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage;
    // Also without a getter here, so a test changes the inventory behind the NPC trade through
    // this member.
    std::shared_ptr<zarno::container::TInventoryContainer> pInventory;
    std::shared_ptr<zarno::trade::TNPCTradeStorage> pNPCTradeStorage;
    std::shared_ptr<zarno::trade::TNPCTradeProtocolMessageHandler> pNPCTradeHandler;
};

} // namespace gamewindowtest
