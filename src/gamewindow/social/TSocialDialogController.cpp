#include "gamewindow/social/TSocialDialogController.h"

#include "game/premium/FollowPremiumTimeStorage.h"
#include "gamewindow/social/TTeamAssemblePageController.h"
#include "gamewindow/social/TTeamJoinPageController.h"
#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TSocialDialogController::TSocialDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pTeamJoinPage(new TTeamJoinPageController())
    , m_pTeamAssemblePage(new TTeamAssemblePageController(pQmlEngine, pParentItem))
{
    m_pTeamJoinPage->setParent(this);
    m_pTeamAssemblePage->setParent(this);
    connect(m_pTeamJoinPage, &TTeamJoinPageController::publishGameAction, this,
        &TSocialDialogController::publishGameAction);
    connect(m_pTeamAssemblePage, &TTeamAssemblePageController::publishGameAction, this,
        &TSocialDialogController::publishGameAction);
}

TSocialDialogController::~TSocialDialogController() = default;

void TSocialDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_pTeamJoinPage->connectToGameSession(m_pGameSession);
    m_pTeamAssemblePage->connectToGameSession(m_pGameSession);
}

void TSocialDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TSocialDialogController::onPremiumStatusChanged);
    m_pTeamJoinPage->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pTeamAssemblePage->setPremiumTimeStorage(m_pPremiumTimeStorage);
}

void TSocialDialogController::onPremiumStatusChanged()
{
    // Nothing shown depends on the premium status before the dialog's view exists.
}

void TSocialDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TSocialDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/SocialDialog.qml")));
}

} // namespace zarno::gamewindow
