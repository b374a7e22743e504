#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

namespace zarno::gamewindow {

// The details of a coin transaction of the market. Its view and behaviour come with the dialog itself; QML names the
// type and reads its enumerations.
class TMarketCoinTransactionDetailsDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EMarketTransactionType {
        SingleTransaction = 0,
        MultiTransaction = 1,
    };
    Q_ENUM(EMarketTransactionType)

    TMarketCoinTransactionDetailsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TMarketCoinTransactionDetailsDialogController() override;
};

} // namespace zarno::gamewindow
