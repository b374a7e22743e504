#pragma once

#include "store/TStoreMultiTransactionDetails.h"
#include "store/TStoreSingleTransactionDetails.h"

namespace zarno::store {

// The details of one history entry; the kind says which of the two parts is filled.
struct TStoreTransactionDetails
{
    int transactionId = 0;
    // 0 single transaction, 1 multi transaction.
    int kind = 0;
    TStoreSingleTransactionDetails single;
    TStoreMultiTransactionDetails multi;
};

} // namespace zarno::store
