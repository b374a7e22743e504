#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QList>
#include <QString>

namespace zarno::store {
struct TStoreTransactionDetails;
}

namespace zarno::gamewindow {

// The details of one entry of the store's coin transaction history: a single sale or purchase of coins for gold, or
// a market offer with the partial sales it was made of. The store dialog opens it, asks the server and hands the
// details over when they arrive; until then the view waits. QML names the type and reads its enumerations.
class TMarketCoinTransactionDetailsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EMarketTransactionType transactionType READ transactionType NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDate READ singleTransactionDate NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDescription READ singleTransactionDescription NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionCharacterName READ singleTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(qlonglong singleTransactionCoinBalanceChange READ singleTransactionCoinBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(qlonglong singleTransactionPiecePrice READ singleTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(qlonglong singleTransactionGoldBalanceChange READ singleTransactionGoldBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(QString multiTransactionCharacterName READ multiTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionTotalCoins READ multiTransactionTotalCoins NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionSoldCoins READ multiTransactionSoldCoins NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionCoinsReainingInMarket READ multiTransactionCoinsReainingInMarket NOTIFY dataChanged)
    Q_PROPERTY(qlonglong multiTransactionPiecePrice READ multiTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(qlonglong multiTransactionReceivedGold READ multiTransactionReceivedGold NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject*> multiTransactionChildTransactionList READ multiTransactionChildTransactionList NOTIFY
            dataChanged)
    Q_PROPERTY(bool transactionLoaded READ transactionLoaded NOTIFY transactionLoadedChanged)

public:
    enum EMarketTransactionType {
        SingleTransaction = 0,
        MultiTransaction = 1,
    };
    Q_ENUM(EMarketTransactionType)

    TMarketCoinTransactionDetailsDialogController(
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TMarketCoinTransactionDetailsDialogController() override;

    // Any type other than 1 reads as a single transaction.
    EMarketTransactionType transactionType() const;
    QString singleTransactionDate() const;
    QString singleTransactionDescription() const { return m_SingleDescription; }
    QString singleTransactionCharacterName() const { return m_SingleCharacterName; }
    qlonglong singleTransactionCoinBalanceChange() const { return m_SingleCoinBalanceChange; }
    qlonglong singleTransactionPiecePrice() const { return m_SinglePiecePrice; }
    qlonglong singleTransactionGoldBalanceChange() const { return m_SingleGoldBalanceChange; }
    QString multiTransactionCharacterName() const { return m_MultiCharacterName; }
    int multiTransactionTotalCoins() const { return m_MultiTotalCoins; }
    int multiTransactionSoldCoins() const { return m_MultiSoldCoins; }
    int multiTransactionCoinsReainingInMarket() const { return m_MultiCoinsRemainingInMarket; }
    qlonglong multiTransactionPiecePrice() const { return m_MultiPiecePrice; }
    qlonglong multiTransactionReceivedGold() const { return m_MultiReceivedGold; }
    QList<QObject*> multiTransactionChildTransactionList() const { return m_ChildTransactionObjects; }
    bool transactionLoaded() const { return m_TransactionLoaded; }
    int transactionId() const { return m_TransactionId; }

    // The store dialog hands over the details it asked for last; the view then shows them.
    void setTransactionDetails(const zarno::store::TStoreTransactionDetails& Details);

    Q_INVOKABLE void requestClose();

Q_SIGNALS:
    void dataChanged();
    void transactionLoadedChanged();

public Q_SLOTS:
    // An open dialog is left as it is.
    void showDialog() override;
    // The details are kept for the next opening, but the view waits again for new ones.
    void closeDialog() override;

protected:
    void createDialogItem() override;

private:
    // Hands the objects to the event loop: the view that showed them goes at the same time.
    static void releaseChildObjects(QList<QObject*> Objects);

    int m_TransactionId = 0;
    int m_TransactionType = 0;
    quint32 m_Date = 0;
    QString m_SingleDescription;
    QString m_SingleCharacterName;
    qint64 m_SingleCoinBalanceChange = 0;
    qint64 m_SinglePiecePrice = 0;
    qint64 m_SingleGoldBalanceChange = 0;
    QString m_MultiCharacterName;
    int m_MultiTotalCoins = 0;
    int m_MultiSoldCoins = 0;
    int m_MultiCoinsRemainingInMarket = 0;
    qint64 m_MultiPiecePrice = 0;
    qint64 m_MultiReceivedGold = 0;
    QList<QObject*> m_ChildTransactionObjects;
    bool m_TransactionLoaded = false;
};

} // namespace zarno::gamewindow
