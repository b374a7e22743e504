#pragma once

#include "game/session/TGameProtocolMessageHandler.h"
#include "game/session/TGameSessionBase.h"
#include "game/player/TPlayerProtocolMessageHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace gametest {

// Receivers append their names here, so a test can compare the order in which one message reached them.
using TReceiverLog = std::vector<std::string>;

class TRecordingPlayerProtocolMessageHandler : public zarno::game::TPlayerProtocolMessageHandler
{
public:
    TRecordingPlayerProtocolMessageHandler(std::shared_ptr<TReceiverLog> pLog,
        std::shared_ptr<zarno::game::TPlayerData> pPlayerData,
        std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<zarno::game::TCooldownStorage> pCooldownStorage,
        std::shared_ptr<zarno::game::TOutfitDialogStorage> pOutfitDialogStorage,
        std::shared_ptr<::shared::IClockService> pClockService);

    void handlePlayerDataCurrentMessage(zarno::protobuf::protocol::GameserverMessagePlayerDataCurrent Message) override;
    void handleLoginSuccessMessage(zarno::protobuf::protocol::GameserverMessageLoginSuccess Message) override;

private:
    std::shared_ptr<TReceiverLog> m_pLog;
};

class TRecordingGameProtocolMessageHandler : public zarno::game::TGameProtocolMessageHandler
{
public:
    TRecordingGameProtocolMessageHandler(std::shared_ptr<TReceiverLog> pLog,
        std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
        std::shared_ptr<::shared::IClockService> pClockService);

    void handleLoginSuccessMessage(zarno::protobuf::protocol::GameserverMessageLoginSuccess Message) override;

private:
    std::shared_ptr<TReceiverLog> m_pLog;
};

// A session that runs the creation and wiring steps in the order of a replayed session. With a receiver log it
// puts recording player and game handlers in place before the message wiring, so the log shows which of them
// heard a message, in which order.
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

private:
    std::shared_ptr<TReceiverLog> m_pReceiverLog;
};

} // namespace gametest
