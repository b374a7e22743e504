/*
 * Keeps the bug-report permission as a plain number that direct calls and server messages set
 * through one setter.
 */
#include "reporting/TReportingStorage.h"

#include "protobuf/gameserver_session.pb.h"
#include "protobuf/gameserver_session_metatypes.h"

namespace zarno::reporting {

TReportingStorage::TReportingStorage() = default;

TReportingStorage::~TReportingStorage() = default;

void TReportingStorage::setBugReportState(int State)
{
    // An equal state returns before the signal: 0 after 0 is silent, 3 after 0 emits once.
    if (State == m_BugReportState) {
        return;
    }
    m_BugReportState = State;
    Q_EMIT bugReportStateChanged();
}

void TReportingStorage::handleBugReportsAllowedMessage(
    zarno::protobuf::protocol::GameserverMessageBugReportsAllowed Message)
{
    setBugReportState(static_cast<int>(Message.bug_reports_allowed()));
}

} // namespace zarno::reporting

#include "moc_TReportingStorage.cpp"
