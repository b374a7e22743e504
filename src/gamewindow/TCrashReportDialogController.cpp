/*
 * Shows a crash report to the player and completes it with the player's answer. showDialog()
 * stores the shared report and builds the view, which gets its texts from submittedInformation()
 * and logMessages(). sendReport() writes the comment and the report type into the same report,
 * closes the dialog and requests the sending by a signal.
 */
#include "gamewindow/TCrashReportDialogController.h"

#include "shared/DateTimeFormatting.h"
#include "shared/TCrashReportData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
    // Stored before the view is built, because the view can read the report as soon as it has its
    // controller.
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
    // QMap iterates in key order, so the lines are sorted by field name. The log messages are left
    // out here because logMessages() lists them.
    for (auto Field = Fields.cbegin(); Field != Fields.cend(); ++Field) {
        if (Field.key() != LogMessagesField) {
            Lines.append(QStringLiteral("%1: %2").arg(Field.key(), Field.value()));
        }
    }
    return Lines.join(QLatin1Char('\n'));
}

QString TCrashReportDialogController::logMessages() const
{
    if (!m_pCrashReportData || !m_pCrashReportData->contains(LogMessagesField)) {
        return qtTrId("crashreport_dialog_no_log_messages");
    }
    // The field holds the text of an array; it is read as the value of an object member.
    const QByteArray Wrapped
        = "{\"LogMessages\": " + m_pCrashReportData->value(LogMessagesField).toUtf8() + QByteArrayLiteral("}");
    // Text that does not parse gives an empty document and so an empty array; the result is then
    // an empty string, not the "no messages" text.
    const QJsonArray Messages = QJsonDocument::fromJson(Wrapped).object().value(LogMessagesField).toArray();
    QStringList Lines;
    for (const QJsonValue& Message : Messages) {
        const QJsonObject Entry = Message.toObject();
        // Read as a double because toInt() gives 0 for values above 2147483647, while a double
        // holds every 32-bit number exactly. A missing timestamp counts as 0.
        const auto Seconds = static_cast<quint32>(Entry.value(QStringLiteral("Timestamp")).toDouble());
        Lines.append(QStringLiteral("%1: %2").arg(
            zarno::shared::formatTimestamp(Seconds, true), Entry.value(QStringLiteral("Message")).toString()));
    }
    return Lines.join(QLatin1Char('\n'));
}

void TCrashReportDialogController::sendReport(QString PlayerComment, bool FullReport)
{
    // Without a report there is nothing to fill in, yet the dialog still closes and the signal is
    // still sent.
    if (m_pCrashReportData) {
        m_pCrashReportData->set(QStringLiteral("Comment"), PlayerComment);
        if (!FullReport) {
            // This changes the shared report itself, so other holders of the pointer lose the log
            // messages too.
            m_pCrashReportData->remove(LogMessagesField);
        }
        m_pCrashReportData->set(
            QStringLiteral("ReportType"), FullReport ? QStringLiteral("Full") : QStringLiteral("Minimal"));
    }
    // The dialog closes first, so receivers of the request run after the closing is done. The
    // report stays held by this controller.
    closeDialog();
    Q_EMIT requestSendCrashReport(FullReport);
}

} // namespace zarno::gamewindow
