#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::screenshot {

// Turns the server's screenshot event into the game action that asks for an automatic screenshot; whether one is
// taken is the screenshot manager's choice.
class TScreenshotProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TScreenshotProtocolMessageHandler();
    ~TScreenshotProtocolMessageHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    // Raises std::runtime_error("unhandled enum value") for an event without a client value.
    void handleScreenshotEventMessage(
        zarno::protobuf::protocol::GameserverMessageScreenshotEvent ScreenshotEventMessage);
};

} // namespace zarno::screenshot
