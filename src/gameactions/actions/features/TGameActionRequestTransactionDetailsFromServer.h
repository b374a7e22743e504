/*
 * Carries one transaction id, fixed at construction, under type number 276.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Ask for the details of a store transaction.
class TGameActionRequestTransactionDetailsFromServer : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 276;

    explicit TGameActionRequestTransactionDetailsFromServer(qint64 TransactionId)
        : gameactions::TGameActionSimple(Type)
        , m_TransactionId(TransactionId)
    {
    }

    qint64 transactionId() const { return m_TransactionId; }

private:
    // 64 bits wide: an id above 2147483647 would not survive being passed through a qint32 on its
    // way here.
    qint64 m_TransactionId;
};

} // namespace zarno::input
