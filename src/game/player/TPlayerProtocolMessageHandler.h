#pragma once

#include "creatures/ECreatureMoveDirection.h"
#include "gameactions/IGameAction.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::creatures {
class TCreatureStorage;
}

namespace zarno::input {
class TPlayerMovementIntentHandler;
}

namespace zarno::game {

class TPlayerData;
class TCooldownStorage;
class TOutfitDialogStorage;

// The server messages about the own character, and the movement requests that go back to the server. The
// receive operations are plain virtual functions: the session connects them by member-function pointer. Values
// outside their tables throw out of the operation; what was set before the failing step stays set.
class TPlayerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerProtocolMessageHandler(std::shared_ptr<TPlayerData> pPlayerData,
        std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<TCooldownStorage> pCooldownStorage, std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
        std::shared_ptr<::shared::IClockService> pClockService, bool WorldEntryFlag);
    ~TPlayerProtocolMessageHandler() override;
    virtual void handlePlayerDataBasicMessage(
        zarno::protobuf::protocol::GameserverMessagePlayerDataBasic PlayerDataBasicMessage);
    virtual void handlePlayerDataCurrentMessage(
        zarno::protobuf::protocol::GameserverMessagePlayerDataCurrent PlayerDataCurrentMessage);
    virtual void handlePlayerStateMessage(zarno::protobuf::protocol::GameserverMessagePlayerState PlayerStateMessage);
    virtual void handleCreatureSpeedMessage(
        zarno::protobuf::protocol::GameserverMessageCreatureSpeed CreatureSpeedMessage);
    virtual void handleSnapBackMessage(zarno::protobuf::protocol::GameserverMessageSnapBack SnapBackMessage);
    virtual void handleStopMessage(zarno::protobuf::protocol::GameserverMessageStop StopMessage);
    virtual void handleSetTacticsMessage(zarno::protobuf::protocol::GameserverMessageSetTactics SetTacticsMessage);
    virtual void handleWorldEnteredMessage(
        zarno::protobuf::protocol::GameserverMessageWorldEntered WorldEnteredMessage);
    virtual void handleOutfitMessage(zarno::protobuf::protocol::GameserverMessageOutfit OutfitMessage);
    virtual void handleConfigureCreaturePodiumMessage(
        zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium ConfigureCreaturePodiumMessage);
    virtual void handlePlayerSkillsMessage(
        zarno::protobuf::protocol::GameserverMessagePlayerSkills PlayerSkillsMessage);
    virtual void handleSpellDelayMessage(zarno::protobuf::protocol::GameserverMessageSpellDelay SpellDelayMessage);
    virtual void handleSpellGroupDelayMessage(
        zarno::protobuf::protocol::GameserverMessageSpellGroupDelay SpellGroupDelayMessage);
    virtual void handleMultiUseDelayMessage(
        zarno::protobuf::protocol::GameserverMessageMultiUseDelay MultiUseDelayMessage);
    virtual void handleBlessingsMessage(zarno::protobuf::protocol::GameserverMessageBlessings BlessingsMessage);
    virtual void handleSwitchPresetMessage(
        zarno::protobuf::protocol::GameserverMessageSwitchPreset SwitchPresetMessage);
    virtual void handleLoginSuccessMessage(
        zarno::protobuf::protocol::GameserverMessageLoginSuccess LoginSuccessMessage);
    virtual void handleResourceBalanceMessage(
        zarno::protobuf::protocol::GameserverMessageResourceBalance ResourceBalanceMessage);
    virtual void handleHirelingNameChangeMessage(
        zarno::protobuf::protocol::GameserverMessageHirelingNameChange HirelingNameChangeMessage);
    virtual void handlePassiveAbilityDataMessage(
        zarno::protobuf::protocol::GameserverMessagePassiveAbilityData PassiveAbilityDataMessage);

    // The live session's handler takes the snap backs and stops; without one they act on the player creature.
    virtual void setMovementIntentHandler(std::shared_ptr<zarno::input::TPlayerMovementIntentHandler> pHandler);

    // Each builds the client message of its name and sends it.
    virtual void forwardGoNorth();
    virtual void forwardGoEast();
    virtual void forwardGoSouth();
    virtual void forwardGoWest();
    virtual void forwardStop();
    virtual void forwardCancel();
    virtual void forwardGoNorthEast();
    virtual void forwardGoSouthEast();
    virtual void forwardGoSouthWest();
    virtual void forwardGoNorthWest();
    virtual void forwardGoPath(const std::vector<zarno::creatures::ECreatureMoveDirection>& Path);
    virtual void forwardRotateNorth();
    virtual void forwardRotateEast();
    virtual void forwardRotateSouth();
    virtual void forwardRotateWest();

    // Whether every player may inspect the character, told to the server when the world is entered.
    bool getWorldEntryFlag() const;

Q_SIGNALS:
    void sendGoNorth(zarno::protobuf::protocol::GameclientMessageGoNorth GoNorthMessage);
    void sendGoEast(zarno::protobuf::protocol::GameclientMessageGoEast GoEastMessage);
    void sendGoSouth(zarno::protobuf::protocol::GameclientMessageGoSouth GoSouthMessage);
    void sendGoWest(zarno::protobuf::protocol::GameclientMessageGoWest GoWestMessage);
    void sendStop(zarno::protobuf::protocol::GameclientMessageStop StopMessage);
    void sendCancel(zarno::protobuf::protocol::GameclientMessageCancel CancelMessage);
    void sendGoNorthEast(zarno::protobuf::protocol::GameclientMessageGoNorthEast GoNorthEastMessage);
    void sendGoSouthEast(zarno::protobuf::protocol::GameclientMessageGoSouthEast GoSouthEastMessage);
    void sendGoSouthWest(zarno::protobuf::protocol::GameclientMessageGoSouthWest GoSouthWestMessage);
    void sendGoNorthWest(zarno::protobuf::protocol::GameclientMessageGoNorthWest GoNorthWestMessage);
    void sendGoPath(zarno::protobuf::protocol::GameclientMessageGoPath GoPathMessage);
    void sendRotateNorth(zarno::protobuf::protocol::GameclientMessageRotateNorth RotateNorthMessage);
    void sendRotateEast(zarno::protobuf::protocol::GameclientMessageRotateEast RotateEastMessage);
    void sendRotateSouth(zarno::protobuf::protocol::GameclientMessageRotateSouth RotateSouthMessage);
    void sendRotateWest(zarno::protobuf::protocol::GameclientMessageRotateWest RotateWestMessage);
    void worldEntered();
    void showSelectOutfitDialog();
    void showConfigureCreaturePodiumDialog();
    void showHirelingNameChangeConfiguration(quint32 CreatureID, quint32 ObjectID);
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TPlayerData> m_pPlayerData;
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    bool m_WorldEntryFlag;
    std::shared_ptr<zarno::input::TPlayerMovementIntentHandler> m_pMovementIntentHandler;
};

} // namespace zarno::game
