#pragma once

#include "player/premium/TBlessingDialogData.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

namespace zarno::game {

// The blessings dialog's content: asked for with an empty request, answered by the server's dialog message.
class TBlessingsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TBlessingsProtocolMessageHandler();
    ~TBlessingsProtocolMessageHandler() override;

    // The character information dialog and the inventory's blessings button ask through this.
    void requestBlessingsDialogFromServer();

public Q_SLOTS:
    // A message with an unknown blessing or history kind is logged and dropped: no dialog opens.
    void handleBlessingsDialogMessage(zarno::protobuf::protocol::GameserverMessageBlessingsDialog Message);

Q_SIGNALS:
    void sendBlessingsDialog(zarno::protobuf::protocol::GameclientMessageBlessingsDialog Message);
    void requestBlessingsDialog(zarno::game::TBlessingDialogData Data);

private:
    // Throws std::invalid_argument "Invalid enum value" for an unknown blessing and "invalid enum value" for an
    // unknown history kind.
    static TBlessingDialogData readBlessingDialogData(
        const zarno::protobuf::protocol::GameserverMessageBlessingsDialog& Message);
};

// The history kind of the blessings dialog, 0 to 6; anything else throws std::invalid_argument "invalid enum value".
qint32 convertBlessingHistoryKind(qint64 Kind);

} // namespace zarno::game
