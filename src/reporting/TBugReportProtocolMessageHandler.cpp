/*
 * Turns bug reports into protocol messages and the server's permission message into a stored
 * state. Each report method starts from a message holding classification and comment, adds the
 * details its kind needs and emits it through sendBugReport; sending is up to whatever is
 * connected to that signal. In the other direction the server's number is checked against a table
 * before it reaches the shared storage. The report methods do not consult that state themselves.
 */
#include "reporting/TBugReportProtocolMessageHandler.h"

#include "enumconversion/TEnumConversionTable.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protobuf/payload_store.pb.h"
#include "reporting/TReportingStorage.h"
#include "shared/geometry/TCoordinate.h"

namespace zarno::reporting {

namespace {

using zarno::protobuf::protocol::GameclientMessageBugReport;

// Sets the two fields that the reports have in common. Position and typo details stay unset unless
// the caller adds them.
GameclientMessageBugReport makeBugReport(
    zarno::protobuf::protocol::EBugReportClassification Classification, const QString& Comment)
{
    GameclientMessageBugReport Message;
    Message.set_classification(Classification);
    // toStdString encodes as UTF-8, the encoding protobuf expects in string fields.
    Message.set_comment(Comment.toStdString());
    return Message;
}

// The server's states keep their numbers in the storage: 0 allowed, 1 blacklisted, 2 not enough loyalty,
// 3 too many reports.
const zarno::protocol::TEnumConversionTable& bugReportsAllowedTable()
{
    // Built on the first call and kept for the life of the program, so returning a reference is
    // fine.
    static const zarno::protocol::TEnumConversionTable Table = zarno::protocol::TEnumConversionTable::identity(0, 3);
    return Table;
}

} // namespace

// The storage is shared with its other users and must not be null, because the permission handler
// writes through it without a check.
TBugReportProtocolMessageHandler::TBugReportProtocolMessageHandler(std::shared_ptr<TReportingStorage> pReportingStorage)
    : m_pReportingStorage(std::move(pReportingStorage))
{
}

TBugReportProtocolMessageHandler::~TBugReportProtocolMessageHandler() = default;

void TBugReportProtocolMessageHandler::reportMapBug(const QString& Comment, const ::shared::TCoordinate& Coordinate)
{
    auto Message = makeBugReport(zarno::protobuf::protocol::BUG_REPORT_CLASSIFICATION_MAP, Comment);
    // mutable_position creates the nested message and marks it as present, which sets a map report
    // apart from the kinds that carry no position.
    auto* pPosition = Message.mutable_position();
    // The casts go to unsigned 32-bit values, so a negative coordinate would wrap around instead
    // of being refused.
    pPosition->set_x(static_cast<quint32>(Coordinate.x));
    pPosition->set_y(static_cast<quint32>(Coordinate.y));
    pPosition->set_z(static_cast<quint32>(Coordinate.z));
    Q_EMIT sendBugReport(Message);
}

void TBugReportProtocolMessageHandler::reportTypo(
    const QString& Comment, const QString& SpeakerName, const QString& Text)
{
    auto Message = makeBugReport(zarno::protobuf::protocol::BUG_REPORT_CLASSIFICATION_TYPO, Comment);
    // Speaker and text go into their own nested message, separate from the player's comment.
    auto* pTypo = Message.mutable_typo();
    pTypo->set_speaker_name(SpeakerName.toStdString());
    pTypo->set_text(Text.toStdString());
    Q_EMIT sendBugReport(Message);
}

void TBugReportProtocolMessageHandler::reportTechnicalBug(const QString& Comment)
{
    Q_EMIT sendBugReport(makeBugReport(zarno::protobuf::protocol::BUG_REPORT_CLASSIFICATION_TECHNICAL, Comment));
}

void TBugReportProtocolMessageHandler::reportOtherBug(const QString& Comment)
{
    Q_EMIT sendBugReport(makeBugReport(zarno::protobuf::protocol::BUG_REPORT_CLASSIFICATION_OTHER, Comment));
}

void TBugReportProtocolMessageHandler::handleBugReportsAllowedMessage(
    zarno::protobuf::protocol::GameserverMessageBugReportsAllowed BugReportsAllowedMessage)
{
    // The raw number: an undeclared state is refused rather than read as "allowed".
    const int State
        = bugReportsAllowedTable().toInternal(zarno::protobuf::protocol::rawEnumValue(BugReportsAllowedMessage,
            BugReportsAllowedMessage.has_bug_reports_allowed(), BugReportsAllowedMessage.bug_reports_allowed(),
            zarno::protobuf::protocol::GameserverMessageBugReportsAllowed::kBugReportsAllowedFieldNumber));
    m_pReportingStorage->setBugReportState(State);
}

} // namespace zarno::reporting

#include "moc_TBugReportProtocolMessageHandler.cpp"
