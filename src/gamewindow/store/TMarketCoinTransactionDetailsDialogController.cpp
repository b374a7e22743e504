#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"

namespace zarno::gamewindow {

TMarketCoinTransactionDetailsDialogController::TMarketCoinTransactionDetailsDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TMarketCoinTransactionDetailsDialogController::~TMarketCoinTransactionDetailsDialogController() = default;

} // namespace zarno::gamewindow
