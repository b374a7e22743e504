#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::trade {

// The NPC trade side of the session's messages: a trader's offer opens the trade widget, the end of the trade and
// the player's death close it.
class TNPCTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TNPCTradeProtocolMessageHandler();
    ~TNPCTradeProtocolMessageHandler() override;

    // Asks for the details of an offered object; nothing without one.
    void requestInspectObject(const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pObject);

Q_SIGNALS:
    void sendInspectObject(zarno::protobuf::protocol::GameclientMessageInspectObject Message);
    void requestOpenNPCTradeWidget();
    void requestCloseNPCTradeWidget();

public Q_SLOTS:
    // Every offer asks again; an open widget stays as it is.
    virtual void handleNPCOfferMessage(zarno::protobuf::protocol::GameserverMessageNPCOffer NPCOfferMessage);
    virtual void handleCloseNPCTradeMessage(
        zarno::protobuf::protocol::GameserverMessageCloseNPCTrade CloseNPCTradeMessage);
    virtual void handleDeadMessage(zarno::protobuf::protocol::GameserverMessageDead DeadMessage);
};

} // namespace zarno::trade
