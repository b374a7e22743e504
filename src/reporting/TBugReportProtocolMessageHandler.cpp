#include "reporting/TBugReportProtocolMessageHandler.h"

#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/payload_store.pb.h"
#include "shared/geometry/TCoordinate.h"

namespace zarno::reporting {

namespace {

using zarno::protobuf::protocol::GameclientMessageBugReport;

GameclientMessageBugReport makeBugReport(
    zarno::protobuf::protocol::EBugReportClassification Classification, const QString& Comment)
{
    GameclientMessageBugReport Message;
    Message.set_classification(Classification);
    Message.set_comment(Comment.toStdString());
    return Message;
}

} // namespace

TBugReportProtocolMessageHandler::TBugReportProtocolMessageHandler() = default;

TBugReportProtocolMessageHandler::~TBugReportProtocolMessageHandler() = default;

void TBugReportProtocolMessageHandler::reportMapBug(const QString& Comment, const ::shared::TCoordinate& Coordinate)
{
    auto Message = makeBugReport(zarno::protobuf::protocol::BUG_REPORT_CLASSIFICATION_MAP, Comment);
    auto* pPosition = Message.mutable_position();
    pPosition->set_x(static_cast<quint32>(Coordinate.x));
    pPosition->set_y(static_cast<quint32>(Coordinate.y));
    pPosition->set_z(static_cast<quint32>(Coordinate.z));
    Q_EMIT sendBugReport(Message);
}

void TBugReportProtocolMessageHandler::reportTypo(
    const QString& Comment, const QString& SpeakerName, const QString& Text)
{
    auto Message = makeBugReport(zarno::protobuf::protocol::BUG_REPORT_CLASSIFICATION_TYPO, Comment);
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

} // namespace zarno::reporting

#include "moc_TBugReportProtocolMessageHandler.cpp"
