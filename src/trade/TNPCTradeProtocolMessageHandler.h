#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

namespace zarno::trade {

// The NPC trade side of the session's messages: a trader's offer opens the trade widget, the end of the trade and
// the player's death close it.
class TNPCTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TNPCTradeProtocolMessageHandler();
    ~TNPCTradeProtocolMessageHandler() override;

Q_SIGNALS:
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
