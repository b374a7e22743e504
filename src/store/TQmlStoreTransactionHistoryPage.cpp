/*
 * Wraps one page of the history, creating a QML object for each entry in the given order, and
 * works out from the page numbers whether neighbouring pages can be loaded.
 */
#include "store/TQmlStoreTransactionHistoryPage.h"

#include "store/TQmlTransactionHistoryEntry.h"

namespace zarno::store {

TQmlStoreTransactionHistoryPage::TQmlStoreTransactionHistoryPage(
    const TStoreTransactionHistory& History, QObject* pParent)
    : QObject(pParent)
    , m_History(History)
{
    for (const TStoreTransactionHistoryEntry& Entry : m_History.entries) {
        // No parent is passed, so the destructor has to free these.
        m_Entries.append(new TQmlTransactionHistoryEntry(Entry));
    }
}

TQmlStoreTransactionHistoryPage::~TQmlStoreTransactionHistoryPage()
{
    qDeleteAll(m_Entries);
}

int TQmlStoreTransactionHistoryPage::currentPage() const
{
    return m_History.currentPage;
}

int TQmlStoreTransactionHistoryPage::numberOfPages() const
{
    return m_History.numberOfPages;
}

bool TQmlStoreTransactionHistoryPage::canLoadNextPage() const
{
    // Pages count from 0: with 3 pages, page 1 has a next one (1 < 2) and page 2 does not.
    return m_History.currentPage < m_History.numberOfPages - 1;
}

bool TQmlStoreTransactionHistoryPage::canLoadPreviousPage() const
{
    return m_History.currentPage != 0;
}

QList<QObject*> TQmlStoreTransactionHistoryPage::transactionEntries() const
{
    return m_Entries;
}

} // namespace zarno::store
