#pragma once

#include "gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace zarno::input {
class TGameActionMoveObject;
}
namespace zarno::protobuf::protocol {
class GameclientMessageMoveObject;
}
namespace zarno::protocol {
class TGameActionContextHelper;
}

namespace zarno::worldmap {

// Sends the moves of objects dropped onto a map field; moves to containers, the inventory and elsewhere belong to
// other handlers.
class TWorldMapGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TWorldMapGameActionHandler(std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper);
    ~TWorldMapGameActionHandler() override;

Q_SIGNALS:
    void sendMoveObject(zarno::protobuf::protocol::GameclientMessageMoveObject MoveObjectMessage);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    virtual void handleMoveObjectGameAction(std::shared_ptr<zarno::input::TGameActionMoveObject> pGameActionMoveObject);

private:
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace zarno::worldmap
