#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QString>

namespace shared {
class TCoordinate;
}

namespace zarno::reporting {

// Builds the bug-report client message of each report kind and hands it to the session for sending.
class TBugReportProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TBugReportProtocolMessageHandler();
    ~TBugReportProtocolMessageHandler() override;

    void reportMapBug(const QString& Comment, const ::shared::TCoordinate& Coordinate);
    void reportTypo(const QString& Comment, const QString& SpeakerName, const QString& Text);
    void reportTechnicalBug(const QString& Comment);
    void reportOtherBug(const QString& Comment);

Q_SIGNALS:
    void sendBugReport(zarno::protobuf::protocol::GameclientMessageBugReport BugReportMessage);
};

} // namespace zarno::reporting
