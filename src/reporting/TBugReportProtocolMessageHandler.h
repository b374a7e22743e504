#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class TCoordinate;
}

namespace zarno::reporting {

class TReportingStorage;

// Keeps the server's word on whether bug reports are allowed in the reporting storage, and builds the bug-report
// client message of each report kind and hands it to the session for sending.
class TBugReportProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TBugReportProtocolMessageHandler(std::shared_ptr<TReportingStorage> pReportingStorage);
    ~TBugReportProtocolMessageHandler() override;

    void reportMapBug(const QString& Comment, const ::shared::TCoordinate& Coordinate);
    void reportTypo(const QString& Comment, const QString& SpeakerName, const QString& Text);
    void reportTechnicalBug(const QString& Comment);
    void reportOtherBug(const QString& Comment);

Q_SIGNALS:
    void sendBugReport(zarno::protobuf::protocol::GameclientMessageBugReport BugReportMessage);

public Q_SLOTS:
    // Throws std::runtime_error "unhandled enum value" for a state the table lacks; the storage keeps its value.
    void handleBugReportsAllowedMessage(
        zarno::protobuf::protocol::GameserverMessageBugReportsAllowed BugReportsAllowedMessage);

private:
    std::shared_ptr<TReportingStorage> m_pReportingStorage;
};

} // namespace zarno::reporting
