#pragma once

#include "game/ESessionEndInformation.h"
#include "game/EWorldType.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::creatures {
class TCreatureMovementSpeedCalculator;
}

namespace zarno::appearances {
class TAppearanceInstanceFactory;
}

namespace zarno::game {

class TSpellInfoStorage;

// The server messages about the session as a whole: the login with the world's movement parameters and world
// type, the start of a recording, the end of the session, the pending state before entering the world, death and
// the server's spell modifications. It sends EnterWorld.
class TGameProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TGameProtocolMessageHandler(
        std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, TSpellInfoStorage* pSpellInfoStorage);
    ~TGameProtocolMessageHandler() override;

    bool isEnterWorldAllowed() const;

public Q_SLOTS:
    virtual void handleLoginSuccessMessage(
        zarno::protobuf::protocol::GameserverMessageLoginSuccess LoginSuccessMessage);
    virtual void handleSessionEndInformationMessage(
        zarno::protobuf::protocol::GameserverMessageSessionEndInformation SessionEndInformationMessage);
    virtual void handleSessionDumpStartMessage(
        zarno::protobuf::protocol::GameserverMessageSessionDumpStart SessionDumpStartMessage);
    virtual void handlePendingStateEnteredMessage(
        zarno::protobuf::protocol::GameserverMessagePendingStateEntered PendingStateEnteredMessage);
    virtual void handleDeadMessage(zarno::protobuf::protocol::GameserverMessageDead DeadMessage);
    virtual void handleSpellDataModificationMessage(
        zarno::protobuf::protocol::GameserverMessageSpellDataModification SpellDataModificationMessage);
    // Allows entering the world again and asks the server for it.
    virtual void emitSendEnterWorldMessage();

Q_SIGNALS:
    void sendEnterWorldMessage(zarno::protobuf::protocol::GameclientMessageEnterWorld EnterWorldMessage);
    void loginSuccess();
    void sessionEndInformation(zarno::game::ESessionEndInformation Reason);
    void deadMessage();
    void settingHintsFromServer(bool CanChangePvPFrameSetting);
    void worldTypeReceived(zarno::game::EWorldType WorldType);

private:
    void setMovementParameters(uint32_t BeatDuration, double A, double B, double C);

    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    TSpellInfoStorage* m_pSpellInfoStorage;
    // Cleared by death: the death dialog decides when the player enters the world again.
    bool m_EnterWorldAllowed = true;
};

} // namespace zarno::game
