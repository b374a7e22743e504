#pragma once

#include "gameactions/IGameAction.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::tutorial {

// Turns the game server's numbered tutorial hints into game actions: the hint dialog opens, and for the arrival on
// the main land the minimap first gets its default tiles. Every session has one.
class TTutorialProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TTutorialProtocolMessageHandler();
    ~TTutorialProtocolMessageHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    // Hints 1 to 10 are known; any other number publishes nothing.
    void handleTutorialHintMessage(const zarno::protobuf::protocol::GameserverMessageTutorialHint& TutorialHintMessage);
};

} // namespace zarno::tutorial
