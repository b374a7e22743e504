#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::input {
class IGameAction;
class IGameActionContext;
} // namespace zarno::input

namespace zarno::protocol {
class TGameActionContextHelper;
}

namespace zarno::reporting {

// Sends rule-violation reports, fetches the text of an object that is to be reported, and tells the report dialog
// when the server confirmed a report.
class TRuleViolationProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TRuleViolationProtocolMessageHandler(
        std::shared_ptr<zarno::protocol::TGameActionContextHelper> pGameActionContextHelper);
    ~TRuleViolationProtocolMessageHandler() override;

    // Raises std::runtime_error for a report type outside 0 to 4 and std::invalid_argument for a reason outside
    // 0 to 20; the report dialog passes neither.
    void reportRuleViolation(int ReportType, int Reason, const QString& CharacterName, const QString& Comment,
        const QString& Translation, quint32 StatementId, quint32 HirelingId, quint32 TextId);
    void requestTextForReport(const std::shared_ptr<zarno::input::IGameActionContext>& pLocationContext,
        const std::shared_ptr<zarno::input::IGameActionContext>& pObjectContext);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void ruleViolationReportConfirmed();
    void sendRuleViolationReport(
        zarno::protobuf::protocol::GameclientMessageRuleViolationReport RuleViolationReportMessage);
    void sendGetTextForReport(zarno::protobuf::protocol::GameclientMessageGetTextForReport GetTextForReportMessage);

public Q_SLOTS:
    virtual void handleMessageMessage(zarno::protobuf::protocol::GameserverMessageMessage MessageMessage);
    void handleTextForReportMessage(zarno::protobuf::protocol::GameserverMessageTextForReport TextForReportMessage);

private:
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
};

} // namespace zarno::reporting
