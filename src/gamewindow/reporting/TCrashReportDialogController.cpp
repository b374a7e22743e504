/*
 * Lets the player look at a crash report, add a comment and choose how much to send. showDialog
 * stores the shared report before the view is shown, the two text getters read from it, and
 * sendReport edits it and then signals that it can go out.
 */
#include "gamewindow/reporting/TCrashReportDialogController.h"

#include "gamewindow/reporting/CrashReportLogMessages.h"
#include "shared/crash/TCrashReportData.h"

#include <QStringList>
#include <QUrl>

namespace zarno::gamewindow {

namespace {

const QString LogMessagesField = QStringLiteral("LogMessages");

} // namespace

TCrashReportDialogController::TCrashReportDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
}

TCrashReportDialogController::~TCrashReportDialogController() = default;

void TCrashReportDialogController::showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData)
{
    m_pCrashReportData = std::move(CrashReportData);
    showDialogWithView();
}

void TCrashReportDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/CrashReportDialog.qml")));
}

QString TCrashReportDialogController::submittedInformation() const
{
    if (!m_pCrashReportData) {
        return QString();
    }
    QStringList Lines;
    const QMap<QString, QString> Fields = m_pCrashReportData->toMap();
    for (auto Field = Fields.cbegin(); Field != Fields.cend(); ++Field) {
        if (Field.key() != LogMessagesField) {
            // Both values go in with one arg call, so a field text containing "%2" is kept as it
            // is and not taken for a placeholder.
            Lines.append(QStringLiteral("%1: %2").arg(Field.key(), Field.value()));
        }
    }
    return Lines.join(QLatin1Char('\n'));
}

QString TCrashReportDialogController::logMessages() const
{
    // Only a missing field gives the fallback text; a field holding an empty array gives an empty
    // string.
    if (!m_pCrashReportData || !m_pCrashReportData->contains(LogMessagesField)) {
        return qtTrId("crashreport_dialog_no_log_messages");
    }
    return crashReportLogLines(m_pCrashReportData->value(LogMessagesField));
}

// The edits come before the signal, so its receiver finds them in the shared report. With
// FullReport false, the log field is removed from that object for every holder. Without data the
// signal is still emitted.
void TCrashReportDialogController::sendReport(QString PlayerComment, bool FullReport)
{
    if (m_pCrashReportData) {
        m_pCrashReportData->set(QStringLiteral("Comment"), PlayerComment);
        if (!FullReport) {
            m_pCrashReportData->remove(LogMessagesField);
        }
        m_pCrashReportData->set(
            QStringLiteral("ReportType"), FullReport ? QStringLiteral("Full") : QStringLiteral("Minimal"));
    }
    closeDialog();
    Q_EMIT requestSendCrashReport(FullReport);
}

} // namespace zarno::gamewindow
