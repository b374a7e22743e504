/*
 * Turns a move-object action that ends on a map coordinate into a protobuf move message and emits
 * it through sendMoveObject. handleGameAction filters by type and casts, then
 * handleMoveObjectGameAction checks the destination, lets the shared context helper fill in both
 * places and the object, and drops a move whose two ends are the same field. Actions that fail a
 * check are ignored without a signal.
 */
#include "worldmap/TWorldMapGameActionHandler.h"

#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protocol/ProtocolEnumConverters.h"

namespace zarno::worldmap {

TWorldMapGameActionHandler::TWorldMapGameActionHandler(
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(std::move(pContextHelper))
{
}

TWorldMapGameActionHandler::~TWorldMapGameActionHandler() = default;

void TWorldMapGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->type() != zarno::input::TGameActionMoveObject::Type)
        return;
    // The type number does not prove the class, so a failed cast also ends here quietly.
    if (auto pMove = std::dynamic_pointer_cast<zarno::input::TGameActionMoveObject>(pGameAction))
        handleMoveObjectGameAction(std::move(pMove));
}

void TWorldMapGameActionHandler::handleMoveObjectGameAction(
    std::shared_ptr<zarno::input::TGameActionMoveObject> pGameActionMoveObject)
{
    if (!pGameActionMoveObject || !m_pContextHelper)
        return;
    const auto& pDestination = pGameActionMoveObject->destinationLocationContext();
    // Only this exact context type counts as a drop onto the map; a null destination is ignored
    // too.
    if (!pDestination || pDestination->contextType() != zarno::input::TLocationWorldMapCoordinateContext::ContextType)
        return;

    zarno::protobuf::protocol::GameclientMessageMoveObject Message;
    Message.set_amount(pGameActionMoveObject->amount());
    // Both places must be filled before the comparison below, because it reads the message and not
    // the contexts. A source without a worldmap part skips that comparison and is sent.
    m_pContextHelper->fillObjectPosition(pDestination, *Message.mutable_destination());
    m_pContextHelper->fillObjectPosition(pGameActionMoveObject->sourceLocationContext(), *Message.mutable_source());
    m_pContextHelper->fillObjectIdentifier(pGameActionMoveObject->objectContext(), *Message.mutable_object());

    // An object dropped onto its own field does not move, whatever stack positions the two places name.
    if (Message.source().has_worldmap() && Message.destination().has_worldmap()
        && zarno::protocol::areProtobufMessagesEqual(
            Message.source().worldmap().coordinate(), Message.destination().worldmap().coordinate()))
        return;
    Q_EMIT sendMoveObject(Message);
}

} // namespace zarno::worldmap

// The generated meta-object code passes the record by value, so it is compiled here, where it is complete.
#include "moc_TWorldMapGameActionHandler.cpp"
