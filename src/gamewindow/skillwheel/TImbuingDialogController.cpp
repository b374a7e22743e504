/*
 * Gives the dialog base the QML document to load and keeps the session and the premium storage
 * that the owner hands in. The session setter just stores its pointer, while the premium setter
 * also has the signal connections follow the new storage.
 */
#include "gamewindow/skillwheel/TImbuingDialogController.h"

#include "game/premium/FollowPremiumTimeStorage.h"
#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

// Both shared pointers come in by value and are moved into the members, so the controller shares
// ownership for as long as it lives.
TImbuingDialogController::TImbuingDialogController(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TImbuingDialogController::~TImbuingDialogController() = default;

void TImbuingDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TImbuingDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TImbuingDialogController::premiumStatusChanged);
}

void TImbuingDialogController::premiumStatusChanged()
{
    // Nothing shown depends on the premium status before the dialog's view exists.
}

void TImbuingDialogController::createDialogItem()
{
    // A qrc path names a Qt resource, not a file on disk.
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ImbuingDialog.qml")));
}

} // namespace zarno::gamewindow
