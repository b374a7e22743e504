#include "imbuing/TImbuingProtocolMessageHandler.h"

#include "protobuf/gameclient_features_metatypes.h"

namespace zarno::imbuing {

TImbuingProtocolMessageHandler::TImbuingProtocolMessageHandler() = default;

TImbuingProtocolMessageHandler::~TImbuingProtocolMessageHandler() = default;

void TImbuingProtocolMessageHandler::trackImbuements(bool Track)
{
    zarno::protobuf::protocol::GameclientMessageTrackImbuements Message;
    Message.set_enabled(Track);
    Q_EMIT sendTrackImbuementsMessage(Message);
}

} // namespace zarno::imbuing

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TImbuingProtocolMessageHandler.cpp"
