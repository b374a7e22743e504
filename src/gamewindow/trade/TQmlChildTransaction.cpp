#include "gamewindow/trade/TQmlChildTransaction.h"

#include <utility>

namespace zarno::gamewindow {

TQmlChildTransaction::TQmlChildTransaction(QObject* pParent)
    : QObject(pParent)
{
}

TQmlChildTransaction::TQmlChildTransaction(QString DateString, QString Description,
    EMarketTransactionCurrency Currency, qint64 BalanceChange, QObject* pParent)
    : QObject(pParent)
    , m_DateString(std::move(DateString))
    , m_Description(std::move(Description))
    , m_Currency(Currency)
    , m_BalanceChange(BalanceChange)
{
}

TQmlChildTransaction::~TQmlChildTransaction() = default;

} // namespace zarno::gamewindow
