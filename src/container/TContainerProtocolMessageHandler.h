#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

namespace zarno::container {

// The container side of the session's messages. Here: the depot search, whose results and detail lists open the
// depot search widget and whose close message closes it.
class TContainerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TContainerProtocolMessageHandler();
    ~TContainerProtocolMessageHandler() override;

Q_SIGNALS:
    void requestOpenDepotSearchWidget();
    void requestCloseDepotSearchWidget();

public Q_SLOTS:
    virtual void handleDepotSearchResultMessage(
        zarno::protobuf::protocol::GameserverMessageDepotSearchResult DepotSearchResultMessage);
    virtual void handleDepotSearchDetailListMessage(
        zarno::protobuf::protocol::GameserverMessageDepotSearchDetailList DepotSearchDetailListMessage);
    virtual void handleCloseDepotSearchMessage(
        zarno::protobuf::protocol::GameserverMessageCloseDepotSearch CloseDepotSearchMessage);
};

} // namespace zarno::container
