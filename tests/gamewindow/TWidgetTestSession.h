/*
 * Overrides the session getters that widgets use so that they return public pointers, which a test
 * can fill, replace or inspect directly. A fresh session hands out null for the cooldown storage,
 * the player creature and the configuration manager; giveCharacterConfiguration() supplies the
 * last, and has to run before a widget that reads its stored options connects. Sessions for single
 * widgets derive from this class and add further getters in the same way.
 */
#pragma once

#include "support/TIdleGameSession.h"

#include <memory>

namespace zarno::config {
// A forward declaration is enough for the shared_ptr members and getters; a test that uses the
// object itself includes its header.
class TSidebarOptions;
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
    explicit TWidgetTestSession(std::shared_ptr<::shared::IClockService> pClockService = nullptr,
        zarno::game::TSpellInfoStorage* pSpellInfoStorage = nullptr);
    ~TWidgetTestSession() override;

    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayerData; }
    std::shared_ptr<zarno::game::TCooldownStorage> getCooldownStorage() const override { return pCooldownStorage; }
    // The caller gets a weak pointer, so the creature lives as long as pPlayerCreature or another
    // shared pointer in the test holds it.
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

    // The character's stores the widgets read: sidebar options and the experience analyser's.
    void giveCharacterConfiguration();

    std::shared_ptr<zarno::game::TPlayerData> pPlayerData;
    // Stays null until a test assigns it, as does pPlayerCreature below.
    std::shared_ptr<zarno::game::TCooldownStorage> pCooldownStorage;
    std::shared_ptr<zarno::creatures::TCreature> pPlayerCreature;
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> pCharacterConfigurationManager;
    // Kept beside the manager so that tests can store options before connecting a widget and read
    // back what it saved.
    std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions;
    std::shared_ptr<zarno::cyclopedia::TProgressStorage> pProgressStorage;
    std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage> pPartyHuntStorage;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaProtocolMessageHandler> pCyclopediaHandler;
    // Must stay above pPlayerTradeHandler: members are initialised in declaration order and the
    // handler is built from this pointer.
    std::shared_ptr<zarno::trade::TPlayerTradeStorage> pPlayerTradeStorage;
    std::shared_ptr<zarno::trade::TPlayerTradeProtocolMessageHandler> pPlayerTradeHandler;
    std::shared_ptr<zarno::creatures::TUnjustifiedPointsStorage> pUnjustifiedPointsStorage;
};

} // namespace gamewindowtest
