/*
 * Keeps a list of rows whose columns are named at run time and offers each column as a role. A row
 * is stored as a list of values in column order, and both append methods build it with exactly one
 * value per column. Setting new columns drops all rows, which keeps that match between rows and
 * columns intact. Changes are wrapped in the begin and end calls of Qt's model interface, and
 * rowCountChanged follows once the new state can be read.
 */
#include "qmlcomponents/TQmlDynamicAbstractListModel.h"

#include <algorithm>

namespace zarno::qmlcomponents {

namespace {

constexpr int FirstColumnRole = Qt::UserRole + 1;

} // namespace

TQmlDynamicAbstractListModel::TQmlDynamicAbstractListModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TQmlDynamicAbstractListModel::~TQmlDynamicAbstractListModel() = default;

int TQmlDynamicAbstractListModel::rowCount(const QModelIndex& Parent) const
{
    // A list has no rows below a row; only the invisible root has children.
    return Parent.isValid() ? 0 : count();
}

QVariant TQmlDynamicAbstractListModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || !isRowOfModel(Index.row())) {
        return dataOutsideRows(Index, Role);
    }
    const QVariantList& Row = m_Rows[static_cast<size_t>(Index.row())];
    // With the columns "name" and "level" the roles are 257 and 258, so role 258 gives column 1.
    // Built-in roles such as Qt::DisplayRole come out negative and yield an invalid value.
    const int Column = Role - FirstColumnRole;
    return Column >= 0 && Column < Row.size() ? Row.at(Column) : QVariant();
}

QHash<int, QByteArray> TQmlDynamicAbstractListModel::roleNames() const
{
    // The standard names stay in the table beside the columns, whose numbers start above
    // Qt::UserRole and so cannot replace them.
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    for (int Column = 0; Column < m_Columns.size(); ++Column) {
        Names.insert(FirstColumnRole + Column, m_Columns.at(Column).toUtf8());
    }
    return Names;
}

QVariantMap TQmlDynamicAbstractListModel::rowData(int Index) const
{
    QVariantMap Values;
    if (!isRowOfModel(Index)) {
        return Values;
    }
    const QVariantList& Row = m_Rows[static_cast<size_t>(Index)];
    for (int Column = 0; Column < m_Columns.size(); ++Column) {
        Values.insert(m_Columns.at(Column), Row.value(Column));
    }
    return Values;
}

void TQmlDynamicAbstractListModel::appendRow(QVariantMap ColumnData)
{
    QVariantList Row;
    for (const QString& Column : qAsConst(m_Columns)) {
        // Keys that are no column are ignored, and a column missing from the map gets an invalid
        // value, so the row still has its full length.
        Row << ColumnData.value(Column);
    }
    insertRowOfModel(Row);
}

void TQmlDynamicAbstractListModel::appendRowArray(QVariantList RowData)
{
    QVariantList Row;
    for (int Column = 0; Column < m_Columns.size(); ++Column) {
        // value() gives an invalid QVariant past the end, which fills up a short array; surplus
        // values are dropped.
        Row << RowData.value(Column);
    }
    insertRowOfModel(Row);
}

void TQmlDynamicAbstractListModel::overwriteRowArrayByIndex(QVariantList RowData, int Index)
{
    if (!isRowOfModel(Index)) {
        return;
    }
    QVariantList& Row = m_Rows[static_cast<size_t>(Index)];
    // A short array leaves the remaining columns as they were: two values for three columns
    // replace columns 0 and 1 and keep column 2. Surplus values are ignored.
    const int Replaced = std::min(RowData.size(), m_Columns.size());
    for (int Column = 0; Column < Replaced; ++Column) {
        Row[Column] = RowData.at(Column);
    }
    const QModelIndex Changed = index(Index, 0);
    // An empty role list tells views that any role of the row may have changed.
    Q_EMIT dataChanged(Changed, Changed, {});
}

void TQmlDynamicAbstractListModel::removeRowByIndex(int Index)
{
    if (!isRowOfModel(Index)) {
        return;
    }
    beginRemoveRows(QModelIndex(), Index, Index);
    m_Rows.erase(m_Rows.begin() + Index);
    endRemoveRows();
    Q_EMIT rowCountChanged();
}

void TQmlDynamicAbstractListModel::clear()
{
    if (!m_Rows.empty()) {
        // Guarded because a removal from 0 to -1 would be no valid range; rowCountChanged is
        // emitted even if the list was already empty.
        beginRemoveRows(QModelIndex(), 0, count() - 1);
        m_Rows.clear();
        endRemoveRows();
    }
    Q_EMIT rowCountChanged();
}

void TQmlDynamicAbstractListModel::setColumns(const QStringList& Columns)
{
    // Setting equal columns keeps the rows; only a real change, including one of order alone,
    // empties the model.
    if (Columns == m_Columns) {
        return;
    }
    // The reset already tells views that every row is gone; a removal announced inside it would be a second,
    // nested change.
    beginResetModel();
    m_Columns = Columns;
    m_Rows.clear();
    endResetModel();
    Q_EMIT rowCountChanged();
    Q_EMIT columnsChanged();
}

QVariant TQmlDynamicAbstractListModel::dataOutsideRows(const QModelIndex&, int) const
{
    return QVariant();
}

void TQmlDynamicAbstractListModel::insertRowOfModel(QVariantList Row)
{
    // count() is taken before the insertion and is thus the index of the new last row; views must
    // hear of it before m_Rows grows.
    beginInsertRows(QModelIndex(), count(), count());
    m_Rows.push_back(std::move(Row));
    endInsertRows();
    Q_EMIT rowCountChanged();
}

} // namespace zarno::qmlcomponents
