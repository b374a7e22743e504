#include "gamewindow/chat/TChatController.h"

#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "game/session/IGameSession.h"
#include "input/EGameActionType.h"
#include "input/keyboard/TMouseControlTable.h"
#include "shared/platform/IClockService.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/net/TZarnoUrlTools.h"

namespace zarno::gamewindow {

TChatController::TChatController(quint32 MaxChatInputHistoryLength, QQuickItem* pDialogPlaceholder,
    QQuickItem* pChatItem, QQmlEngine* pQmlEngine, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService, std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools,
    std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager)
    : m_MaxChatInputHistoryLength(MaxChatInputHistoryLength)
    , m_pDialogPlaceholder(pDialogPlaceholder)
    , m_pChatItem(pChatItem)
    , m_pQmlEngine(pQmlEngine)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseControlTable(std::move(pMouseControlTable))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_pUrlTools(std::move(pUrlTools))
    , m_pChatModeManager(std::move(pChatModeManager))
{
    for (QTimer* pTimer : { &m_IgnoreFlashTimer, &m_ExivaFlashTimer }) {
        pTimer->setSingleShot(true);
        pTimer->setInterval(FlashMilliseconds);
    }
    connect(&m_IgnoreFlashTimer, &QTimer::timeout, this,
        [this] { lowerFlash(m_MessageIgnoredFlash, &TChatController::messageIgnoredFlashChanged); });
    connect(&m_ExivaFlashTimer, &QTimer::timeout, this,
        [this] { lowerFlash(m_ExivaSuppressedFlash, &TChatController::exivaSuppressedFlashChanged); });
}

TChatController::~TChatController() = default;

void TChatController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TChatController::onMessageFiltered()
{
    raiseFlash(m_MessageIgnoredFlash, m_IgnoreFlashTimer, &TChatController::messageIgnoredFlashChanged);
}

void TChatController::onExivaSuppressed()
{
    raiseFlash(m_ExivaSuppressedFlash, m_ExivaFlashTimer, &TChatController::exivaSuppressedFlashChanged);
}

void TChatController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->type() == zarno::input::GAMEACTION_ExivaSuppressed) {
        onExivaSuppressed();
    }
}

void TChatController::raiseFlash(bool& Flag, QTimer& Timer, void (TChatController::*Changed)())
{
    if (!Flag) {
        Flag = true;
        Q_EMIT(this->*Changed)();
    }
    // A further cause keeps the indicator lit for the whole period again.
    Timer.start();
}

void TChatController::lowerFlash(bool& Flag, void (TChatController::*Changed)())
{
    if (Flag) {
        Flag = false;
        Q_EMIT(this->*Changed)();
    }
}

} // namespace zarno::gamewindow
