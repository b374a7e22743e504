#include "gamewindow/shell/TServerModalDialogController.h"

#include "game/session/IGameSession.h"
#include "game/dialogs/TServerModalDialogProtocolMessageHandler.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TServerModalDialogController::TServerModalDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TServerModalDialogController::~TServerModalDialogController() = default;

void TServerModalDialogController::onOpenModalDialog(zarno::game::TServerModalDialogData Data)
{
    m_DialogData = std::move(Data);
    showDialogWithView();
}

void TServerModalDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    if (pGameSession || !m_DialogData.Flag) {
        closeDialog();
    }
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getServerModalDialogProtocolMessageHandler() : nullptr;
    if (pHandler) {
        m_SessionConnections.add(
            connect(pHandler.get(), &zarno::game::TServerModalDialogProtocolMessageHandler::openModalDialog, this,
                &TServerModalDialogController::onOpenModalDialog));
    }
}

void TServerModalDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ServerModalDialog.qml")));
}

} // namespace zarno::gamewindow
