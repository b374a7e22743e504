/*
 * Shows the outfit memorial on request of the connected game session. connectToGameSession
 * subscribes to the message handler's signal, each request lands in showOutfitMemorialDialog, and
 * that stores the figures before it has the view made from the QML document.
 */
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"

#include "game/session/TGameProtocolMessageHandler.h"
#include "sessioninterface/IGameSession.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TOutfitMemorialDialogController::TOutfitMemorialDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
}

TOutfitMemorialDialogController::~TOutfitMemorialDialogController() = default;

void TOutfitMemorialDialogController::showOutfitMemorialDialog(zarno::game::TOutfitMemorialData OutfitMemorialData)
{
    // The view reads the figures once: the open one goes, a new one shows the new figures.
    if (m_pDialogItem != nullptr) {
        closeDialog();
    }
    // The figures must be in place before the view is made: its properties are CONSTANT, so QML
    // gets no signal to read them again.
    m_OutfitMemorialData = std::move(OutfitMemorialData);
    showDialogWithView();
}

void TOutfitMemorialDialogController::requestClose()
{
    closeDialog();
}

void TOutfitMemorialDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    // The old connection goes before the new one is added, so a late request of the old session
    // cannot open the dialog.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Without a session or a handler the dialog stays closed and unconnected.
    const auto pHandler = m_pGameSession ? m_pGameSession->getGameProtocolMessageHandler() : nullptr;
    if (pHandler) {
        m_SessionConnections.add(
            connect(pHandler.get(), &zarno::game::TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog, this,
                &TOutfitMemorialDialogController::showOutfitMemorialDialog));
    }
}

void TOutfitMemorialDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/OutfitMemorialDialog.qml")));
}

} // namespace zarno::gamewindow
