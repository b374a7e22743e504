/*
 * Asks the server about an object and shows the answer in a dialog. handleGameAction() takes the
 * inspect action; requestInspection() first listens for the answer and then sends the request by
 * the route that fits the object's place: NPC trade, player trade or the game itself. The answer
 * reaches showDialog(), which makes one entry for QML from each TInspectObjectData. The controller
 * owns these entries. closeDialog() frees them and also ends the wait for an answer, which is why
 * a session change and a new list both begin with it.
 */
#include "gamewindow/outfits/TInspectObjectDialogController.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/outfits/TInspectObjectQMLData.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "gameactions/actions/objects/TGameActionInspectObject.h"
#include "gameactions/contexts/TLocationNpcTradeGameActionContext.h"
#include "gameactions/contexts/TLocationPlayerTradeGameActionContext.h"
#include "sessioninterface/IGameSession.h"
#include "trade/ETradeSide.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"

#include <QQmlEngine>
#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

TInspectObjectDialogController::TInspectObjectDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectObjectDialogController::~TInspectObjectDialogController()
{
    // Qt would cut this connection by itself only in the QObject destructor, when the members that
    // the handler uses are already gone.
    m_AnswerConnection.disconnectAll();
    qDeleteAll(m_InspectObjectList);
}

void TInspectObjectDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Comes before the exchange, so that no answer of the old session can open the dialog
    // afterwards.
    closeDialog();
    m_pGameSession = std::move(pGameSession);
}

bool TInspectObjectDialogController::clientSettingSmoothFiltering() const
{
    // Mode 1 alone counts as smooth; without options the answer is false.
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

void TInspectObjectDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Qt does not support exceptions that leave a slot, so they end here in the log.
    try {
        if (m_pGameSession && pGameAction && pGameAction->type() == zarno::input::TGameActionInspectObject::Type) {
            requestInspection(pGameAction);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The inspection could not be requested:" << Error.what();
    }
}

void TInspectObjectDialogController::requestInspection(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    // The cast gives null if the action reports the inspect type but is of another class; nothing
    // is sent then.
    const auto pInspect = std::dynamic_pointer_cast<zarno::input::TGameActionInspectObject>(pGameAction);
    const auto pGameHandler = m_pGameSession->getGameProtocolMessageHandler();
    if (!pInspect || !pGameHandler) {
        return;
    }
    // One answer per request: a newer request replaces the waiting one.
    m_AnswerConnection.disconnectAll();
    // Connected before the request goes out, so that the answer cannot come ahead of its receiver.
    // An answer for another window leaves the connection waiting; one for window 0 ends it,
    // because showDialog() starts with closeDialog().
    m_AnswerConnection.add(
        connect(pGameHandler.get(), &zarno::game::TGameProtocolMessageHandler::inspectObjectDataReceived, this,
            [this](std::vector<zarno::game::TInspectObjectData> InspectObjectList, qint32 ClientWindow) {
                // Answers for other windows (the cyclopedia's item information) are not this dialog's.
                if (ClientWindow == 0) {
                    showDialog(std::move(InspectObjectList));
                }
            }));
    const auto& pContext = pInspect->locationContext();
    // A missing context gets -1 in place of a kind, so that contextType() is not called through
    // null.
    const int ContextKind = pContext ? pContext->contextType() : -1;
    if (ContextKind == zarno::input::TLocationNpcTradeGameActionContext::ContextType) {
        // The comparison with ContextType stands in for a runtime check: the static cast relies on
        // each context class reporting a kind of its own.
        const auto pNpcTrade = std::static_pointer_cast<zarno::input::TLocationNpcTradeGameActionContext>(pContext);
        if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler()) {
            pHandler->inspectObject(
                std::dynamic_pointer_cast<zarno::appearances::TObjectAppearanceInstance>(pNpcTrade->object()));
        }
    } else if (ContextKind == zarno::input::TLocationPlayerTradeGameActionContext::ContextType) {
        const auto pTrade = std::static_pointer_cast<zarno::input::TLocationPlayerTradeGameActionContext>(pContext);
        if (const auto pHandler = m_pGameSession->getPlayerTradeProtocolMessageHandler()) {
            pHandler->inspectObject(pTrade->index(), static_cast<zarno::trade::ETradeSide>(pTrade->side()));
        }
    } else {
        pGameHandler->requestInspectObject(pContext);
    }
}

void TInspectObjectDialogController::showDialog(std::vector<zarno::game::TInspectObjectData> InspectObjectList)
{
    try {
        // Removes the entries of the previous inspection; without it the new ones would be
        // appended to them.
        closeDialog();
        for (const auto& Data : InspectObjectList) {
            auto* pEntry = new TInspectObjectQMLData(Data);
            // The entries have no parent object. This keeps the QML engine from collecting them,
            // as the controller deletes them itself.
            QQmlEngine::setObjectOwnership(pEntry, QQmlEngine::CppOwnership);
            m_InspectObjectList.append(pEntry);
        }
        // Sent once after the loop, so QML reads the finished list and not one that is still
        // growing.
        Q_EMIT inspectObjectListChanged();
        showDialogWithView();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The inspect dialog could not open:" << Error.what();
        // Frees the entries that were made before the failure, so that no half-filled list stays
        // behind.
        closeDialog();
    }
}

void TInspectObjectDialogController::closeDialog()
{
    // Closing also gives up a request still under way: its answer would otherwise open the dialog
    // again.
    m_AnswerConnection.disconnectAll();
    clearInspectObjectList();
    TDialogControllerBase::closeDialog();
}

void TInspectObjectDialogController::okButtonClicked()
{
    closeDialog();
}

void TInspectObjectDialogController::copyToClipboarClicked()
{
    QString Text;
    for (const QObject* pEntry : qAsConst(m_InspectObjectList)) {
        // The static cast holds because showDialog() puts nothing but TInspectObjectQMLData into
        // the list. Each text ends with a line break, so the next object starts on a new line.
        Text += static_cast<const TInspectObjectQMLData*>(pEntry)->clipboardReadyText();
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCopyTrustedTextToClipboard>(Text));
}

void TInspectObjectDialogController::clearInspectObjectList()
{
    // QML lets go of the entries when it hears of the empty list; only then do they go.
    const QList<QObject*> Entries = std::exchange(m_InspectObjectList, {});
    // The member is already empty at this point, so a binding that reads the list during the
    // signal no longer gets the old entries.
    Q_EMIT inspectObjectListChanged();
    qDeleteAll(Entries);
}

void TInspectObjectDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/InspectObjectDialog.qml")));
}

} // namespace zarno::gamewindow
