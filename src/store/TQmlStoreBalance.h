/*
 * Wraps one snapshot of the coin balance for QML. Nothing in it changes after construction, which
 * is why the properties are CONSTANT and have no change signal; a new amount or a new updating
 * state takes a new object.
 */
#pragma once

#include "store/TStoreBalance.h"

#include <QObject>
#include <QString>

namespace zarno::store {

// The coin balance for QML, with its amounts ready to show.
class TQmlStoreBalance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(qlonglong totalBalance READ totalBalance CONSTANT)
    Q_PROPERTY(QString totalBalanceString READ totalBalanceString CONSTANT)
    Q_PROPERTY(qlonglong confirmedBalance READ confirmedBalance CONSTANT)
    Q_PROPERTY(QString confirmedBalanceString READ confirmedBalanceString CONSTANT)
    Q_PROPERTY(qlonglong reservedZarnoCoins READ reservedZarnoCoins CONSTANT)
    Q_PROPERTY(QString reservedZarnoCoinsString READ reservedZarnoCoinsString CONSTANT)
    Q_PROPERTY(bool isUpdating READ isUpdating CONSTANT)

public:
    TQmlStoreBalance(const TStoreBalance& Balance, bool Updating, QObject* pParent = nullptr);
    ~TQmlStoreBalance() override;

    bool isValid() const;
    qlonglong totalBalance() const;
    QString totalBalanceString() const;
    qlonglong confirmedBalance() const;
    QString confirmedBalanceString() const;
    qlonglong reservedZarnoCoins() const;
    QString reservedZarnoCoinsString() const;
    bool isUpdating() const;

private:
    // A copy, so later changes to the caller's balance do not show up here.
    TStoreBalance m_Balance;
    // Comes from the constructor beside the balance and does not affect the amounts.
    bool m_Updating = false;
};

} // namespace zarno::store
