/*
 * Keeps a flat list of item rows for QML in step with the storage's entries. mergeEntries first
 * converts the entries to rows, then walks old and new rows side by side and announces each
 * difference as a data change, an insertion or a removal. data formats from the stored rows alone,
 * so it does not go back to the storage. Both lists have to be in ascending order of appearance
 * type, which the merge in turn preserves.
 */
#include "gamewindow/analysers/TQmlGainWasteModel.h"

#include "cyclopedia/analysers/TGainWasteItem.h"
#include "shared/text/NumberSearchTexts.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "shared/SaturatingNumbers.h"

#include <QLocale>

#include <algorithm>
#include <iterator>

namespace zarno::gamewindow {

namespace {

QString gainWasteGroupedNumber(quint64 Number)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(static_cast<qulonglong>(Number));
}

// Built before the model announces a change: the appearance look-ups may throw, and must not do so between a
// begin and an end notification.
TQmlGainWasteModel::TRow gainWasteRowOf(const zarno::cyclopedia::TGainWasteItem& Entry)
{
    TQmlGainWasteModel::TRow Row;
    Row.appearanceTypeId = Entry.objectType;
    Row.name = Entry.name;
    // A negative count becomes 0. Cast directly, -5 would turn into 4294967291.
    Row.count = static_cast<quint32>(std::max(Entry.count, 0));
    Row.unitValue = Entry.price;
    Row.liquidType = static_cast<quint8>(zarno::qmlcomponents::getQmlLiquidType(Entry.instance));
    Row.hookDirection = static_cast<int>(zarno::qmlcomponents::getQmlHookDirection(Entry.instance));
    return Row;
}

} // namespace

TQmlGainWasteModel::TQmlGainWasteModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TQmlGainWasteModel::~TQmlGainWasteModel() = default;

int TQmlGainWasteModel::rowCount(const QModelIndex& Parent) const
{
    // A valid parent asks for a child level, and a flat list has none.
    return Parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant TQmlGainWasteModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.model() != this || Index.row() < 0 || Index.column() < 0
        || Index.row() >= rowCount()) {
        return {};
    }
    const TRow& Row = m_Rows[static_cast<size_t>(Index.row())];
    switch (Role) {
    case ItemNameRole:
        return Row.name;
    case ItemValueStringRole:
        return gainWasteGroupedNumber(Row.unitValue);
    case ItemValueForCountStringRole:
        return gainWasteGroupedNumber(zarno::shared::saturatingMultiply<quint64>(Row.unitValue, Row.count));
    case ItemCountStringRole:
        return makeCountSearchText(Row.count);
    case AppearanceIdRole:
        return static_cast<int>(Row.appearanceTypeId);
    case ItemCountRole:
        // Only this number is capped: with 300 items it gives 255, while the count text and the
        // total value still start from 300.
        return static_cast<int>(std::min(Row.count, LargestShownStack));
    case ItemLiquidTypeRole:
        return static_cast<int>(Row.liquidType);
    case ItemHookDirectionRole:
        return Row.hookDirection;
    default:
        return {};
    }
}

QHash<int, QByteArray> TQmlGainWasteModel::roleNames() const
{
    return {
        { ItemNameRole, "itemName" },
        { ItemValueStringRole, "itemValueString" },
        { ItemValueForCountStringRole, "itemValueForCountString" },
        { ItemCountStringRole, "itemCountString" },
        { AppearanceIdRole, "appearanceId" },
        { ItemCountRole, "itemCount" },
        { ItemLiquidTypeRole, "itemLiquidType" },
        { ItemHookDirectionRole, "itemHookDirection" },
    };
}

void TQmlGainWasteModel::mergeEntries(const std::vector<zarno::cyclopedia::TGainWasteItem>& Entries)
{
    std::vector<TRow> NewRows;
    NewRows.reserve(Entries.size());
    std::transform(Entries.begin(), Entries.end(), std::back_inserter(NewRows), gainWasteRowOf);

    // AppearanceIdRole is in neither list, because rows are matched by that type and it cannot
    // change in place.
    static const QVector<int> ValueRoles { ItemCountStringRole, ItemValueStringRole, ItemValueForCountStringRole,
        ItemCountRole, ItemLiquidTypeRole, ItemHookDirectionRole };
    static const QVector<int> NameRoles { ItemNameRole };
    size_t RowIndex = 0;
    auto Entry = NewRows.begin();
    // Rows 3, 5, 9 and entries 3, 7, 9 run like this: 3 matches, 7 is above 5 so row 5 goes, 7 is
    // below 9 so it is inserted before it, 9 matches.
    while (RowIndex < m_Rows.size() && Entry != NewRows.end()) {
        // Fetched anew in each round, since an insertion or removal invalidates the reference.
        TRow& Row = m_Rows[RowIndex];
        const int ModelRow = static_cast<int>(RowIndex);
        if (Entry->appearanceTypeId == Row.appearanceTypeId) {
            if (Entry->count != Row.count || Entry->unitValue != Row.unitValue) {
                Row.count = Entry->count;
                Row.unitValue = Entry->unitValue;
                Q_EMIT dataChanged(index(ModelRow), index(ModelRow), ValueRoles);
            }
            if (Entry->name != Row.name) {
                Row.name = Entry->name;
                Q_EMIT dataChanged(index(ModelRow), index(ModelRow), NameRoles);
            }
            ++RowIndex;
            ++Entry;
        } else if (Entry->appearanceTypeId < Row.appearanceTypeId) {
            beginInsertRows(QModelIndex(), ModelRow, ModelRow);
            // The moved-from entry is not read again, as Entry steps past it.
            m_Rows.insert(m_Rows.begin() + static_cast<std::ptrdiff_t>(RowIndex), std::move(*Entry));
            endInsertRows();
            ++RowIndex;
            ++Entry;
        } else {
            beginRemoveRows(QModelIndex(), ModelRow, ModelRow);
            // RowIndex and Entry both stay: the next row slides into this position and is compared
            // with the same entry.
            m_Rows.erase(m_Rows.begin() + static_cast<std::ptrdiff_t>(RowIndex));
            endRemoveRows();
        }
    }
    // At most one list has anything left here. With no entries at all, the loop does not run and
    // this removes all rows in one step.
    if (RowIndex < m_Rows.size()) {
        beginRemoveRows(QModelIndex(), static_cast<int>(RowIndex), static_cast<int>(m_Rows.size()) - 1);
        m_Rows.erase(m_Rows.begin() + static_cast<std::ptrdiff_t>(RowIndex), m_Rows.end());
        endRemoveRows();
    } else if (Entry != NewRows.end()) {
        const auto First = static_cast<int>(m_Rows.size());
        // The last row is inclusive: with 4 rows and 3 entries left, the new ones are 4 to 6.
        beginInsertRows(QModelIndex(), First, First + static_cast<int>(std::distance(Entry, NewRows.end())) - 1);
        m_Rows.insert(m_Rows.end(), std::make_move_iterator(Entry), std::make_move_iterator(NewRows.end()));
        endInsertRows();
    }
}

} // namespace zarno::gamewindow
