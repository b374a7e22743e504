#include "container/TContainerProtocolMessageHandler.h"

#include "protobuf/gameserver_progression_metatypes.h"

namespace zarno::container {

TContainerProtocolMessageHandler::TContainerProtocolMessageHandler() = default;

TContainerProtocolMessageHandler::~TContainerProtocolMessageHandler() = default;

void TContainerProtocolMessageHandler::handleDepotSearchResultMessage(
    zarno::protobuf::protocol::GameserverMessageDepotSearchResult /*DepotSearchResultMessage*/)
{
    Q_EMIT requestOpenDepotSearchWidget();
}

void TContainerProtocolMessageHandler::handleDepotSearchDetailListMessage(
    zarno::protobuf::protocol::GameserverMessageDepotSearchDetailList /*DepotSearchDetailListMessage*/)
{
    Q_EMIT requestOpenDepotSearchWidget();
}

void TContainerProtocolMessageHandler::handleCloseDepotSearchMessage(
    zarno::protobuf::protocol::GameserverMessageCloseDepotSearch /*CloseDepotSearchMessage*/)
{
    Q_EMIT requestCloseDepotSearchWidget();
}

} // namespace zarno::container

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TContainerProtocolMessageHandler.cpp"
