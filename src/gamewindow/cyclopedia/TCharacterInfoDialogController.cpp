/*
 * Requests one category of character data at a time and turns the error answers for it into
 * signals for the view. Showing the tab connects to the storage's errors and sends the request;
 * hiding it cuts the connection but keeps the category. m_CurrentDataType ties the steps together:
 * it is what a plain show requests, what the context stores and what incoming errors are compared
 * with.
 */
#include "gamewindow/cyclopedia/TCharacterInfoDialogController.h"

#include "cyclopedia/TCharacterInfoStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "game/session/IGameSession.h"
#include "gamewindow/GamewindowLogging.h"

#include <exception>
#include <utility>

namespace zarno::gamewindow {

TCharacterInfoDialogController::TCharacterInfoDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : ICyclopediaDialogTab(nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
    Q_UNUSED(pQmlEngine)
    Q_UNUSED(pParentItem)
}

TCharacterInfoDialogController::~TCharacterInfoDialogController()
{
    m_Connections.disconnectAll();
}

// Sends no request itself; the next showDialogTab does. Dropping the connections first keeps
// errors of the old session out.
void TCharacterInfoDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_CurrentDataType = zarno::cyclopedia::ECharacterInfoDataType::Inspection;
}

void TCharacterInfoDialogController::showDialogTab(zarno::cyclopedia::ECharacterInfoDataType Category)
{
    // Without this, showing the tab twice would connect twice and report each error twice.
    m_Connections.disconnectAll();
    m_CurrentDataType = Category;
    // Announced before the session is checked, so the view follows the category even when nothing
    // can be requested.
    Q_EMIT dialogCategoryChanged();
    const auto pStorage = m_pGameSession ? m_pGameSession->getCharacterInfoStorage() : nullptr;
    const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!pStorage || !pHandler) {
        return;
    }
    // Connected before the request goes out, so no error that follows it is missed.
    m_Connections.add(connect(pStorage.get(), &zarno::cyclopedia::TCharacterInfoStorage::errorReceived, this,
        &TCharacterInfoDialogController::onErrorReceived));
    try {
        pHandler->requestCyclopediaCharacterInfo(m_CharacterID, Category);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Character information: the request was not sent:" << Error.what();
    }
}

void TCharacterInfoDialogController::showDialogTab()
{
    showDialogTab(m_CurrentDataType);
}

TCyclopediaDialogContext TCharacterInfoDialogController::captureContext() const
{
    TCharacterInfoCyclopediaContext Context;
    Context.category = static_cast<qint32>(m_CurrentDataType);
    return Context;
}

void TCharacterInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    // The kind is checked before the category changes, so a refused context leaves the tab as it
    // was.
    const auto& Context = requireCyclopediaContext<TCharacterInfoCyclopediaContext>(CyclopediaContext);
    showDialogTab(static_cast<zarno::cyclopedia::ECharacterInfoDataType>(Context.category));
}

void TCharacterInfoDialogController::hideDialogTab()
{
    m_Connections.disconnectAll();
}

void TCharacterInfoDialogController::onErrorReceived(
    zarno::cyclopedia::ECharacterInfoDataType DataType, zarno::cyclopedia::ECharacterInfoErrorType Error)
{
    // An answer can arrive after the player has moved to another category; its error must not
    // appear on the new page.
    if (DataType != m_CurrentDataType) {
        return;
    }
    switch (Error) {
    case zarno::cyclopedia::ECharacterInfoErrorType::NoData:
        Q_EMIT errorLoadingCharacter();
        break;
    case zarno::cyclopedia::ECharacterInfoErrorType::NoPermissionForCharacter:
        Q_EMIT noPermissionsToViewCharacter();
        break;
    case zarno::cyclopedia::ECharacterInfoErrorType::NoPermissionForInspect:
        Q_EMIT noPermissionsToInspectCharacter();
        break;
    case zarno::cyclopedia::ECharacterInfoErrorType::NoError:
        break;
    }
}

} // namespace zarno::gamewindow
