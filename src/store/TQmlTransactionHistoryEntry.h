#pragma once

#include "store/TStoreTransactionHistoryEntry.h"

#include <QObject>
#include <QString>

namespace zarno::store {

// One entry of the store's transaction history for QML, with its texts ready to show.
class TQmlTransactionHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dateString READ dateString CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString changeText READ changeText CONSTANT)
    Q_PROPERTY(int changeValue READ changeValue CONSTANT)
    Q_PROPERTY(EQmlTransactionType transactionType READ transactionType CONSTANT)
    Q_PROPERTY(EQmlStoreCurrency currencyType READ currencyType CONSTANT)
    Q_PROPERTY(bool detailsAvailable READ detailsAvailable CONSTANT)
    Q_PROPERTY(int transactionID READ transactionID CONSTANT)

public:
    enum EQmlTransactionType {
        TRANSACTION_TYPE_POSITIVE = 0,
        TRANSACTION_TYPE_NEGATIVE = 1,
        TRANSACTION_TYPE_GIFT_OR_REFUND = 2,
    };
    Q_ENUM(EQmlTransactionType)

    enum EQmlStoreCurrency {
        ZARNO_COINS = 0,
        TRUSTED_ZARNO_COINS = 1,
        TOURNAMENT_COINS = 2,
    };
    Q_ENUM(EQmlStoreCurrency)

    explicit TQmlTransactionHistoryEntry(QObject* pParent = nullptr);
    explicit TQmlTransactionHistoryEntry(const TStoreTransactionHistoryEntry& Entry, QObject* pParent = nullptr);
    ~TQmlTransactionHistoryEntry() override;

    QString dateString() const;
    // Plain text from the server, escaped for the rich-text view.
    QString description() const;
    // Gift or refund by name, else the signed amount ("+250", "-250"), or the free text for 0.
    QString changeText() const;
    int changeValue() const;
    EQmlTransactionType transactionType() const;
    EQmlStoreCurrency currencyType() const;
    bool detailsAvailable() const;
    int transactionID() const;

private:
    TStoreTransactionHistoryEntry m_Entry;
};

} // namespace zarno::store
