#include "TTestGameSession.h"

#include "creatures/TCreatureStorage.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_session.pb.h"

namespace gametest {

TRecordingPlayerProtocolMessageHandler::TRecordingPlayerProtocolMessageHandler(std::shared_ptr<TReceiverLog> pLog,
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData,
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<zarno::game::TCooldownStorage> pCooldownStorage,
    std::shared_ptr<zarno::game::TOutfitDialogStorage> pOutfitDialogStorage,
    std::shared_ptr<::shared::IClockService> pClockService)
    : zarno::game::TPlayerProtocolMessageHandler(std::move(pPlayerData), std::move(pCreatureStorage),
        std::move(pCooldownStorage), std::move(pOutfitDialogStorage), std::move(pClockService), false)
    , m_pLog(std::move(pLog))
{
}

void TRecordingPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage(
    zarno::protobuf::protocol::GameserverMessagePlayerDataCurrent)
{
    m_pLog->push_back("player");
}

void TRecordingPlayerProtocolMessageHandler::handleLoginSuccessMessage(
    zarno::protobuf::protocol::GameserverMessageLoginSuccess)
{
    m_pLog->push_back("player");
}

TRecordingGameProtocolMessageHandler::TRecordingGameProtocolMessageHandler(std::shared_ptr<TReceiverLog> pLog,
    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
    std::shared_ptr<::shared::IClockService> pClockService)
    : zarno::game::TGameProtocolMessageHandler(
        std::move(pCreatureMovementSpeedCalculator), nullptr, std::move(pClockService), nullptr)
    , m_pLog(std::move(pLog))
{
}

void TRecordingGameProtocolMessageHandler::handleLoginSuccessMessage(
    zarno::protobuf::protocol::GameserverMessageLoginSuccess Message)
{
    m_pLog->push_back("game");
    zarno::game::TGameProtocolMessageHandler::handleLoginSuccessMessage(std::move(Message));
}

TTestGameSession::TTestGameSession(
    std::shared_ptr<::shared::IClockService> pClockService, std::shared_ptr<TReceiverLog> pReceiverLog)
    : zarno::game::TGameSessionBase(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, std::move(pClockService),
        nullptr, nullptr, nullptr, nullptr, nullptr)
    , m_pReceiverLog(std::move(pReceiverLog))
{
}

void TTestGameSession::initialize(const std::shared_ptr<zarno::game::TGameSessionMetaInfo>& pMetaInfo)
{
    zarno::game::TGameSessionBase::initialize(pMetaInfo);
    createStorages(pMetaInfo);
    createProtocolMessageHandlers();
    connectProtocolMessageHandlers();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    connectGameActionHandlers();
}

void TTestGameSession::addPlayerCreature(const std::shared_ptr<zarno::creatures::TCreature>& pCreature)
{
    m_pCreatureStorage->setPlayerID(pCreature->getID());
    m_pCreatureStorage->addCreature(pCreature);
    m_pCreatureStorage->emitPlayerAdded(pCreature);
}

void TTestGameSession::connectProtocolMessageHandlers()
{
    if (m_pReceiverLog) {
        m_pPlayerProtocolMessageHandler = std::make_shared<TRecordingPlayerProtocolMessageHandler>(m_pReceiverLog,
            m_pPlayerData, m_pCreatureStorage, m_pCooldownStorage, m_pOutfitDialogStorage, m_pClockService);
        m_pGameProtocolMessageHandler = std::make_shared<TRecordingGameProtocolMessageHandler>(
            m_pReceiverLog, m_pCreatureMovementSpeedCalculator, m_pClockService);
    }
    zarno::game::TGameSessionBase::connectProtocolMessageHandlers();
}

} // namespace gametest
