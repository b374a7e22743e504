/*
 * Presents a vector of objects as list rows, followed by empty rows up to a minimum count, and
 * tells the views about each change. Values are computed on demand from the objects, the client
 * options and two optional storages; signals from these only mark the affected roles as changed,
 * which makes the views read again. The row count depends on the items, the minimum and a
 * withdrawn flag, so these must change between the matching begin and end calls. Time does not
 * advance by itself: the owner has to call updateWithTimestamp.
 */
#include "gamewindow/container/TAppearanceInstanceListModel.h"

#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "container/TObjectCountStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace zarno::gamewindow {

namespace {

using ERole = EAppearanceInstanceListModelRole;

// Built once on first use. The keys come from roleNumberOf, the inverse of the conversion used
// when data is read, so names and values refer to the same roles. QML delegates bind to these
// exact spellings.
const QHash<int, QByteArray>& instanceListRoleNames()
{
    static const QHash<int, QByteArray> Names {
        { roleNumberOf(ERole::TypeID), "typeID" },
        { roleNumberOf(ERole::CumulativeCount), "cumulativeCount" },
        { roleNumberOf(ERole::TypeCount), "typeCount" },
        { roleNumberOf(ERole::CountString), "countString" },
        { roleNumberOf(ERole::AlternativeSlotString), "alternativeSlotString" },
        { roleNumberOf(ERole::LiquideType), "liquideType" },
        { roleNumberOf(ERole::HookDirection), "hookDirection" },
        { roleNumberOf(ERole::LootvalueImageSourceUnderItem), "lootvalueImageSourceUnderItem" },
        { roleNumberOf(ERole::LootvalueImageSourceOverItem), "lootvalueImageSourceOverItem" },
        { roleNumberOf(ERole::ManagedContainerTooltip), "managedContainerTooltip" },
        { roleNumberOf(ERole::UpgradeTier), "upgradeTier" },
        { roleNumberOf(ERole::DecoItemObjectID), "decoItemObjectID" },
    };
    return Names;
}

} // namespace

TAppearanceInstanceListModel::TAppearanceInstanceListModel(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, int MinimumRowCount, bool AbbreviatedCountText)
    : m_pClientOptions(std::move(pClientOptions))
    , m_MinimumRowCount(std::max(0, MinimumRowCount))
    , m_AbbreviatedCountText(AbbreviatedCountText)
{
    // Kept apart from the storage connections, so that changing or dropping the storages leaves
    // the model listening to the options.
    if (m_pClientOptions) {
        m_OptionsConnections.add(
            connect(m_pClientOptions.get(), &zarno::config::TClientOptions::appearanceTypeListModelOptionsChanged, this,
                &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
    }
}

TAppearanceInstanceListModel::~TAppearanceInstanceListModel()
{
    m_StorageConnections.disconnectAll();
    m_OptionsConnections.disconnectAll();
}

int TAppearanceInstanceListModel::rowCount(const QModelIndex& Parent) const
{
    // A list: rows only under the invisible root.
    if (Parent.isValid() || m_RowsWithdrawn) {
        return 0;
    }
    // With a minimum of 20, 3 objects give 20 rows, 17 of them padding, while 25 objects give 25.
    return std::max(m_MinimumRowCount, static_cast<int>(items().size()));
}

QHash<int, QByteArray> TAppearanceInstanceListModel::roleNames() const
{
    // Starts from Qt's default names, so the standard roles stay available beside the model's own.
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    const auto& Own = instanceListRoleNames();
    for (auto It = Own.cbegin(); It != Own.cend(); ++It) {
        Names.insert(It.key(), It.value());
    }
    return Names;
}

void TAppearanceInstanceListModel::setItems(const std::vector<TObjectPointer>& Items)
{
    // Compares pointers, not contents: an object altered in place counts as the same and causes no
    // signal here.
    if (Items == items()) {
        return;
    }
    // Read before the items are replaced, because rowCount depends on them.
    const int OldRows = rowCount();
    const int NewRows = std::max(m_MinimumRowCount, static_cast<int>(Items.size()));
    // Rows present both before and after. With a minimum of 8, going from 10 objects to 3 removes
    // rows 8 to 9 and reports 0 to 7 as changed; going from 10 to 12 inserts 10 to 11 and reports
    // 0 to 9; going from 5 to 6 only reports 0 to 7.
    int KeptRows = NewRows;
    if (NewRows < OldRows) {
        beginRemoveRows(QModelIndex(), NewRows, OldRows - 1);
        // Replaced between begin and end, as Qt requires, so that the row count changes exactly
        // when the views expect it.
        mutableItems() = Items;
        endRemoveRows();
    } else if (NewRows > OldRows) {
        KeptRows = OldRows;
        beginInsertRows(QModelIndex(), OldRows, NewRows - 1);
        mutableItems() = Items;
        endInsertRows();
    } else {
        mutableItems() = Items;
    }
    // Without a kept row there is no valid last index to report.
    if (KeptRows > 0) {
        Q_EMIT dataChanged(index(0), index(KeptRows - 1));
    }
}

QVariant TAppearanceInstanceListModel::itemData(const TObjectPointer& Item, int Role) const
{
    // Views may ask for standard Qt roles too; without this test the conversion below would throw
    // for them.
    if (!isAppearanceInstanceListModelRole(Role)) {
        return QVariant();
    }
    return appearanceInstanceRoleData(appearanceInstanceListModelRoleOf(Role), Item, m_pClientOptions,
        m_AbbreviatedCountText, m_pObjectCountStorage, m_pItemPriceStorage);
}

// Supplies an empty slot with neutral values. The stack count is 1, as for any object that does
// not stack, while the type count is an unsigned 0 and its text is empty, so no number shows in
// the slot.
QVariant TAppearanceInstanceListModel::paddingRowData(int Role) const
{
    using TQmlObjectInfo = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    if (!isAppearanceInstanceListModelRole(Role)) {
        return QVariant();
    }
    switch (appearanceInstanceListModelRoleOf(Role)) {
    case ERole::TypeID:
    case ERole::UpgradeTier:
    case ERole::DecoItemObjectID:
        return 0;
    case ERole::CumulativeCount:
        return 1;
    case ERole::TypeCount:
        return 0u;
    case ERole::LiquideType:
        return QVariant::fromValue(static_cast<TQmlObjectInfo::ELiquidType>(0));
    case ERole::HookDirection:
        return QVariant::fromValue(static_cast<TQmlObjectInfo::EHookDirection>(0));
    case ERole::CountString:
    case ERole::AlternativeSlotString:
    case ERole::LootvalueImageSourceUnderItem:
    case ERole::LootvalueImageSourceOverItem:
    case ERole::ManagedContainerTooltip:
        return QString();
    }
    return QVariant();
}

void TAppearanceInstanceListModel::connectToStorages(
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<zarno::container::TObjectCountStorage> pObjectCountStorage)
{
    // The old connections go first; otherwise a second call would leave the model reacting to
    // storages it no longer reads.
    m_StorageConnections.disconnectAll();
    m_pItemPriceStorage = std::move(pItemPriceStorage);
    m_pObjectCountStorage = std::move(pObjectCountStorage);
    if (m_pItemPriceStorage) {
        m_StorageConnections.add(connect(m_pItemPriceStorage.get(),
            &zarno::cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
            &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
        m_StorageConnections.add(connect(m_pItemPriceStorage.get(),
            &zarno::cyclopedia::TItemPriceStorage::marketPricesAvailable, this,
            &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
    }
    if (m_pObjectCountStorage) {
        m_StorageConnections.add(connect(m_pObjectCountStorage.get(),
            &zarno::container::TObjectCountStorage::objectCountsChanged, this,
            &TAppearanceInstanceListModel::onObjectCountsChanged));
    }
    // New storages can change values at once without emitting anything, and an empty one changes
    // them as well, so both groups of roles are announced here.
    onItemPriceVisualizationChanged();
    onObjectCountsChanged();
}

// Afterwards the loot-value roles are empty and counts fall back to the stack count. No change is
// announced, so views see this when they next read.
void TAppearanceInstanceListModel::disconnectFromStorages()
{
    m_StorageConnections.disconnectAll();
    m_pItemPriceStorage.reset();
    m_pObjectCountStorage.reset();
}

void TAppearanceInstanceListModel::setMinimumRowCount(int MinimumRowCount)
{
    // Clamped before the comparison, so that -4 and 0 count as the same minimum.
    MinimumRowCount = std::max(0, MinimumRowCount);
    if (MinimumRowCount == m_MinimumRowCount) {
        return;
    }
    // The views drop every row and read them again; the items stay. Between the two steps the model shows no row,
    // so that the row count always matches what the views were told.
    if (rowCount() > 0) {
        beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
        // Set after beginRemoveRows has been given the old count and before endRemoveRows, when
        // views may ask for the new one. With 5 objects and the minimum going from 8 to 20, rows 0
        // to 7 are removed and then 0 to 19 inserted.
        m_RowsWithdrawn = true;
        endRemoveRows();
    }
    // Needed also when there was no row to remove: the new minimum would otherwise raise the row
    // count before the insertion is announced.
    m_RowsWithdrawn = true;
    m_MinimumRowCount = MinimumRowCount;
    // Worked out directly, since rowCount answers 0 while the rows are withdrawn.
    const int NewRows = std::max(m_MinimumRowCount, static_cast<int>(items().size()));
    if (NewRows > 0) {
        beginInsertRows(QModelIndex(), 0, NewRows - 1);
        m_RowsWithdrawn = false;
        endInsertRows();
    }
    // Clears the flag when nothing was inserted; a model left withdrawn would hide items set
    // later.
    m_RowsWithdrawn = false;
}

void TAppearanceInstanceListModel::updateWithTimestamp(::shared::TMilliseconds Now)
{
    const bool ShowExpiry
        = m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::showExpireInContainers);
    const auto& Objects = items();
    for (size_t Row = 0; Row < Objects.size(); ++Row) {
        const TObjectPointer& pObject = Objects[Row];
        // The update runs even while the texts are switched off, so objects keep up with the time.
        // Empty entries and objects reporting no change are skipped.
        if (!pObject || !pObject->update(Now)) {
            continue;
        }
        // Subclasses of the expiring object show their time elsewhere.
        if (ShowExpiry && typeid(*pObject) == typeid(zarno::appearances::TExpireObjectAppearanceInstance)) {
            // Items fill the first rows and padding follows, so an item's position is also its
            // row.
            const QModelIndex Changed = index(static_cast<int>(Row));
            Q_EMIT dataChanged(Changed, Changed, { roleNumberOf(ERole::AlternativeSlotString) });
        }
    }
}

void TAppearanceInstanceListModel::onItemPriceVisualizationChanged()
{
    // The alternative text is included because this slot also answers the options' signal, and
    // that text depends on the options.
    refreshAllRows({ roleNumberOf(ERole::LootvalueImageSourceUnderItem),
        roleNumberOf(ERole::LootvalueImageSourceOverItem), roleNumberOf(ERole::AlternativeSlotString) });
}

void TAppearanceInstanceListModel::onObjectCountsChanged()
{
    refreshAllRows({ roleNumberOf(ERole::TypeCount), roleNumberOf(ERole::CountString) });
}

void TAppearanceInstanceListModel::refreshAllRows(const QVector<int>& Roles)
{
    // An empty model has no first or last index to name in the signal.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), Roles);
    }
}

} // namespace zarno::gamewindow
