#pragma once

#include "gamewindow/reporting/TRuleViolationReason.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "reporting/TReportSubject.h"
#include "shared/TQtConnectionManager.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The report wizard for a character's name, a statement, a bot, a hireling's name or a text: it offers the rules
// that apply to the kind of report, refuses a new report within ten minutes of the last one unless the server
// confirmed it, and sends the report through the session's rule-violation handler.
class TReportViolationController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogType READ dialogType CONSTANT)
    Q_PROPERTY(QStringList ruleViolationReasons READ ruleViolationReasons CONSTANT)
    Q_PROPERTY(QString selectedReportReasonName READ selectedReportReasonName NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(
        QString selectedReportReasonDescription READ selectedReportReasonDescription NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(QString reportedCharacterName READ reportedCharacterName CONSTANT)
    Q_PROPERTY(QString reportedStatement READ reportedStatement CONSTANT)

public:
    enum EReportKind { NameReport = 0, StatementReport = 1, BotReport = 2, HirelingReport = 3, TextReport = 4 };

    TReportViolationController(
        std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TReportViolationController() override;

    // Closes the dialog, drops the old session's connection and listens to the new session, if any.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    // Opens the wizard for a report, or refuses it with a message while the last report is too recent.
    void showReportDialog(int ReportKind, const TReportSubject& Subject);
    // The rules offered for a kind, in the wizard's order; none for an unknown kind.
    static std::vector<TRuleViolationReason> ruleViolationReasonsForKind(int ReportKind);
    // "name", "statement", "bot", "hireling" or "text"; raises std::invalid_argument for any other kind.
    static QString dialogTypeOfKind(int ReportKind);

    int reportKind() const { return m_ReportKind; }
    QString dialogType() const { return dialogTypeOfKind(m_ReportKind); }
    QStringList ruleViolationReasons() const;
    QString selectedReportReasonName() const { return m_SelectedReason.name; }
    QString selectedReportReasonDescription() const { return m_SelectedReason.description; }
    int selectedReportReasonId() const { return m_SelectedReason.reasonId; }
    const TReportSubject& reportSubject() const { return m_Subject; }
    QString reportedCharacterName() const { return m_Subject.reportedName; }
    QString reportedStatement() const { return m_Subject.reportedStatement; }
    QDateTime lastReportTime() const { return m_LastReportTime; }

    Q_INVOKABLE void submitReport(const QString& Comment, const QString& Translation);
    Q_INVOKABLE void cancelReport();
    Q_INVOKABLE void selectReportReason(int ModelIndex);

public Q_SLOTS:
    // Builds the view when there is none, so that the dialog always shows its wizard.
    void showDialog() override;
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void selectedReportReasonChanged();

protected:
    void createDialogItem() override;

private Q_SLOTS:
    void onRuleViolationReportConfirmedByServer();

private:
    void refuseTooSoon();

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    int m_ReportKind = NameReport;
    // Hireling reports carry the creature id in the first number, statement reports the statement's value in the
    // second and text reports the text's identifier in the third.
    TReportSubject m_Subject;
    TRuleViolationReason m_SelectedReason;
    QDateTime m_LastReportTime;
};

} // namespace zarno::gamewindow
