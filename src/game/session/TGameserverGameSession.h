#pragma once

#include "worldlogin/TGameserverLoginRequestData.h"
#include "game/session/TGameSessionBase.h"
#include "protobuf/ProtocolForward.h"
#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionManager.h"

#include <QTimer>

namespace zarno::authentication {
class TAuthenticationAndEncryptionInfo;
class TGameserverLoginProcessController;
class TLoginProtocolMessageHandler;
} // namespace zarno::authentication
namespace zarno::input {
class TActionButtonGameActionHandler;
class TPlayerMovementGameActionHandler;
class TPlayerMovementIntentHandler;
} // namespace zarno::input
namespace zarno::network {
class TGameserverDualConnection;
class TGameserverNetworkPacket;
class TGameserverNetworkPacketRawDataProcessor;
class TGameserverNetworkPacketSequenceFlowProcessor;
class TNetworkQualityProtocolMessageHandler;
} // namespace zarno::network
namespace zarno::protocol {
class TProtocolClientMessageProcessor;
class TProtocolServerMessageProcessor;
class TProtocolServerPacketProcessor;
} // namespace zarno::protocol
namespace zarno::sessiondump {
class TClientSessiondumpRecorder;
}

namespace zarno::game {

class TGameserverGameSessionMetaInfo;

// A session played on a game server: connects to the chosen world, logs in on both connections, keeps the
// connection measured by pings, sends what its handlers ask for and records the recent server traffic for crash
// reports.
class TGameserverGameSession : public TGameSessionBase
{
    Q_OBJECT

public:
    // Takes exactly the base's services; only the login texts and key holder are made here.
    TGameserverGameSession(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::shared::TZarnoClipboardHelper> pClipboardHelper,
        std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<zarno::sound::TSoundController> pSoundController,
        std::shared_ptr<zarno::input::IHotkeyGameActionSource> pKeyboardShortcutHandler,
        TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage);
    ~TGameserverGameSession() override;

    // Throws std::invalid_argument "wrong type of TGameSessionMetaInfo submitted" for a description of another kind
    // and std::runtime_error "Rsa public key validation failed" for a modulus that is no key.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    void start() override;
    void stop() override;
    void update() override;
    TNetworkQualityMeasurement networkQuality() const override;
    int connectionState() const override;
    // The base's work, then the minimap tile storage becomes the movement's path-finding source.
    void setMapDataStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
        std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage) override;
    // The movement's per-frame step.
    void updateMovementIntent() override;

    // Whether a typed line holds the account's password (case-sensitive): such a line must never leave as chat.
    // The password itself stays inside the session.
    virtual bool containsAccountText(const QString& Line) const;
    virtual std::shared_ptr<zarno::authentication::TGameserverLoginProcessController> loginProcessController() const;
    virtual std::shared_ptr<zarno::authentication::TLoginProtocolMessageHandler> loginProtocolMessageHandler() const;
    void connectToGameserver() override;
    void disconnectFromGameserver() override;

    // For tests of the stack.
    std::shared_ptr<zarno::network::TGameserverDualConnection> dualConnection() const { return m_pDualConnection; }
    std::shared_ptr<zarno::network::TNetworkQualityProtocolMessageHandler> networkQualityProtocolMessageHandler() const
    {
        return m_pNetworkQualityProtocolMessageHandler;
    }
    std::shared_ptr<zarno::network::TGameserverNetworkPacketSequenceFlowProcessor> sequenceFlowProcessor() const
    {
        return m_pSequenceFlowProcessor;
    }
    std::shared_ptr<zarno::sessiondump::TClientSessiondumpRecorder> sessiondumpRecorder() const
    {
        return m_pSessiondumpRecorder;
    }
    std::shared_ptr<zarno::input::TPlayerMovementIntentHandler> playerMovementIntentHandler() const
    {
        return m_pPlayerMovementIntentHandler;
    }
    std::shared_ptr<zarno::input::TPlayerMovementGameActionHandler> playerMovementGameActionHandler() const
    {
        return m_pPlayerMovementGameActionHandler;
    }
    const QTimer& movementTimer() const { return m_MovementTimer; }

private Q_SLOTS:
    void onGameReadyForSecondaryConnection();

protected:
    void createProtocolMessageHandlers() override;
    void connectProtocolMessageHandlers() override;
    void connectGameActionHandlers() override;
    // The intent handler's step requests go to the player handler, which sends them.
    virtual void connectMovementIntentHandler();
    // The send direction of the shared handlers: only a live session's requests reach the server.
    void connectHandlerSends();
    void connectGenericGameActionHandlerSends();
    void connectQuestLogAndReportSends();
    // Use-with, player trade and gather-all.
    void connectObjectUseSends();
    // The cyclopedia handler's requests to the server.
    void connectCyclopediaSends();

private:
    void assembleProtocolStack(const QString& GameServerRsaModulusHex);
    void processReceivedPacket(const zarno::network::TGameserverNetworkPacket& NetworkPacket);
    void processClientMessage(const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pMessage);
    void installSessiondumpProvider();
    void createMovementHandlers(const std::shared_ptr<TGameserverGameSessionMetaInfo>& pMetaInfo);
    void startMovementTimer(::shared::TMilliseconds When);

    std::shared_ptr<zarno::authentication::TLoginProtocolMessageHandler> m_pLoginProtocolMessageHandler;
    std::shared_ptr<zarno::network::TNetworkQualityProtocolMessageHandler> m_pNetworkQualityProtocolMessageHandler;
    std::shared_ptr<zarno::protocol::TProtocolServerMessageProcessor> m_pProtocolServerMessageProcessor;
    std::shared_ptr<zarno::protocol::TProtocolServerPacketProcessor> m_pProtocolServerPacketProcessor;
    std::shared_ptr<zarno::protocol::TProtocolClientMessageProcessor> m_pProtocolClientMessageProcessor;
    std::shared_ptr<zarno::network::TGameserverNetworkPacketRawDataProcessor> m_pRawDataProcessor;
    std::shared_ptr<zarno::authentication::TAuthenticationAndEncryptionInfo> m_pAuthenticationAndEncryptionInfo;
    std::shared_ptr<zarno::authentication::TGameserverLoginProcessController> m_pLoginProcessController;
    std::shared_ptr<zarno::input::TPlayerMovementGameActionHandler> m_pPlayerMovementGameActionHandler;
    std::shared_ptr<zarno::input::TPlayerMovementIntentHandler> m_pPlayerMovementIntentHandler;
    std::shared_ptr<zarno::input::TActionButtonGameActionHandler> m_pActionButtonGameActionHandler;
    zarno::authentication::TGameserverLoginRequestData m_LoginInfo;
    std::shared_ptr<zarno::network::TGameserverDualConnection> m_pDualConnection;
    std::shared_ptr<zarno::network::TGameserverNetworkPacketSequenceFlowProcessor> m_pSequenceFlowProcessor;
    std::shared_ptr<zarno::sessiondump::TClientSessiondumpRecorder> m_pSessiondumpRecorder;
    QTimer m_MovementTimer;
    ::shared::TQtConnectionManager m_ConnectionManager;
};

} // namespace zarno::game
