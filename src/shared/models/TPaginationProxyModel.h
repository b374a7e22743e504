#pragma once

#include <QSortFilterProxyModel>
#include <QVariantMap>

namespace shared {

// Shows one page of a list model at a time; pages are counted from 1. Removing rows never leaves the view on
// a page past the last one.
class TPaginationProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* sourceModel READ sourceModel WRITE setSourceModel NOTIFY sourceModelChanged)
    Q_PROPERTY(int entriesPerPage READ entriesPerPage WRITE setEntriesPerPage NOTIFY paginationDataChanged)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY paginationDataChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY paginationDataChanged)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY paginationDataChanged)
    Q_PROPERTY(bool hasPreviousPage READ hasPreviousPage NOTIFY paginationDataChanged)

public:
    explicit TPaginationProxyModel(QObject* pParent = nullptr);

    void setSourceModel(QAbstractItemModel* pSourceModel) override;

    int entriesPerPage() const;
    // Stored as 8 bits; 0 becomes 1.
    void setEntriesPerPage(int EntriesPerPage);
    int currentPage() const;
    // Stored as 16 bits; 0 becomes 1. Not limited to the number of pages: a page past the end shows nothing.
    void setCurrentPage(int Page);
    int numberOfPages() const;
    bool hasNextPage() const;
    bool hasPreviousPage() const;

    // Every role name of this model mapped to the row's data; empty for an invalid index.
    Q_INVOKABLE QVariantMap rowData(const QModelIndex& Index) const;

Q_SIGNALS:
    void paginationDataChanged();
    void sourceModelChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    void onSourceRowsInserted();
    void onSourceRowsRemoved();
    int sourceRowCount() const;
    void refresh();

    quint16 m_CurrentPage = 1;
    quint8 m_EntriesPerPage = 15;
};

} // namespace shared
