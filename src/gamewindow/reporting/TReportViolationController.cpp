/*
 * Runs the dialog for reporting a name, statement, bot, hireling or text, from the game action
 * that starts it to the call that sends it. An action becomes a kind and a subject, the kind
 * filters one table of rules into the list the view shows, and submitReport combines the chosen
 * rule with the subject for the session's handler. Sending starts a waiting time that blocks new
 * reports until it runs out or the server confirms. Kind, subject and chosen reason are members
 * that showReportDialog sets anew for each report, so it must run before the list is read or a
 * reason is selected.
 */
#include "gamewindow/reporting/TReportViolationController.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/player/TGameActionGetTextForReport.h"
#include "gameactions/actions/player/TGameActionReportCharacter.h"
#include "gameactions/actions/player/TGameActionReportHireling.h"
#include "gameactions/actions/player/TGameActionReportStatement.h"
#include "gameactions/actions/player/TGameActionReportText.h"
#include "gamewindow/GamewindowLogging.h"
#include "protocol/types/EChatmessageMode.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "sessioninterface/IGameSession.h"
#include "shared/platform/IClockService.h"

#include <QUrl>

#include <stdexcept>
#include <utility>

namespace zarno::gamewindow {

namespace {

// A new report waits this long for the server's confirmation of the last one.
constexpr qint64 MinimumReportIntervalMilliseconds = 600 * 1000;

// One rule and the reason it reports as for each kind of report; -1 where the kind does not offer it.
struct TReportReasonRow
{
    // The three ids are translation ids that go through qtTrId when a list is built. nameExampleId
    // is null in the rows whose nameReason is -1, and the two must stay paired.
    const char* captionId;
    const char* nameExampleId;
    const char* statementExampleId;
    // These numbers are what the report sends, and rows may share them: the first six rows all
    // report a name as 0. A number therefore does not lead back to its row.
    int nameReason;
    int statementReason;
    int textReason;
    int botReason;
};

// Row order is the order in which the view lists the rules. Moving or adding a row shifts the list
// positions but not the reason numbers sent.
const TReportReasonRow ReportReasonRows[] = {
    { "insulting_reason_caption", "insulting_name_example", "insulting_statement_example", 0, 5, 5, -1 },
    { "racist_reason_caption", "racist_name_example", "racist_statement_example", 0, 5, 5, -1 },
    { "sexually_related_reason_caption", "sexually_related_name_example", "sexually_related_statement_example", 0, 5, 5,
        -1 },
    { "drug_related_reason_caption", "drug_related_name_example", "drug_related_statement_example", 0, 5, 5, -1 },
    { "harassing_reason_caption", "harassing_name_example", "harassing_statement_example", 0, 5, 5, -1 },
    { "generally_objectionable_reason_caption", "generally_objectionable_name_example",
        "generally_objectionable_statement_example", 0, 5, 5, -1 },
    { "duplicated_statement_reason_caption", nullptr, "duplicated_statement_statement_example", -1, 6, -1, -1 },
    { "badly_formatted_nonsensical_reason_caption", nullptr, "badly_formatted_nonsensical_statement_example", -1, 6, -1,
        -1 },
    { "advertising_brand_reason_caption", "advertising_brand_name_example", "advertising_brand_statement_example", 2, 7,
        7, -1 },
    { "advertising_rl_reason_caption", "advertising_rl_name_example", "advertising_rl_statement_example", 2, 7, 7, -1 },
    { "advertising_money_reason_caption", "advertising_money_name_example", "advertising_money_statement_example", 2, 7,
        7, -1 },
    { "religious_political_reason_caption", "religious_political_name_example", "religious_political_statement_example",
        3, 8, 8, -1 },
    { "off_topic_reason_caption", nullptr, "off_topic_statement_example", -1, 8, -1, -1 },
    { "violating_language_restriction_reason_caption", nullptr, "violating_language_restriction_statement_example", -1,
        9, -1, -1 },
    { "disclosing_personal_data_reason_caption", nullptr, "disclosing_personal_data_statement_example", -1, 10, 10,
        -1 },
    { "supporting_rule_violation_reason_caption", "supporting_rule_violation_name_example",
        "supporting_rule_violation_statement_example", 4, 11, 11, -1 },
    { "bug_abuse_reason_caption", nullptr, "bug_abuse_statement_example", -1, 12, 12, -1 },
    { "using_unofficial_software_to_play_reason_caption", nullptr,
        "using_unofficial_software_to_play_statement_example", -1, 13, 13, 13 },
    { "pretending_to_be_halvorn_reason_caption", nullptr, "pretending_to_be_halvorn_statement_example", -1, 14, 14,
        -1 },
    { "wrong_information_about_halvorn_reason_caption", nullptr, "wrong_information_about_halvorn_statement_example",
        -1, 15, 15, -1 },
    { "boycott_halvorn_reason_caption", nullptr, "boycott_halvorn_statement_example", -1, 15, 15, -1 },
    { "false_information_to_halvorn_reason_caption", nullptr, "false_information_to_halvorn_statement_example", -1, 16,
        -1, -1 },
    { "account_theft_reason_caption", nullptr, "account_theft_statement_example", -1, 18, 18, -1 },
    { "attacking_halvorn_reason_caption", nullptr, "attacking_halvorn_statement_example", -1, 19, 19, -1 },
    { "applicable_law_reason_caption", nullptr, "applicable_law_statement_example", -1, 20, 20, -1 },
    { "zarno_service_agreement_reason_caption", nullptr, "zarno_service_agreement_statement_example", -1, 20, 20, -1 },
    { "right_third_party_reason_caption", nullptr, "right_third_party_statement_example", -1, 20, 20, -1 },
};

// A single text is enough for bot reports, since just one row has a bot reason; a second such row
// would show this same example.
const char* const BotReasonExampleId = "using_unofficial_software_to_play_bot_example";

// Hirelings are reported for their names and so share the name column. An unknown kind gives -1
// for each row, which makes its list empty.
int reasonOfRowForKind(const TReportReasonRow& Row, int ReportKind)
{
    switch (ReportKind) {
    case TReportViolationController::NameReport:
    case TReportViolationController::HirelingReport:
        return Row.nameReason;
    case TReportViolationController::StatementReport:
        return Row.statementReason;
    case TReportViolationController::TextReport:
        return Row.textReason;
    case TReportViolationController::BotReport:
        return Row.botReason;
    default:
        return -1;
    }
}

// Call this only for a row that offers the kind, because the name example can be null otherwise.
// Statement and text reports share the statement example through the default branch.
const char* exampleOfRowForKind(const TReportReasonRow& Row, int ReportKind)
{
    switch (ReportKind) {
    case TReportViolationController::NameReport:
    case TReportViolationController::HirelingReport:
        return Row.nameExampleId;
    case TReportViolationController::BotReport:
        return BotReasonExampleId;
    default:
        return Row.statementExampleId;
    }
}

} // namespace

TReportViolationController::TReportViolationController(
    std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClockService(std::move(pClockService))
{
}

TReportViolationController::~TReportViolationController()
{
    m_SessionConnections.disconnectAll();
}

void TReportViolationController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // An open report belongs to the session being left, so it is closed before the session is
    // exchanged.
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // A null session is the way to detach: the old connections are already gone and nothing new is
    // connected.
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getRuleViolationProtocolMessageHandler()) {
        m_SessionConnections.add(connect(pHandler.get(),
            &zarno::reporting::TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed, this,
            &TReportViolationController::onRuleViolationReportConfirmedByServer));
    }
}

// Each case casts without a runtime check, so an action's type() must match its class. The
// subject's three numbers are told apart by kind: the first holds the hireling's creature id, the
// second the statement id and the third the text id. submitReport reads them back by the same
// scheme.
void TReportViolationController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case input::GAMEACTION_ReportStatement: {
        const auto& Report = static_cast<const zarno::input::TGameActionReportStatement&>(*pGameAction);
        TReportSubject Subject(Report.characterName());
        Subject.reportedStatement = Report.reportedText();
        // The signed field keeps the bits of the id: 4294967295 is held as -1 and turns into
        // 4294967295 again when submitReport casts it back.
        Subject.secondNumber = static_cast<qint32>(Report.statementId());
        showReportDialog(StatementReport, Subject);
        return;
    }
    // Name and bot reports arrive in the same action class and differ only in the kind passed on.
    case input::GAMEACTION_ReportName:
    case input::GAMEACTION_ReportBot:
        showReportDialog(pGameAction->type() == input::GAMEACTION_ReportName ? NameReport : BotReport,
            TReportSubject(static_cast<const zarno::input::TGameActionReportCharacter&>(*pGameAction).characterName()));
        return;
    case input::GAMEACTION_ReportHireling: {
        const auto& Report = static_cast<const zarno::input::TGameActionReportHireling&>(*pGameAction);
        TReportSubject Subject(Report.hirelingName());
        Subject.firstNumber = Report.creatureId();
        showReportDialog(HirelingReport, Subject);
        return;
    }
    case input::GAMEACTION_ReportText: {
        const auto& Report = static_cast<const zarno::input::TGameActionReportText&>(*pGameAction);
        TReportSubject Subject(Report.characterName());
        Subject.reportedStatement = Report.reportedText();
        Subject.thirdNumber = static_cast<qint32>(Report.textIdentifier());
        showReportDialog(TextReport, Subject);
        return;
    }
    // Opens no dialog and is not subject to the waiting time; it only asks the handler for the
    // text at the given place.
    case input::GAMEACTION_GetTextForReport: {
        const auto pHandler = m_pGameSession ? m_pGameSession->getRuleViolationProtocolMessageHandler() : nullptr;
        if (pHandler) {
            const auto& Request = static_cast<const zarno::input::TGameActionGetTextForReport&>(*pGameAction);
            pHandler->requestTextForReport(Request.locationContext(), Request.objectContext());
        }
        return;
    }
    default:
        return;
    }
}

// Publishes the same notice twice, once as a system text message and once as a map window message.
void TReportViolationController::refuseTooSoon()
{
    const QString Text = qtTrId("new_report_too_soon_error");
    const QColor Color = zarno::chat::chatMessageModeColor(zarno::chat::EChatmessageMode::STATUS);
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionAddTextMessage>(input::GAMEACTION_AddSystemTextMessage, Text, Color));
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionAddTextMessage>(
        input::GAMEACTION_AddMapWindowTextMessage, Text, Color));
}

void TReportViolationController::showReportDialog(int ReportKind, const TReportSubject& Subject)
{
    const QDateTime Now = m_pClockService ? m_pClockService->currentDateTime() : QDateTime::currentDateTime();
    // An invalid time means that no report is waiting for confirmation. After a report at
    // 12:00:00, an attempt at 12:09:59 is 599000 ms later and refused, while one at 12:10:00
    // reaches 600000 and passes. A clock set back gives a negative difference, which is refused
    // too. A refusal returns before closeDialog, so a dialog already open stays open.
    if (m_LastReportTime.isValid() && m_LastReportTime.msecsTo(Now) < MinimumReportIntervalMilliseconds) {
        refuseTooSoon();
        return;
    }
    // A new report replaces the open one: its view is made anew and starts at the first step.
    closeDialog();
    m_ReportKind = ReportKind;
    m_Subject = Subject;
    // Drops the reason chosen for an earlier report, so that it cannot be sent with this subject.
    m_SelectedReason = TRuleViolationReason();
    showDialogWithView();
}

// Builds the list for one kind by skipping the rows marked -1, so a position in the result is not
// a row number. Position 6 is the duplicated statement rule with reason 6 for a statement, but the
// brand advertising rule with reason 2 for a name. A bot report gets a single entry, with reason
// 13.
std::vector<TRuleViolationReason> TReportViolationController::ruleViolationReasonsForKind(int ReportKind)
{
    std::vector<TRuleViolationReason> Reasons;
    for (const auto& Row : ReportReasonRows) {
        const int Reason = reasonOfRowForKind(Row, ReportKind);
        if (Reason < 0) {
            continue;
        }
        // The example is looked up only after the -1 check, which keeps a null name example away
        // from qtTrId.
        Reasons.push_back({ qtTrId(Row.captionId), qtTrId(exampleOfRowForKind(Row, ReportKind)), Reason });
    }
    return Reasons;
}

// Unlike the list building, which answers an unknown kind with an empty list, this throws, so
// callers must pass one of the five kinds.
QString TReportViolationController::dialogTypeOfKind(int ReportKind)
{
    switch (ReportKind) {
    case NameReport:
        return QStringLiteral("name");
    case StatementReport:
        return QStringLiteral("statement");
    case BotReport:
        return QStringLiteral("bot");
    case HirelingReport:
        return QStringLiteral("hireling");
    case TextReport:
        return QStringLiteral("text");
    default:
        throw std::invalid_argument("Invalid enumeration value");
    }
}

QStringList TReportViolationController::ruleViolationReasons() const
{
    QStringList Names;
    for (const auto& Reason : ruleViolationReasonsForKind(m_ReportKind)) {
        Names.append(Reason.name);
    }
    return Names;
}

// The index counts in the filtered list that ruleViolationReasons() shows for the current kind;
// both build it from the same function, so the positions match. An index outside the list keeps
// the earlier choice and emits no signal.
void TReportViolationController::selectReportReason(int ModelIndex)
{
    const auto Reasons = ruleViolationReasonsForKind(m_ReportKind);
    if (ModelIndex < 0 || ModelIndex >= static_cast<int>(Reasons.size())) {
        return;
    }
    m_SelectedReason = Reasons[static_cast<size_t>(ModelIndex)];
    Q_EMIT selectedReportReasonChanged();
}

void TReportViolationController::submitReport(const QString& Comment, const QString& Translation)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getRuleViolationProtocolMessageHandler() : nullptr;
    // Without a handler the dialog just closes. Nothing was sent, so no waiting time starts.
    if (!pHandler) {
        closeDialog();
        return;
    }
    // At most one of these ids is filled, according to the kind; the others go out as 0. Name and
    // bot reports are identified by the reported name alone.
    quint32 StatementId = 0;
    quint32 HirelingId = 0;
    quint32 TextId = 0;
    QString SentTranslation = Translation;
    switch (m_ReportKind) {
    case NameReport:
        break;
    case StatementReport:
        StatementId = static_cast<quint32>(m_Subject.secondNumber);
        break;
    case BotReport:
        // A bot report has nothing to translate.
        SentTranslation.clear();
        break;
    case HirelingReport:
        HirelingId = static_cast<quint32>(m_Subject.firstNumber);
        break;
    case TextReport:
        TextId = static_cast<quint32>(m_Subject.thirdNumber);
        break;
    default:
        closeDialog();
        return;
    }
    try {
        pHandler->reportRuleViolation(m_ReportKind, m_SelectedReason.reasonId, m_Subject.reportedName, Comment,
            SentTranslation, StatementId, HirelingId, TextId);
    } catch (const std::exception& Error) {
        // Only a report without a chosen rule gets here; the view sends only with one.
        qCWarning(lcGamewindow) << "A rule-violation report was not sent:" << Error.what();
        closeDialog();
        return;
    }
    // Set only after the handler has accepted the report without throwing, so a failed attempt
    // does not block the next one. The time is taken at sending, not when the dialog was opened.
    m_LastReportTime = m_pClockService ? m_pClockService->currentDateTime() : QDateTime::currentDateTime();
    closeDialog();
}

// Creates the view before the base class shows the dialog. If that fails, the error is logged and
// the dialog is not shown. Without a QML engine the view is skipped and the base class is still
// called.
void TReportViolationController::showDialog()
{
    if (m_pQmlEngine != nullptr) {
        try {
            createDialogItem();
        } catch (const std::exception& Error) {
            qCCritical(lcGamewindow) << "The report dialog cannot show its view:" << Error.what();
            return;
        }
    }
    TDialogControllerBase::showDialog();
}

// Leaves m_LastReportTime alone, so a cancelled report costs no waiting time.
void TReportViolationController::cancelReport()
{
    closeDialog();
}

// Making the time invalid lifts the wait at once: a report sent at 12:00:00 and confirmed at
// 12:00:01 allows another right away. The full ten minutes apply only while no confirmation
// arrives.
void TReportViolationController::onRuleViolationReportConfirmedByServer()
{
    m_LastReportTime = QDateTime();
}

void TReportViolationController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ReportViolationDialog.qml")));
}

} // namespace zarno::gamewindow
