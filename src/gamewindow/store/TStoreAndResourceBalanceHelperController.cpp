#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"

namespace zarno::gamewindow {

TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject* pParent)
    : QObject(pParent)
{
}

TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController() = default;

void TStoreAndResourceBalanceHelperController::setGameSession(
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
}

} // namespace zarno::gamewindow
