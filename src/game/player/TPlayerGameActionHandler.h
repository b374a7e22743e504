#pragma once

#include "gameactions/IGameAction.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::creatures {
class TCreatureStorage;
}

namespace zarno::input {
class TGameActionRequestOutfitsFromServer;
class TGameActionSetCreaturePodiumConfiguration;
class TGameActionSetHirelingName;
class TGameActionSetHirelingOutfit;
class TGameActionSetPlayerOutfit;
class TGameActionSetShowOffSocketConfiguration;
class TGameActionSetTactics;
} // namespace zarno::input

namespace zarno::game {

class TPlayerData;

// The own character's appearance, mount, tactics, hireling and podium settings and inspection permission, from
// game actions to client messages. Values outside their tables throw std::runtime_error "unhandled enum value" and
// nothing is sent; the router's delivery catches it.
class TPlayerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerGameActionHandler(
        std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage, std::shared_ptr<TPlayerData> pPlayerData);
    ~TPlayerGameActionHandler() override;

    virtual void mount();
    virtual void unmount();
    // Publishes the opposite of what the own creature does; the router brings it back here.
    virtual void toggleMounted();
    virtual void requestOutfits(const std::shared_ptr<zarno::input::TGameActionRequestOutfitsFromServer>& pAction);
    virtual void setPlayerOutfit(const std::shared_ptr<zarno::input::TGameActionSetPlayerOutfit>& pAction);
    virtual void setHirelingOutfit(const std::shared_ptr<zarno::input::TGameActionSetHirelingOutfit>& pAction);
    virtual void setCreaturePodiumConfiguration(
        const std::shared_ptr<zarno::input::TGameActionSetCreaturePodiumConfiguration>& pAction);
    virtual void setHirelingName(const std::shared_ptr<zarno::input::TGameActionSetHirelingName>& pAction);
    virtual void setShowOffSocketConfiguration(
        const std::shared_ptr<zarno::input::TGameActionSetShowOffSocketConfiguration>& pAction);
    // Stores the tactics first, so the views follow at once, then checks them.
    virtual void setTactics(const std::shared_ptr<zarno::input::TGameActionSetTactics>& pAction);
    virtual void allowEveryoneToInspect();
    virtual void disallowEveryoneToInspect();
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void sendMount(zarno::protobuf::protocol::GameclientMessageMount Message);
    void sendGetOutfit(zarno::protobuf::protocol::GameclientMessageGetOutfit Message);
    void sendSetOutfit(zarno::protobuf::protocol::GameclientMessageSetOutfit Message);
    void sendSetCreaturePodiumConfiguration(
        zarno::protobuf::protocol::GameclientMessageSetCreaturePodiumConfiguration Message);
    void sendSetHirelingName(zarno::protobuf::protocol::GameclientMessageSetHirelingName Message);
    void sendSetTactics(zarno::protobuf::protocol::GameclientMessageSetTactics Message);
    void sendInspectPlayer(zarno::protobuf::protocol::GameclientMessageInspectPlayer Message);

private:
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TPlayerData> m_pPlayerData;
};

} // namespace zarno::game
