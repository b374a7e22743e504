#pragma once

#include <QJSValue>
#include <QPointer>
#include <QSortFilterProxyModel>

namespace zarno::qmlcomponents {

class TQmlDynamicAbstractListModel;

// Sorts and filters a dynamic list model with JavaScript functions of whole rows: the sort callback answers
// whether its first row goes before its second, the filter callback whether its row is shown.
class TQmlSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* sourceModel READ sourceModelObject WRITE setSourceModelObject NOTIFY sourceModelChanged)
    Q_PROPERTY(QJSValue filterCallback READ filterCallback WRITE setFilterCallback NOTIFY callbackChanged)
    Q_PROPERTY(QJSValue sortCallback READ sortCallback WRITE setSortCallback NOTIFY callbackChanged)
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit TQmlSortFilterProxyModel(QObject* pParent = nullptr);
    ~TQmlSortFilterProxyModel() override;

    QObject* sourceModelObject() const;
    // Takes only a dynamic list model; anything else is ignored. A parentless model becomes the proxy's child.
    void setSourceModelObject(QObject* pModel);
    QJSValue filterCallback() const { return m_FilterCallback; }
    QJSValue sortCallback() const { return m_SortCallback; }
    int count() const { return rowCount(); }

    // Sorts once; later changes of the source re-sort by themselves.
    Q_INVOKABLE void setSortCallback(QJSValue Callback);
    Q_INVOKABLE void setFilterCallback(QJSValue Callback);
    Q_INVOKABLE void invalidateFilter();

Q_SIGNALS:
    void sourceModelChanged();
    void callbackChanged();
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    QJSValue rowValueOfProxy(int SourceRow) const;

    // Guarded: a source deleted first must not leave the callbacks a dangling row reader.
    QPointer<TQmlDynamicAbstractListModel> m_pSource;
    QJSValue m_SortCallback;
    QJSValue m_FilterCallback;
};

} // namespace zarno::qmlcomponents
