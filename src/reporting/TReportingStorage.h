#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

namespace zarno::reporting {

// Whether the server lets the player send bug reports: -1 until it said so, then 0 allowed, 1 blacklisted,
// 2 not enough loyalty, 3 too many reports.
class TReportingStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr int Unknown = -1;

    TReportingStorage();
    ~TReportingStorage() override;

    int bugReportState() const { return m_BugReportState; }
    void setBugReportState(int State);

Q_SIGNALS:
    void bugReportStateChanged();

public Q_SLOTS:
    void handleBugReportsAllowedMessage(zarno::protobuf::protocol::GameserverMessageBugReportsAllowed Message);

private:
    int m_BugReportState = Unknown;
};

} // namespace zarno::reporting
