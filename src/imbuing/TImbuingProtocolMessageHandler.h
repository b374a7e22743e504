#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

namespace zarno::imbuing {

// The imbuing side of the session's messages. The imbuement tracker asks through it for the server's reports on
// the imbued objects while the tracker is shown.
class TImbuingProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TImbuingProtocolMessageHandler();
    ~TImbuingProtocolMessageHandler() override;

    // True while the imbuement tracker is shown, false once it is hidden.
    void trackImbuements(bool Track);

Q_SIGNALS:
    void sendTrackImbuementsMessage(zarno::protobuf::protocol::GameclientMessageTrackImbuements TrackImbuementsMessage);
};

} // namespace zarno::imbuing
