/*
 * Lets QML functions decide which rows of a dynamic list model show and in what order. Setting a
 * callback makes the base class filter or sort, which calls back into filterAcceptsRow and
 * lessThan; both turn source rows into script values and take the callback's answer as a boolean.
 * With no callback or no source, rows all pass and compare as equal.
 */
#include "qmlcomponents/TQmlSortFilterProxyModel.h"

#include "qmlcomponents/QmlComponentsLogging.h"
#include "qmlcomponents/TQmlDynamicAbstractListModel.h"

#include <QJSEngine>

namespace zarno::qmlcomponents {

namespace {

bool isCallbackSetOfProxy(const QJSValue& Callback)
{
    return !Callback.isUndefined() && !Callback.isNull();
}

} // namespace

TQmlSortFilterProxyModel::TQmlSortFilterProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TQmlSortFilterProxyModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TQmlSortFilterProxyModel::rowCountChanged);
}

TQmlSortFilterProxyModel::~TQmlSortFilterProxyModel() = default;

QObject* TQmlSortFilterProxyModel::sourceModelObject() const
{
    return m_pSource;
}

void TQmlSortFilterProxyModel::setSourceModelObject(QObject* pModel)
{
    auto* pSource = qobject_cast<TQmlDynamicAbstractListModel*>(pModel);
    if (pSource == nullptr) {
        return;
    }
    beginResetModel();
    setSourceModel(pSource);
    // A parent chain must never loop: a model that already hangs under this proxy, directly or further up,
    // stays where it is.
    if (pSource->parent() == nullptr && pSource != parent()) {
        pSource->setParent(this);
    }
    endResetModel();
    m_pSource = pSource;
    Q_EMIT sourceModelChanged();
}

void TQmlSortFilterProxyModel::setSortCallback(QJSValue Callback)
{
    m_SortCallback = Callback;
    sort(0, Qt::AscendingOrder);
    Q_EMIT callbackChanged();
}

void TQmlSortFilterProxyModel::setFilterCallback(QJSValue Callback)
{
    m_FilterCallback = Callback;
    QSortFilterProxyModel::invalidateFilter();
    Q_EMIT callbackChanged();
}

void TQmlSortFilterProxyModel::invalidateFilter()
{
    // Qualified, because the plain name would call this method again without end. QML calls it
    // when the filter's answer depends on something that changed outside the rows.
    QSortFilterProxyModel::invalidateFilter();
}

bool TQmlSortFilterProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (!isCallbackSetOfProxy(m_FilterCallback) || m_pSource == nullptr) {
        return true;
    }
    if (!m_pSource->index(SourceRow, 0, SourceParent).isValid()) {
        return false;
    }
    // The copy refers to the same script function and can be called from this const method. A
    // function that returns nothing gives undefined, which counts as false and hides the row.
    QJSValue Callback = m_FilterCallback;
    return Callback.call({ rowValueOfProxy(SourceRow) }).toBool();
}

bool TQmlSortFilterProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    if (!isCallbackSetOfProxy(m_SortCallback) || m_pSource == nullptr) {
        return false;
    }
    QJSValue Callback = m_SortCallback;
    return Callback.call({ rowValueOfProxy(Left.row()), rowValueOfProxy(Right.row()) }).toBool();
}

QJSValue TQmlSortFilterProxyModel::rowValueOfProxy(int SourceRow) const
{
    // The engine is the one this proxy belongs to; a proxy unknown to QML has none, and the
    // callbacks then receive undefined. Callers check m_pSource first, since it is dereferenced
    // below.
    QJSEngine* pEngine = qjsEngine(this);
    if (pEngine == nullptr) {
        return QJSValue(QJSValue::UndefinedValue);
    }
    return pEngine->toScriptValue(m_pSource->rowData(SourceRow));
}

} // namespace zarno::qmlcomponents
