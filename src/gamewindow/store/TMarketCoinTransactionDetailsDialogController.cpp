#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "shared/text/DateTimeFormatting.h"

#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

TMarketCoinTransactionDetailsDialogController::TMarketCoinTransactionDetailsDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TMarketCoinTransactionDetailsDialogController::~TMarketCoinTransactionDetailsDialogController()
{
    destroyDialogItem();
    qDeleteAll(std::exchange(m_ChildTransactionObjects, {}));
}

TMarketCoinTransactionDetailsDialogController::EMarketTransactionType
TMarketCoinTransactionDetailsDialogController::transactionType() const
{
    return m_TransactionType == MultiTransaction ? MultiTransaction : SingleTransaction;
}

QString TMarketCoinTransactionDetailsDialogController::singleTransactionDate() const
{
    return zarno::shared::formatTimestamp(m_Date, true);
}

void TMarketCoinTransactionDetailsDialogController::showDialog()
{
    if (dialogItem() != nullptr || m_pQmlEngine == nullptr) {
        return;
    }
    try {
        createDialogItem();
        TDialogControllerBase::showDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The coin transaction details cannot show their view:" << Error.what();
        closeDialog();
    }
}

void TMarketCoinTransactionDetailsDialogController::closeDialog()
{
    try {
        QList<QObject*> Taken = std::exchange(m_ChildTransactionObjects, {});
        Q_EMIT dataChanged();
        destroyDialogItem();
        Q_EMIT dialogClosed();
        m_TransactionLoaded = false;
        releaseChildObjects(std::move(Taken));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The coin transaction details could not be closed cleanly:" << Error.what();
    }
}

void TMarketCoinTransactionDetailsDialogController::requestClose()
{
    closeDialog();
}

void TMarketCoinTransactionDetailsDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/MarketCoinTransactionDetails.qml")));
}

void TMarketCoinTransactionDetailsDialogController::releaseChildObjects(QList<QObject*> Objects)
{
    for (QObject* pObject : Objects) {
        pObject->deleteLater();
    }
}

} // namespace zarno::gamewindow
