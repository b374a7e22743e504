#pragma once

#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "game/session/TGameSessionBase.h"

#include <memory>
#include <string>
#include <vector>

namespace gametest {

// Receivers append their names here, so a test can compare the order in which one message or action reached them.
using TReceiverLog = std::vector<std::string>;

// A session that runs the creation and wiring steps in the order of a replayed session. With a receiver log it
// puts recording handlers in place before the wiring: the handlers of the messages that several handlers hear
// (login success, session dump start, creature speed, text message, resource balance, message dialog) and the
// creatures, generic and gather-all game-action handlers, so the log shows who heard a message or action, in which
// order.
class TTestGameSession : public zarno::game::TGameSessionBase
{
public:
    explicit TTestGameSession(
        std::shared_ptr<::shared::IClockService> pClockService, std::shared_ptr<TReceiverLog> pReceiverLog = nullptr);

    void initialize(const std::shared_ptr<zarno::game::TGameSessionMetaInfo>& pMetaInfo) override;
    void start() override { }
    void stop() override { }
    void update() override { }

    // Lets a test hand the session the player's creature the way the creature storage does.
    void addPlayerCreature(const std::shared_ptr<zarno::creatures::TCreature>& pCreature);

protected:
    void connectProtocolMessageHandlers() override;
    void createGameActionHandlers() override;

private:
    std::shared_ptr<TReceiverLog> m_pReceiverLog;
};

} // namespace gametest
