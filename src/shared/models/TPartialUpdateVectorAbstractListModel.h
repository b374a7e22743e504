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
        mergeSorted(sortedByIdentifier(Items));
    }

private:
    static std::vector<T> sortedByIdentifier(const std::vector<T>& Items)
    {
        std::vector<std::size_t> Order(Items.size());
        std::iota(Order.begin(), Order.end(), std::size_t { 0 });
        const TIdentifierLess Less;
        std::stable_sort(Order.begin(), Order.end(),
            [&Items, &Less](std::size_t First, std::size_t Second) { return Less(Items[First], Items[Second]); });
        std::vector<T> Sorted;
        Sorted.reserve(Items.size());
        for (const std::size_t Index : Order)
            Sorted.push_back(Items[Index]);
        return Sorted;
    }

    // Walks the model and the sorted new rows side by side from row 0. Neighbouring changed rows are told in one
    // range, so a sorting proxy re-sorts them once instead of once per row.
    void mergeSorted(const std::vector<T>& Sorted)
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
        while (Row < Rows.size() && Next < Sorted.size()) {
            const int RowNumber = static_cast<int>(Row);
            if (Equal(Rows[Row], Sorted[Next])) {
                if (!(Rows[Row] == Sorted[Next])) {
                    Rows[Row] = Sorted[Next];
                    ChangedFirst = ChangedFirst >= 0 ? ChangedFirst : RowNumber;
                    ChangedLast = RowNumber;
                } else {
                    tellChanged();
                }
                ++Row;
                ++Next;
            } else if (Less(Sorted[Next], Rows[Row])) {
                tellChanged();
                this->beginInsertRows(QModelIndex(), RowNumber, RowNumber);
                Rows.insert(Rows.begin() + static_cast<std::ptrdiff_t>(Row), Sorted[Next]);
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
        if (Next < Sorted.size()) {
            // New rows beyond the last kept one go to the end in one insertion.
            this->beginInsertRows(QModelIndex(), static_cast<int>(Rows.size()),
                static_cast<int>(Rows.size() + (Sorted.size() - Next)) - 1);
            Rows.insert(Rows.end(), Sorted.begin() + static_cast<std::ptrdiff_t>(Next), Sorted.end());
            this->endInsertRows();
        }
    }
};

} // namespace shared
