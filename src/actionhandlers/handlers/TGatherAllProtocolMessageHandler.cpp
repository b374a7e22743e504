/*
 * Builds the gather-all record from the location and the object of an order and emits it as a
 * signal, so this class needs no connection of its own.
 */
#include "actionhandlers/handlers/TGatherAllProtocolMessageHandler.h"

#include "gameactions/contexts/TGameActionContextHelper.h"
#include "protobuf/gameclient_market_store.pb.h"

namespace zarno::input {

TGatherAllProtocolMessageHandler::TGatherAllProtocolMessageHandler(
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(std::move(pContextHelper))
{
}

TGatherAllProtocolMessageHandler::~TGatherAllProtocolMessageHandler() = default;

void TGatherAllProtocolMessageHandler::requestGatherAll(const std::shared_ptr<IGameActionContext>& pLocationContext,
    const std::shared_ptr<IGameActionContext>& pObjectContext)
{
    // Without the helper neither part could be filled in, so nothing is sent.
    if (!m_pContextHelper) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageGatherAll Message;
    // The mutable_ calls create the sub-records, so both are present in the message whatever the
    // helper writes into them.
    m_pContextHelper->fillObjectPosition(pLocationContext, *Message.mutable_position());
    m_pContextHelper->fillObjectIdentifier(pObjectContext, *Message.mutable_object());
    Q_EMIT sendGatherAll(Message);
}

} // namespace zarno::input

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TGatherAllProtocolMessageHandler.cpp"
