#include "gamewindow/options/TWhiteBlacklistDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TWhiteBlacklistDialogController::TWhiteBlacklistDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<zarno::chat::TWhiteBlacklist> pWhiteBlacklist, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pWhiteBlacklist(std::move(pWhiteBlacklist))
{
}

TWhiteBlacklistDialogController::~TWhiteBlacklistDialogController() = default;

void TWhiteBlacklistDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TWhiteBlacklistDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/WhiteBlacklistDialog.qml")));
}

} // namespace zarno::gamewindow
