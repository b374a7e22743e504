#pragma once

#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace shared {

// A list model whose rows carry an identifier: a new list changes only the rows that differ, so views keep the
// delegates of rows that stay. TIdentifierLess orders two rows by identifier, TIdentifierEqual tells whether two
// rows have the same identifier; rows compare their whole data with operator==. After a partial update the rows
// are sorted by identifier; a first filling keeps the given order.
template <typename T, typename TIdentifierLess, typename TIdentifierEqual>
class TPartialUpdateVectorAbstractListModel : public TSimpleVectorAbstractListModel<T>
{
public:
    explicit TPartialUpdateVectorAbstractListModel(QObject* pParent = nullptr)
        : TSimpleVectorAbstractListModel<T>(pParent)
    {
    }

    void setItems(const std::vector<T>& Items) override
    {
        std::vector<T>& Rows = this->mutableItems();
        if (Rows == Items)
            return;
        if (Rows.empty()) {
            this->beginInsertRows(QModelIndex(), 0, static_cast<int>(Items.size()) - 1);
            Rows = Items;
            this->endInsertRows();
            return;
        }
        if (Items.empty()) {
            this->beginRemoveRows(QModelIndex(), 0, static_cast<int>(Rows.size()) - 1);
            Rows.clear();
            this->endRemoveRows();
            return;
        }
        mergeSorted(Items, identifierOrder(Items));
    }

private:
    // The positions of the new rows sorted by identifier, equal identifiers in their given order. A list mostly
    // comes in the same order as the one before: when the last order still sorts it strictly, it is taken as it
    // is, which costs one comparison per row instead of a sort.
    const std::vector<std::size_t>& identifierOrder(const std::vector<T>& Items)
    {
        const TIdentifierLess Less;
        std::vector<std::size_t>& Order = m_IdentifierOrder;
        bool SortsStrictly = Order.size() == Items.size();
        for (std::size_t Position = 1; SortsStrictly && Position < Order.size(); ++Position)
            SortsStrictly = Less(Items[Order[Position - 1]], Items[Order[Position]]);
        if (!SortsStrictly) {
            Order.resize(Items.size());
            std::iota(Order.begin(), Order.end(), std::size_t { 0 });
            std::stable_sort(Order.begin(), Order.end(),
                [&Items, &Less](std::size_t First, std::size_t Second) { return Less(Items[First], Items[Second]); });
        }
        return Order;
    }

    // Walks the model and the new rows in identifier order side by side from row 0. Neighbouring changed rows are
    // told in one range, so a sorting proxy re-sorts them once instead of once per row.
    void mergeSorted(const std::vector<T>& Items, const std::vector<std::size_t>& Order)
    {
        std::vector<T>& Rows = this->mutableItems();
        const TIdentifierLess Less;
        const TIdentifierEqual Equal;
        int ChangedFirst = -1;
        int ChangedLast = -1;
        const auto tellChanged = [this, &ChangedFirst, &ChangedLast] {
            if (ChangedFirst >= 0) {
                Q_EMIT this->dataChanged(this->index(ChangedFirst), this->index(ChangedLast));
                ChangedFirst = -1;
            }
        };
        std::size_t Row = 0;
        std::size_t Next = 0;
        while (Row < Rows.size() && Next < Order.size()) {
            const T& Item = Items[Order[Next]];
            const int RowNumber = static_cast<int>(Row);
            if (Equal(Rows[Row], Item)) {
                if (!(Rows[Row] == Item)) {
                    Rows[Row] = Item;
                    ChangedFirst = ChangedFirst >= 0 ? ChangedFirst : RowNumber;
                    ChangedLast = RowNumber;
                } else {
                    tellChanged();
                }
                ++Row;
                ++Next;
            } else if (Less(Item, Rows[Row])) {
                tellChanged();
                this->beginInsertRows(QModelIndex(), RowNumber, RowNumber);
                Rows.insert(Rows.begin() + static_cast<std::ptrdiff_t>(Row), Item);
                this->endInsertRows();
                ++Row;
                ++Next;
            } else {
                tellChanged();
                this->beginRemoveRows(QModelIndex(), RowNumber, RowNumber);
                Rows.erase(Rows.begin() + static_cast<std::ptrdiff_t>(Row));
                this->endRemoveRows();
            }
        }
        tellChanged();
        if (Row < Rows.size()) {
            this->beginRemoveRows(QModelIndex(), static_cast<int>(Row), static_cast<int>(Rows.size()) - 1);
            Rows.erase(Rows.begin() + static_cast<std::ptrdiff_t>(Row), Rows.end());
            this->endRemoveRows();
        }
        if (Next < Order.size()) {
            // New rows beyond the last kept one go to the end in one insertion.
            this->beginInsertRows(QModelIndex(), static_cast<int>(Rows.size()),
                static_cast<int>(Rows.size() + (Order.size() - Next)) - 1);
            Rows.reserve(Rows.size() + (Order.size() - Next));
            for (; Next < Order.size(); ++Next)
                Rows.push_back(Items[Order[Next]]);
            this->endInsertRows();
        }
    }

    std::vector<std::size_t> m_IdentifierOrder;
};

} // namespace shared
