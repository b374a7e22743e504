#pragma once

#include <QObject>

namespace zarno::store {

// One entry of the store's transaction history. Native code makes it and hands it to QML, which reads its enumerations.
class TQmlTransactionHistoryEntry : public QObject
{
    Q_OBJECT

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
    ~TQmlTransactionHistoryEntry() override;
};

} // namespace zarno::store
