/*
 * Carries rule-violation reports between the client and the protocol. Reporting a text takes a
 * round trip: requestTextForReport asks for the text of an object, and the server's answer is
 * published as a game action. reportRuleViolation checks type and reason, fills the message and
 * emits it. A later chat message in report mode is passed on as the confirmation. No pending
 * request or report is remembered here, so answers are not matched to what was sent.
 */
#include "reporting/TRuleViolationProtocolMessageHandler.h"

#include "gameactions/actions/player/TGameActionReportText.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_map_metatypes.h"

#include <stdexcept>

namespace zarno::reporting {

namespace {

using zarno::protobuf::protocol::ERuleviolationReportType;

// The caller's numbers are mapped case by case instead of being cast, so they need not equal the
// protocol's own enum numbers. For example, 3 selects the hireling name report.
ERuleviolationReportType ruleViolationReportType(int ReportType)
{
    switch (ReportType) {
    case 0:
        return zarno::protobuf::protocol::RULEVIOLATION_NAME_REPORT;
    case 1:
        return zarno::protobuf::protocol::RULEVIOLATION_STATEMENT_REPORT;
    case 2:
        return zarno::protobuf::protocol::RULEVIOLATION_BOT_REPORT;
    case 3:
        return zarno::protobuf::protocol::RULEVIOLATION_HIRELING_NAME_REPORT;
    case 4:
        return zarno::protobuf::protocol::RULEVIOLATION_TEXT_REPORT;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

quint32 ruleViolationReason(int Reason)
{
    // Both bounds are valid reasons themselves. Only the range is tested, so this relies on the
    // declared reasons having no gaps. Refusing a negative number here also keeps the cast below
    // from turning -1 into 4294967295.
    if (Reason < zarno::protobuf::protocol::RULEVIOLATION_REASON_NAME_OFFENSIVE
        || Reason > zarno::protobuf::protocol::RULEVIOLATION_REASON_LEGAL_LAW_REGULATIONS) {
        throw std::invalid_argument("Invalid enum value");
    }
    return static_cast<quint32>(Reason);
}

} // namespace

// The helper must not be null: requestTextForReport calls it without a check.
TRuleViolationProtocolMessageHandler::TRuleViolationProtocolMessageHandler(
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> pGameActionContextHelper)
    : m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

TRuleViolationProtocolMessageHandler::~TRuleViolationProtocolMessageHandler() = default;

void TRuleViolationProtocolMessageHandler::handleMessageMessage(
    zarno::protobuf::protocol::GameserverMessageMessage MessageMessage)
{
    // The chat shows the message; here only the confirmation of a report matters.
    if (MessageMessage.mode() == zarno::protobuf::protocol::CHATMESSAGE_MODE_REPORT) {
        Q_EMIT ruleViolationReportConfirmed();
    }
}

void TRuleViolationProtocolMessageHandler::handleTextForReportMessage(
    zarno::protobuf::protocol::GameserverMessageTextForReport TextForReportMessage)
{
    // Name, identifier and text all come from the answer itself, so the action can be built
    // without knowing which request led to it.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionReportText>(
        QString::fromStdString(TextForReportMessage.character_name()), TextForReportMessage.text_id(),
        QString::fromStdString(TextForReportMessage.text())));
}

void TRuleViolationProtocolMessageHandler::reportRuleViolation(int ReportType, int Reason, const QString& CharacterName,
    const QString& Comment, const QString& Translation, quint32 StatementId, quint32 HirelingId, quint32 TextId)
{
    zarno::protobuf::protocol::GameclientMessageRuleViolationReport Message;
    // Type and reason are converted before anything is emitted, so a bad value throws and no
    // report leaves. If both are bad, the type's exception is the one raised.
    Message.set_report_type(ruleViolationReportType(ReportType));
    Message.set_reason(ruleViolationReason(Reason));
    Message.set_character_name(CharacterName.toStdString());
    Message.set_comment(Comment.toStdString());
    Message.set_translation(Translation.toStdString());
    // All three identifiers are written whatever the report type is; the caller decides what to
    // pass for those that its type does not use.
    Message.set_statement_id(StatementId);
    Message.set_hireling_id(HirelingId);
    Message.set_text_id(TextId);
    Q_EMIT sendRuleViolationReport(Message);
}

void TRuleViolationProtocolMessageHandler::requestTextForReport(
    const std::shared_ptr<zarno::input::IGameActionContext>& pLocationContext,
    const std::shared_ptr<zarno::input::IGameActionContext>& pObjectContext)
{
    zarno::protobuf::protocol::GameclientMessageGetTextForReport Message;
    // Position and object come from two separate contexts. The helper writes straight into the
    // nested messages, which the mutable_ calls create and mark as present.
    m_pGameActionContextHelper->fillObjectPosition(pLocationContext, *Message.mutable_position());
    m_pGameActionContextHelper->fillObjectIdentifier(pObjectContext, *Message.mutable_object());
    // The text does not come back from this call; it arrives later through
    // handleTextForReportMessage.
    Q_EMIT sendGetTextForReport(Message);
}

} // namespace zarno::reporting

#include "moc_TRuleViolationProtocolMessageHandler.cpp"
