#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::config {
class TCharacterConfigurationManager;
class TClientOptions;
} // namespace zarno::config

namespace zarno::container {
class TContainerStorage;
}

namespace zarno::protocol {
class TGameActionContextHelper;
}

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::input {

class IGameAction;
class TGameActionBrowseField;
class TGameActionChangeCharacter;
class TGameActionConfigureShowOffSocket;
class TGameActionLook;
class TGameActionMoveUp;
class TGameActionQuitGame;
class TGameActionRequestResourceBalance;
class TGameActionRotate;
class TGameActionSaveJsonDocumentToFile;
class TGameActionSaveTextToFile;
class TGameActionTeleportToCoordinate;
class TGameActionUse;

// Carries out the everyday actions that keep no state of their own: looking at, using, opening, wrapping, turning
// and browsing things become client messages; it also toggles a few client options, resets the hunting analysers,
// saves files other parts prepared and unwraps smart clicks.
class TGenericGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TGenericGameActionHandler(std::shared_ptr<zarno::container::TContainerStorage> pContainerStorage,
        std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::config::TCharacterConfigurationManager> pCharacterConfigurationManager,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper);
    ~TGenericGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void sendToggleWrapState(zarno::protobuf::protocol::GameclientMessageToggleWrapState Message);
    void sendTurnObject(zarno::protobuf::protocol::GameclientMessageTurnObject Message);
    void sendUseObject(zarno::protobuf::protocol::GameclientMessageUseObject Message);
    void sendLook(zarno::protobuf::protocol::GameclientMessageLook Message);
    void sendBrowseField(zarno::protobuf::protocol::GameclientMessageBrowseField Message);
    // Never emitted: moving goes through a published move action.
    void sendMoveObject(zarno::protobuf::protocol::GameclientMessageMoveObject Message);
    void sendQuitGame(zarno::protobuf::protocol::GameclientMessageQuitGame Message);
    void sendRequestResourceBalance(zarno::protobuf::protocol::GameclientMessageRequestResourceBalance Message);
    void sendTeleport(zarno::protobuf::protocol::GameclientMessageTeleport Message);
    void sendConfigureShowOffSocket(zarno::protobuf::protocol::GameclientMessageConfigureShowOffSocket Message);
    void showCharacterSelectionDialog();

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    virtual void handleLookAction(std::shared_ptr<zarno::input::TGameActionLook> pAction);
    virtual void handleUseAction(std::shared_ptr<zarno::input::TGameActionUse> pAction);
    // Only a map coordinate can be browsed; any other location is logged and dropped.
    virtual void handleBrowseFieldAction(std::shared_ptr<zarno::input::TGameActionBrowseField> pAction);
    virtual void handleMoveUpAction(std::shared_ptr<zarno::input::TGameActionMoveUp> pAction);
    virtual void handleWrapAndUnwrapAction(std::shared_ptr<zarno::input::TGameActionUse> pAction);
    virtual void handleConfigureShowOffSocketAction(
        std::shared_ptr<zarno::input::TGameActionConfigureShowOffSocket> pAction);
    virtual void handleRotateAction(std::shared_ptr<zarno::input::TGameActionRotate> pAction);
    virtual void handleQuitGameAction(std::shared_ptr<zarno::input::TGameActionQuitGame> pAction);
    virtual void handleChangeCharacterAction(std::shared_ptr<zarno::input::TGameActionChangeCharacter> pAction);
    virtual void handleToggleFullscreenAction();
    // Throws std::runtime_error "unhandled enum value" for a resource the protocol does not know.
    virtual void handleRequestResourceBalanceAction(
        std::shared_ptr<zarno::input::TGameActionRequestResourceBalance> pAction);
    virtual void handleTeleportToCoordinateAction(
        std::shared_ptr<zarno::input::TGameActionTeleportToCoordinate> pAction);
    virtual void handleResetHuntingSessionAction();
    virtual void handleToggleCreatureHudsVisibleGameAction();
    // A file that cannot be written is logged; the failure never leaves the slot.
    virtual void handleSaveTextToFile(std::shared_ptr<zarno::input::TGameActionSaveTextToFile> pAction);
    virtual void handleSaveJsonDocumentToFile(std::shared_ptr<zarno::input::TGameActionSaveJsonDocumentToFile> pAction);
    virtual void handleToggleSoundGameAction();
    virtual void handleToggleFpsLagIndecatorGameAction();

private:
    // The notice a save carries, posted only after the file was written.
    void publishSavedNotice(const QString& Notice);
    std::shared_ptr<zarno::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
};

} // namespace zarno::input
