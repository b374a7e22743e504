#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QString>

#include <memory>

namespace shared {
class TCrashReportData;
}

namespace zarno::gamewindow {

// Shows what a crash report will carry, takes the player's comment and the choice between a full and a
// minimal report, and asks the client core to send it. Edits the very data object the sender uploads.
class TCrashReportDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString submittedInformation READ submittedInformation CONSTANT)
    Q_PROPERTY(QString logMessages READ logMessages CONSTANT)

public:
    TCrashReportDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TCrashReportDialogController() override;

    // Every field in name order except the log, one "name: text" line each.
    QString submittedInformation() const;
    // The recorded log lines with their local times, or the no-log text.
    QString logMessages() const;

    using TDialogControllerBase::showDialog;

    Q_INVOKABLE void sendReport(QString PlayerComment, bool FullReport);

public Q_SLOTS:
    void showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData);

Q_SIGNALS:
    void requestSendCrashReport(bool SendFullReport);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<::shared::TCrashReportData> m_pCrashReportData;
};

} // namespace zarno::gamewindow
