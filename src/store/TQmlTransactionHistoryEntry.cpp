#include "store/TQmlTransactionHistoryEntry.h"

namespace zarno::store {

TQmlTransactionHistoryEntry::TQmlTransactionHistoryEntry(QObject* pParent)
    : QObject(pParent)
{
}

TQmlTransactionHistoryEntry::~TQmlTransactionHistoryEntry() = default;

} // namespace zarno::store
