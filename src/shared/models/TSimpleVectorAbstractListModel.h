#pragma once

#include <QAbstractListModel>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace shared {

// A list model over a vector that its owner replaces as a whole. Rows are removed or inserted at the end to reach
// the new count, then every row is reported changed, so views keep the delegates of rows that stay.
template <typename T> class TSimpleVectorAbstractListModel : public QAbstractListModel
{
public:
    explicit TSimpleVectorAbstractListModel(QObject* pParent = nullptr)
        : QAbstractListModel(pParent)
    {
    }

    // A list: only the invisible root has rows.
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override
    {
        return Parent.isValid() ? 0 : static_cast<int>(m_Items.size());
    }

    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override
    {
        if (!Index.isValid() || Index.row() < 0 || Index.column() < 0
            || static_cast<size_t>(Index.row()) >= m_Items.size())
            return paddingRowData(Role);
        return itemData(m_Items[static_cast<size_t>(Index.row())], Role);
    }

    virtual void setItems(const std::vector<T>& Items)
    {
        const int OldCount = static_cast<int>(m_Items.size());
        const int NewCount = static_cast<int>(Items.size());
        if (NewCount < OldCount) {
            beginRemoveRows(QModelIndex(), NewCount, OldCount - 1);
            m_Items = Items;
            endRemoveRows();
        } else if (NewCount > OldCount) {
            beginInsertRows(QModelIndex(), OldCount, NewCount - 1);
            m_Items = Items;
            endInsertRows();
        } else {
            m_Items = Items;
        }
        if (NewCount > 0)
            Q_EMIT dataChanged(index(0), index(NewCount - 1));
    }

    virtual void clearItems() { setItems({}); }

    virtual const std::vector<T>& items() const { return m_Items; }

    // The value of one role for one record; roles the model does not know give an invalid QVariant.
    virtual QVariant itemData(const T& Item, int Role) const = 0;

    // What an index outside the vector answers.
    virtual QVariant paddingRowData(int /*Role*/) const { return QVariant(); }

protected:
    // For derived models that change single rows; they announce every change themselves.
    std::vector<T>& mutableItems() { return m_Items; }

private:
    std::vector<T> m_Items;
};

} // namespace shared
