#pragma once

#include "player/EWorldType.h"
#include "player/dialogs/TFairFightFactor.h"
#include "player/dialogs/TInspectObjectData.h"
#include "player/dialogs/TOutfitMemorialData.h"
#include "protobuf/ProtocolForward.h"
#include "sessioninterface/ESessionEndInformation.h"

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

namespace zarno::input {
class IGameActionContext;
}

namespace zarno::protocol {
class TGameActionContextHelper;
}

namespace zarno::game {

class TSpellInfoStorage;

// The server messages about the session as a whole: the login with the world's movement parameters and world
// type, the start of a recording, the end of the session, the pending state before entering the world, death, the
// outfit memorial and the server's spell modifications. It sends EnterWorld and InspectObject.
class TGameProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TGameProtocolMessageHandler(
        std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, TSpellInfoStorage* pSpellInfoStorage);
    ~TGameProtocolMessageHandler() override;

    // Death types of the death dialog.
    enum EDeathType : qint32 {
        DEATH_TYPE_REGULAR = 0,
        DEATH_TYPE_UNFAIR_FIGHT = 1,
        DEATH_TYPE_PVP_WITH_BLESSING = 2,
        DEATH_TYPE_NO_PENALTY_ZONE = 3,
    };
    Q_ENUM(EDeathType)

    bool isEnterWorldAllowed() const;
    // The inspect-object dialog asks for the object of the context.
    void requestInspectObject(const std::shared_ptr<zarno::input::IGameActionContext>& pContext);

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
    // Throws std::runtime_error "unhandled enum value" for an inventory position outside 1 to 13.
    virtual void handleInspectionListMessage(
        zarno::protobuf::protocol::GameserverMessageInspectionList InspectionListMessage);
    virtual void handleOutfitMemorialMessage(
        zarno::protobuf::protocol::GameserverMessageOutfitMemorial OutfitMemorialMessage);
    virtual void handleSpellDataModificationMessage(
        zarno::protobuf::protocol::GameserverMessageSpellDataModification SpellDataModificationMessage);
    // Allows entering the world again and asks the server for it.
    virtual void emitSendEnterWorldMessage();

Q_SIGNALS:
    void sendEnterWorldMessage(zarno::protobuf::protocol::GameclientMessageEnterWorld EnterWorldMessage);
    void sendInspectObject(zarno::protobuf::protocol::GameclientMessageInspectObject InspectObjectMessage);
    void loginSuccess();
    void sessionEndInformation(zarno::game::ESessionEndInformation Reason);
    void requestOpenDeathDialog(zarno::game::TGameProtocolMessageHandler::EDeathType DeathType,
        zarno::game::TFairFightFactor FairFightFactor, bool ForBlessing);
    void deadMessage();
    void settingHintsFromServer(bool CanChangePvPFrameSetting);
    void worldTypeReceived(zarno::game::EWorldType WorldType);
    // Window 0 the inspection dialog, 1 the cyclopedia's item information.
    void inspectObjectDataReceived(std::vector<zarno::game::TInspectObjectData> InspectObjectList, qint32 ClientWindow);
    void requestOpenInspectPlayerDialog(
        std::vector<zarno::game::TInspectObjectData> InspectObjectList, quint32 InspectedPlayerID);
    void requestOpenOutfitMemorialDialog(zarno::game::TOutfitMemorialData OutfitMemorialData);

private:
    void setMovementParameters(uint32_t BeatDuration, double A, double B, double C);

    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    TSpellInfoStorage* m_pSpellInfoStorage;
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> m_pContextHelper;
    // Cleared by death: the death dialog decides when the player enters the world again.
    bool m_EnterWorldAllowed = true;
};

} // namespace zarno::game
