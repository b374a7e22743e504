/*
 * Answers each read from a balance copied in at construction, pairing the raw amounts with texts
 * that storeNumberText makes from the same stored values on every call.
 */
#include "store/TQmlStoreBalance.h"

#include "store/StoreTexts.h"

namespace zarno::store {

TQmlStoreBalance::TQmlStoreBalance(const TStoreBalance& Balance, bool Updating, QObject* pParent)
    : QObject(pParent)
    , m_Balance(Balance)
    , m_Updating(Updating)
{
}

TQmlStoreBalance::~TQmlStoreBalance() = default;

bool TQmlStoreBalance::isValid() const
{
    // The amounts are handed out whatever this flag says, so a caller has to check it before
    // relying on them.
    return m_Balance.valid;
}

qlonglong TQmlStoreBalance::totalBalance() const
{
    return m_Balance.total;
}

QString TQmlStoreBalance::totalBalanceString() const
{
    return storeNumberText(m_Balance.total);
}

qlonglong TQmlStoreBalance::confirmedBalance() const
{
    return m_Balance.confirmed;
}

QString TQmlStoreBalance::confirmedBalanceString() const
{
    return storeNumberText(m_Balance.confirmed);
}

qlonglong TQmlStoreBalance::reservedZarnoCoins() const
{
    return m_Balance.reserved;
}

QString TQmlStoreBalance::reservedZarnoCoinsString() const
{
    return storeNumberText(m_Balance.reserved);
}

bool TQmlStoreBalance::isUpdating() const
{
    return m_Updating;
}

} // namespace zarno::store
