/*
 * Takes the details of one store transaction, turns them into properties for a QML view and owns
 * the list of child objects that view shows. Opening builds the view without details;
 * setTransactionDetails then copies the single and the multi values, whichever kind applies, and
 * raises the loaded flag. Child objects leave in one order: out of the member list, then a signal
 * so that bindings read the new list, and only then deletion through the event loop.
 */
#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/trade/TQmlChildTransaction.h"
#include "shared/text/DateTimeFormatting.h"
#include "store/TStoreTransactionDetails.h"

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
    // The view goes first, because its bindings may still read the child objects that are deleted
    // at once on the next line.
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
        // A view that failed halfway is taken down again, and dialogClosed tells listeners that
        // nothing stays open.
        closeDialog();
    }
}

void TMarketCoinTransactionDetailsDialogController::closeDialog()
{
    try {
        // The member is empty before dataChanged goes out, so bindings that read the list again
        // let go of the old objects. Those stay alive in Taken until the view is destroyed.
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

void TMarketCoinTransactionDetailsDialogController::setTransactionDetails(
    const zarno::store::TStoreTransactionDetails& Details)
{
    m_TransactionId = Details.transactionId;
    m_TransactionType = Details.kind;
    m_Date = Details.single.time;
    m_SingleDescription = Details.single.description;
    m_SingleCharacterName = Details.single.characterName;
    m_SingleCoinBalanceChange = Details.single.coinBalanceChange;
    m_SinglePiecePrice = Details.single.pricePerPiece;
    m_SingleGoldBalanceChange = Details.single.goldBalanceChange;
    m_MultiCharacterName = Details.multi.characterName;
    m_MultiTotalCoins = Details.multi.totalCoins;
    m_MultiSoldCoins = Details.multi.soldCoins;
    m_MultiCoinsRemainingInMarket = Details.multi.coinsRemainingInMarket;
    m_MultiPiecePrice = Details.multi.pricePerPiece;
    m_MultiReceivedGold = Details.multi.receivedGold;

    QList<QObject*> Old = std::exchange(m_ChildTransactionObjects, {});
    for (const auto& Child : Details.multi.childTransactions) {
        // Currency 1 is shown as gold and every other value as ZarnoCoins: a child with currency 1
        // and amount 500 reads as 500 gold.
        m_ChildTransactionObjects.append(new TQmlChildTransaction(
            zarno::shared::formatTimestamp(static_cast<quint32>(Child.time), true), Child.description,
            Child.currency == 1 ? TQmlChildTransaction::Gold : TQmlChildTransaction::ZarnoCoins, Child.amount));
    }
    Q_EMIT dataChanged();
    releaseChildObjects(std::move(Old));
    Q_EMIT dataChanged();
    // Raised after the values and the child list are in place, so a view that reacts to the signal
    // finds complete details.
    m_TransactionLoaded = true;
    Q_EMIT transactionLoadedChanged();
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
