#include "exaltation/TExaltationStorage.h"

namespace zarno::exaltation {

TExaltationStorage::TExaltationStorage()
    : QObject(nullptr)
{
}

TExaltationStorage::~TExaltationStorage() = default;

void TExaltationStorage::setCurrentDustLimit(quint16 DustLimit)
{
    if (DustLimit == m_CurrentDustLimit) {
        return;
    }
    m_CurrentDustLimit = DustLimit;
    Q_EMIT currentDustLimitChanged();
}

void TExaltationStorage::setDustBalance(quint16 DustBalance)
{
    if (DustBalance == m_DustBalance) {
        return;
    }
    m_DustBalance = DustBalance;
    Q_EMIT exaltedCurrencyBalanceChanged();
}

} // namespace zarno::exaltation
