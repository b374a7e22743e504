#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace zarno::qmlcomponents {

// A list model whose columns QML names at run time; a delegate reads a row's values by column name.
class TQmlDynamicAbstractListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)
    Q_PROPERTY(QStringList columns READ columns WRITE setColumns NOTIFY columnsChanged)

public:
    explicit TQmlDynamicAbstractListModel(QObject* pParent = nullptr);
    ~TQmlDynamicAbstractListModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Column name to value; an empty map for an index outside the rows.
    Q_INVOKABLE virtual QVariantMap rowData(int Index) const;
    // Values by column name; columns the map lacks stay invalid, keys that are no column are ignored.
    Q_INVOKABLE void appendRow(QVariantMap ColumnData);
    // Values by position; missing ones stay invalid, surplus ones are ignored.
    Q_INVOKABLE void appendRowArray(QVariantList RowData);
    // Replaces the row's first values; the others keep theirs.
    Q_INVOKABLE void overwriteRowArrayByIndex(QVariantList RowData, int Index);
    Q_INVOKABLE void removeRowByIndex(int Index);
    // Always announces the count, even for an empty model.
    Q_INVOKABLE void clear();

    int count() const { return static_cast<int>(m_Rows.size()); }
    QStringList columns() const { return m_Columns; }
    // Other columns empty the model.
    void setColumns(const QStringList& Columns);

Q_SIGNALS:
    void rowCountChanged();
    void columnsChanged();

protected:
    // The value of an index outside the rows.
    virtual QVariant dataOutsideRows(const QModelIndex& Index, int Role) const;

private:
    bool isRowOfModel(int Index) const { return Index >= 0 && Index < count(); }
    void insertRowOfModel(QVariantList Row);

    QStringList m_Columns;
    std::vector<QVariantList> m_Rows;
};

} // namespace zarno::qmlcomponents
