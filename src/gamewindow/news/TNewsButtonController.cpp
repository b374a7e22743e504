#include "gamewindow/news/TNewsButtonController.h"

#include "gameactions/actions/features/TGameActionOpenNewsDialog.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::gamewindow {

TNewsButtonController::TNewsButtonController()
    : QObject(nullptr)
{
    // In the object tree, so that the timer follows the button's thread.
    m_HighlightTimer.setParent(this);
    connect(&m_HighlightTimer, &::shared::THighlightTimer::changed, this, &TNewsButtonController::changed);
    connect(&m_HighlightTimer, &::shared::THighlightTimer::timeout, this,
        &TNewsButtonController::onHighlightNewsButtonEnds);
}

TNewsButtonController::~TNewsButtonController() = default;

void TNewsButtonController::onOpenNewsButtonClicked()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionOpenNewsDialog>(static_cast<qint32>(m_AnnouncedNewsType)));
    stopHighlight();
}

void TNewsButtonController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    // Connections to earlier sessions' handlers go with those handlers.
    if (const auto pHandler = m_pGameSession->getNewsProtocolMessageHandler()) {
        connect(pHandler.get(), &zarno::news::TNewsProtocolMessageHandler::showGameNewsMessage, this,
            &TNewsButtonController::onShowGameNewsMessage);
    }
}

void TNewsButtonController::onShowGameNewsMessage(zarno::news::ENewsType NewsType, bool NotificationOnly)
{
    m_AnnouncedNewsType = NewsType;
    m_HighlightTimer.start();
    // News written for this kind of player are shown at once; regular news only light the button.
    if (!NotificationOnly && m_AnnouncedNewsType != zarno::news::Regular) {
        onOpenNewsButtonClicked();
    }
}

void TNewsButtonController::onHighlightNewsButtonEnds()
{
    stopHighlight();
}

void TNewsButtonController::stopHighlight()
{
    m_HighlightTimer.stop();
    m_AnnouncedNewsType = zarno::news::Regular;
}

} // namespace zarno::gamewindow
