#include "gamewindow/reporting/TReportViolationController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TReportViolationController::TReportViolationController(
    std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClockService(std::move(pClockService))
{
}

TReportViolationController::~TReportViolationController() = default;

void TReportViolationController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // The session's handler that reports back to this dialog is not part of the session yet; until it is, the
    // dialog only keeps the session.
}

void TReportViolationController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TReportViolationController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ReportViolationDialog.qml")));
}

} // namespace zarno::gamewindow
