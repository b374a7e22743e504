#include "gamewindow/outfits/TInspectPlayerDialogController.h"

#include "input/IGameAction.h"

#include "game/session/IGameSession.h"
#include "game/session/TGameProtocolMessageHandler.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TInspectPlayerDialogController::TInspectPlayerDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectPlayerDialogController::~TInspectPlayerDialogController() = default;

void TInspectPlayerDialogController::onRequestOpenInspectPlayerDialog(
    std::vector<zarno::gamewindow::TInspectObjectData> InspectObjectList, quint32 InspectedPlayerID)
{
    m_InspectObjectList = std::move(InspectObjectList);
    m_InspectedPlayerId = InspectedPlayerID;
    showDialogWithView();
}

void TInspectPlayerDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getGameProtocolMessageHandler() : nullptr;
    if (pHandler) {
        m_SessionConnections.add(
            connect(pHandler.get(), &zarno::game::TGameProtocolMessageHandler::requestOpenInspectPlayerDialog, this,
                &TInspectPlayerDialogController::onRequestOpenInspectPlayerDialog));
    }
}

void TInspectPlayerDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/InspectPlayerDialog.qml")));
}

} // namespace zarno::gamewindow
