#include "trade/TNPCTradeProtocolMessageHandler.h"

#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"

namespace zarno::trade {

TNPCTradeProtocolMessageHandler::TNPCTradeProtocolMessageHandler() = default;

TNPCTradeProtocolMessageHandler::~TNPCTradeProtocolMessageHandler() = default;

void TNPCTradeProtocolMessageHandler::handleNPCOfferMessage(
    zarno::protobuf::protocol::GameserverMessageNPCOffer /*NPCOfferMessage*/)
{
    Q_EMIT requestOpenNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handleCloseNPCTradeMessage(
    zarno::protobuf::protocol::GameserverMessageCloseNPCTrade /*CloseNPCTradeMessage*/)
{
    Q_EMIT requestCloseNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handleDeadMessage(
    zarno::protobuf::protocol::GameserverMessageDead /*DeadMessage*/)
{
    Q_EMIT requestCloseNPCTradeWidget();
}

} // namespace zarno::trade

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TNPCTradeProtocolMessageHandler.cpp"
