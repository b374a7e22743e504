/*
 * Declares a page object that stays fixed after construction: its numbers, flags and entries
 * describe one page, so showing another page takes a new object.
 */
#pragma once

#include "store/TStoreTransactionHistory.h"

#include <QList>
#include <QObject>

namespace zarno::store {

// One page of the transaction history for QML. It owns its entry objects.
class TQmlStoreTransactionHistoryPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentPage READ currentPage CONSTANT)
    Q_PROPERTY(int numberOfPages READ numberOfPages CONSTANT)
    Q_PROPERTY(bool canLoadNextPage READ canLoadNextPage CONSTANT)
    Q_PROPERTY(bool canLoadPreviousPage READ canLoadPreviousPage CONSTANT)
    Q_PROPERTY(QList<QObject*> transactionEntries READ transactionEntries CONSTANT)

public:
    explicit TQmlStoreTransactionHistoryPage(const TStoreTransactionHistory& History, QObject* pParent = nullptr);
    // Deletes the entry objects, so pointers taken from transactionEntries() must not be used
    // afterwards.
    ~TQmlStoreTransactionHistoryPage() override;

    int currentPage() const;
    int numberOfPages() const;
    bool canLoadNextPage() const;
    bool canLoadPreviousPage() const;
    QList<QObject*> transactionEntries() const;

private:
    TStoreTransactionHistory m_History;
    // One TQmlTransactionHistoryEntry for each entry in m_History, in the same order.
    QList<QObject*> m_Entries;
};

} // namespace zarno::store
