#include "trade/TNPCTradeProtocolMessageHandler.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/gameserver_session_metatypes.h"

namespace zarno::trade {

TNPCTradeProtocolMessageHandler::TNPCTradeProtocolMessageHandler() = default;

TNPCTradeProtocolMessageHandler::~TNPCTradeProtocolMessageHandler() = default;

void TNPCTradeProtocolMessageHandler::requestInspectObject(
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pObject)
{
    if (!pObject) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageInspectObject Message;
    Message.set_location(zarno::protobuf::protocol::LOCATION_IDENTIFIER_NPCTRADE);
    auto& Object = *Message.mutable_object();
    Object.set_type_id(pObject->appearanceType().id);
    // A vessel is offered with its liquid.
    if (const auto* pLiquid = dynamic_cast<const zarno::appearances::TLiquidObjectAppearanceInstance*>(pObject.get())) {
        Object.set_subtype(static_cast<quint32>(pLiquid->liquidType()));
    }
    Q_EMIT sendInspectObject(Message);
}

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
