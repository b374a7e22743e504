#include "trade/TPlayerTradeProtocolMessageHandler.h"

#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "trade/TPlayerTradeStorage.h"

namespace zarno::trade {

TPlayerTradeProtocolMessageHandler::TPlayerTradeProtocolMessageHandler(
    std::shared_ptr<TPlayerTradeStorage> pPlayerTradeStorage)
    : m_pPlayerTradeStorage(std::move(pPlayerTradeStorage))
{
}

TPlayerTradeProtocolMessageHandler::~TPlayerTradeProtocolMessageHandler() = default;

void TPlayerTradeProtocolMessageHandler::acceptTrade()
{
    Q_EMIT sendAcceptTrade(zarno::protobuf::protocol::GameclientMessageAcceptTrade());
}

void TPlayerTradeProtocolMessageHandler::rejectTrade()
{
    Q_EMIT sendRejectTrade(zarno::protobuf::protocol::GameclientMessageRejectTrade());
}

void TPlayerTradeProtocolMessageHandler::lookAtTradeObject(int Index, bool CounterOffer)
{
    if (Index < 0) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageLookTrade Message;
    Message.set_trade_side(CounterOffer ? zarno::protobuf::protocol::TRADE_SIDE_COUNTER_OFFER
                                        : zarno::protobuf::protocol::TRADE_SIDE_OWN_OFFER);
    Message.set_index(static_cast<quint32>(Index));
    Q_EMIT sendLookTrade(Message);
}

} // namespace zarno::trade

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TPlayerTradeProtocolMessageHandler.cpp"
