/*
 * Flattens the VIP storage into list rows and translates its signals into model signals. Changed
 * VIP data or groups rebuild all rows from the storage, while a removal erases rows directly. A
 * state change goes to TVipRenderInfo::setState, whose signal comes back to onVipRenderInfoChanged
 * and leaves as dataChanged; the end of a highlight takes the same way back. Rows stand in the
 * order in which the storage lists the VIPs, since nothing is sorted here.
 */
#include "gamewindow/vip/TVipWidgetDataModel.h"

#include "creatures/TVipStorage.h"
#include "gamewindow/vip/TVipRenderInfo.h"

#include <utility>

namespace zarno::gamewindow {

TVipWidgetDataModel::TVipWidgetDataModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TVipWidgetDataModel::~TVipWidgetDataModel()
{
    // QObject would drop these connections only in its base destructor, when the rows and the
    // other members are already gone.
    m_StorageConnections.disconnectAll();
}

void TVipWidgetDataModel::setVipStorage(std::shared_ptr<zarno::creatures::TVipStorage> pVipStorage)
{
    // The old storage is cut off first, so its signals can no longer change rows made from the new
    // one.
    m_StorageConnections.disconnectAll();
    m_pVipStorage = std::move(pVipStorage);
    // With an empty storage rebuild returns before it refreshes the groups, so they are cleared
    // here.
    m_Groups.clear();
    if (const auto* pStorage = m_pVipStorage.get()) {
        using zarno::creatures::TVipStorage;
        m_StorageConnections.add(connect(pStorage, &TVipStorage::vipDataChangedOrAdded, this,
            &TVipWidgetDataModel::onVipDataChangedOrAdded));
        m_StorageConnections.add(
            connect(pStorage, &TVipStorage::vipStateChanged, this, &TVipWidgetDataModel::onVipStateChanged));
        m_StorageConnections.add(
            connect(pStorage, &TVipStorage::vipDataRemoved, this, &TVipWidgetDataModel::onVipRemoved));
        m_StorageConnections.add(
            connect(pStorage, &TVipStorage::vipGroupDataChanged, this, &TVipWidgetDataModel::onVipGroupDataChanged));
    }
    rebuild();
}

int TVipWidgetDataModel::rowCount(const QModelIndex& Parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return Parent.isValid() ? 0 : int(m_Rows.size());
}

QVariant TVipWidgetDataModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= int(m_Rows.size()))
        return {};
    const TVipRenderInfo& Row = *m_Rows[size_t(Index.row())];
    switch (Role) {
    case VipNameRole:
        return Row.name();
    case VipStateRole:
        return int(Row.state());
    case VipHighlightedRole:
        return Row.highlighted();
    case VipIconIdRole:
        return int(Row.iconID());
    case GroupNameRole:
        return Row.groupName();
    case FirstRowRole:
        return Row.isFirstRow();
    default:
        return {};
    }
}

QHash<int, QByteArray> TVipWidgetDataModel::roleNames() const
{
    // FirstRowRole has no name here, so QML delegates cannot ask for it; C++ callers still reach
    // it through data.
    return {
        { VipNameRole, "vipName" },
        { VipStateRole, "vipState" },
        { VipHighlightedRole, "vipHighlighted" },
        { VipIconIdRole, "vipIconId" },
        { GroupNameRole, "groupName" },
    };
}

void TVipWidgetDataModel::onVipDataChangedOrAdded(zarno::creatures::TVipData /*VipData*/)
{
    // The passed record is not needed: changed groups can change the number of rows, and rebuild
    // reads everything from the storage again.
    rebuild();
}

void TVipWidgetDataModel::onVipStateChanged(
    zarno::creatures::TCharacterID CharacterID, zarno::creatures::EVipState State)
{
    // A row's signal may reach views that read the rows: walk a copy.
    const auto Rows = m_Rows;
    for (const auto& pRow : Rows) {
        // A VIP has one row per group, so the search goes on after the first match.
        if (pRow->characterID() == CharacterID)
            pRow->setState(State);
    }
}

void TVipWidgetDataModel::onVipRemoved(zarno::creatures::TCharacterID CharacterID)
{
    // Row moves on only when nothing was erased, because the next row slides into the freed place.
    // With rows A, B, B, C and B removed, index 1 is erased twice before C is looked at.
    for (size_t Row = 0; Row < m_Rows.size();) {
        if (m_Rows[Row]->characterID() != CharacterID) {
            ++Row;
            continue;
        }
        beginRemoveRows(QModelIndex(), int(Row), int(Row));
        m_Rows.erase(m_Rows.begin() + std::ptrdiff_t(Row));
        endRemoveRows();
    }
}

void TVipWidgetDataModel::onVipRenderInfoChanged(zarno::creatures::TCharacterID CharacterID)
{
    // FirstRowRole is left out because that flag is fixed when the row is made.
    static const QVector<int> ShownRoles { VipNameRole, VipStateRole, VipHighlightedRole, VipIconIdRole,
        GroupNameRole };
    // The signal names the character and not the row, so one signal reports every row of that VIP:
    // two dataChanged for a VIP in two groups.
    for (size_t Row = 0; Row < m_Rows.size(); ++Row) {
        if (m_Rows[Row]->characterID() == CharacterID) {
            const QModelIndex Changed = index(int(Row));
            Q_EMIT dataChanged(Changed, Changed, ShownRoles);
        }
    }
}

void TVipWidgetDataModel::onVipGroupDataChanged()
{
    // Rows hold copies of the group names, so a renamed group shows only after the rows are made
    // anew.
    rebuild();
}

void TVipWidgetDataModel::rebuild()
{
    // An empty list must skip this, as the last row would be -1, which is no valid range for
    // beginRemoveRows. The new rows start without a highlight, so a rebuild also ends the running
    // ones.
    if (!m_Rows.empty()) {
        beginRemoveRows(QModelIndex(), 0, int(m_Rows.size()) - 1);
        m_Rows.clear();
        endRemoveRows();
    }
    if (!m_pVipStorage)
        return;
    // Fetched before the loop, because appendRowsOfVip looks the group names up in m_Groups.
    m_Groups = m_pVipStorage->getGroupMap();
    for (const auto& VipData : m_pVipStorage->getAllVipData())
        appendRowsOfVip(VipData);
}

void TVipWidgetDataModel::appendRowsOfVip(const zarno::creatures::TVipData& VipData)
{
    const QString Ungrouped = qtTrId("vip_ungrouped_group_name");
    std::vector<std::shared_ptr<TVipRenderInfo>> NewRows;
    if (VipData.GroupIDs.empty()) {
        NewRows.push_back(makeRow(VipData, Ungrouped, true));
    } else {
        for (const uint8_t GroupID : VipData.GroupIDs) {
            const auto Group = m_Groups.find(GroupID);
            // A group the table does not know: the VIP still shows, among the ungrouped ones.
            const QString GroupName = Group == m_Groups.end() ? Ungrouped : Group->second.Name;
            // NewRows is empty only for the first group, so exactly one row per VIP is marked as
            // first. With the IDs 3 and 7, of which only 3 is known, the first row bears the name
            // of group 3 and the second the ungrouped name.
            NewRows.push_back(makeRow(VipData, GroupName, NewRows.empty()));
        }
    }
    const int First = int(m_Rows.size());
    // Both branches made at least one row, so the range is valid: two new rows after five existing
    // ones give 5 to 6.
    beginInsertRows(QModelIndex(), First, First + int(NewRows.size()) - 1);
    m_Rows.insert(m_Rows.end(), NewRows.begin(), NewRows.end());
    endInsertRows();
}

std::shared_ptr<TVipRenderInfo> TVipWidgetDataModel::makeRow(
    const zarno::creatures::TVipData& VipData, const QString& GroupName, bool FirstRow)
{
    auto pRow = std::make_shared<TVipRenderInfo>(VipData, GroupName, FirstRow);
    // The row has no QObject parent: the shared pointers own it, and this connection ends when the
    // row is destroyed.
    connect(pRow.get(), &TVipRenderInfo::vipRenderInfoChanged, this, &TVipWidgetDataModel::onVipRenderInfoChanged);
    return pRow;
}

} // namespace zarno::gamewindow
