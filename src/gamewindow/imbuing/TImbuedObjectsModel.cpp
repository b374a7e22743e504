/*
 * Serves the rows of the imbuement tracker and counts their remaining times down. itemData()
 * splits the role number into three ranges: the object's slot roles, the row's own two roles, and
 * a block of five roles for each of three imbuements. The helpers for those blocks and roleNames()
 * rely on the same stride, so a new imbuement field has to be added to the enum, the stride, the
 * names and the switch together. updateRemainingTimes() alters the rows in place and reports the
 * time roles alone.
 */
#include "gamewindow/imbuing/TImbuedObjectsModel.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "gamewindow/imbuing/ImbuementTimeTexts.h"
#include "gamewindow/container/AppearanceInstanceRoleData.h"

#include <algorithm>

namespace zarno::gamewindow {

namespace {

using zarno::imbuing::TImbuedObjectInformation;
using zarno::imbuing::TImbuementSlotInformation;

// Covers Qt::UserRole + 1 to + 11, the object roles named in roleNames(). It must end right before
// InventoryPositionRole at + 12, or that role would be answered as an object role.
constexpr int ImbuedObjectRolesOfTheSlotGrid = 11;

// Gives the first role of the block that Role lies in, by rounding down to the stride. With the
// name role of slot 1 at 270, role 277 gives (277 - 270) / 5 = 1 and so 275, the name role of slot
// 2.
int imbuedSlotRoleBase(int Role)
{
    return TImbuedObjectsModel::Imbuement1NameRole
        + (Role - TImbuedObjectsModel::Imbuement1NameRole) / TImbuedObjectsModel::ImbuementRoleStride
        * TImbuedObjectsModel::ImbuementRoleStride;
}

// A slot the row lacks or that holds no imbuement reads as empty: no name, no icon, no time.
TImbuementSlotInformation imbuedSlotOf(const TImbuedObjectInformation& Item, int Slot)
{
    // Slots count from 1 and the list from 0. The size is tested first, so that a missing slot is
    // never accessed.
    if (Slot <= Item.imbuements.size() && Item.imbuements[Slot - 1].isUsed) {
        return Item.imbuements[Slot - 1];
    }
    return TImbuementSlotInformation();
}

const QVector<int>& imbuedTimeRoles()
{
    // Built on the first call and kept: three time-dependent roles for each of the three slots,
    // nine in all. The name and the icon are left out, as the countdown does not alter them.
    static const QVector<int> Roles = [] {
        QVector<int> Collected;
        for (int Slot = 1; Slot <= TImbuedObjectsModel::ImbuementSlots; ++Slot) {
            for (const auto Role : { TImbuedObjectsModel::Imbuement1RemainingTimeStringRole,
                     TImbuedObjectsModel::Imbuement1RemainingTimeMsRole,
                     TImbuedObjectsModel::Imbuement1VisualizationRole }) {
                Collected.append(TImbuedObjectsModel::imbuementRole(Slot, Role));
            }
        }
        return Collected;
    }();
    return Roles;
}

} // namespace

TImbuedObjectsModel::TImbuedObjectsModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TImbuedObjectsModel::~TImbuedObjectsModel() = default;

QHash<int, QByteArray> TImbuedObjectsModel::roleNames() const
{
    static const QHash<int, QByteArray> Names = [] {
        QHash<int, QByteArray> Collected {
            { Qt::UserRole + 1, "typeID" },
            { Qt::UserRole + 2, "cumulativeCount" },
            { Qt::UserRole + 3, "typeCount" },
            { Qt::UserRole + 4, "countString" },
            { Qt::UserRole + 5, "alternativeSlotString" },
            { Qt::UserRole + 6, "liquideType" },
            { Qt::UserRole + 7, "hookDirection" },
            { Qt::UserRole + 8, "lootvalueImageSourceUnderItem" },
            { Qt::UserRole + 9, "lootvalueImageSourceOverItem" },
            { Qt::UserRole + 10, "managedContainerTooltip" },
            { Qt::UserRole + 11, "upgradeTier" },
            { InventoryPositionRole, "inventoryPosition" },
            { SlotCountRole, "slotCount" },
        };
        for (int Slot = 1; Slot <= ImbuementSlots; ++Slot) {
            const QByteArray Prefix = "imbuement" + QByteArray::number(Slot);
            // The names carry the slot number, as in "imbuement2IconID".
            Collected.insert(imbuementRole(Slot, Imbuement1NameRole), Prefix + "Name");
            Collected.insert(imbuementRole(Slot, Imbuement1IconIDRole), Prefix + "IconID");
            Collected.insert(imbuementRole(Slot, Imbuement1RemainingTimeStringRole), Prefix + "RemainingTimeString");
            Collected.insert(imbuementRole(Slot, Imbuement1RemainingTimeMsRole), Prefix + "RemainingTimeMs");
            Collected.insert(imbuementRole(Slot, Imbuement1VisualizationRole), Prefix + "Visualization");
        }
        return Collected;
    }();
    return Names;
}

QVariant TImbuedObjectsModel::itemData(const TImbuedObjectInformation& Item, int Role) const
{
    const int ObjectRole = Role - (Qt::UserRole + 1);
    if (ObjectRole >= 0 && ObjectRole < ImbuedObjectRolesOfTheSlotGrid) {
        // The slot-grid roles of the object, without options, counts or prices.
        return appearanceInstanceRoleData(appearanceInstanceListModelRoleOf(Role),
            std::dynamic_pointer_cast<zarno::appearances::TObjectAppearanceInstance>(Item.object), nullptr, false,
            nullptr, nullptr);
    }
    if (Role == InventoryPositionRole) {
        return static_cast<int>(Item.inventoryPosition);
    }
    if (Role == SlotCountRole) {
        // Counts the slots of the object whether they are used or not; the filter proxy takes its
        // loop bound from it.
        return static_cast<uint>(Item.imbuements.size());
    }
    const int LastRole = imbuementRole(ImbuementSlots, Imbuement1VisualizationRole);
    // Has to come before the slot arithmetic, which holds only from the first name role to the
    // last visualization role. Other roles, the display role among them, get an invalid value.
    if (Role < Imbuement1NameRole || Role > LastRole) {
        return QVariant();
    }
    const int Slot = (Role - Imbuement1NameRole) / ImbuementRoleStride + 1;
    const TImbuementSlotInformation Imbuement = imbuedSlotOf(Item, Slot);
    const auto Remaining = static_cast<qint64>(Imbuement.remainingTimeMs);
    // Moves the role back into the block of slot 1, so that one set of cases serves all slots: 277
    // - 275 + 270 = 272, the remaining time text.
    switch (Role - imbuedSlotRoleBase(Role) + Imbuement1NameRole) {
    case Imbuement1NameRole:
        return Imbuement.name;
    case Imbuement1IconIDRole:
        return static_cast<uint>(Imbuement.iconId);
    case Imbuement1RemainingTimeStringRole:
        return formatRemainingTimeText(Remaining);
    case Imbuement1RemainingTimeMsRole:
        return static_cast<qulonglong>(Imbuement.remainingTimeMs);
    case Imbuement1VisualizationRole:
        return QVariant::fromValue(visualizationOfRemainingTime(Remaining));
    default:
        return QVariant();
    }
}

void TImbuedObjectsModel::updateRemainingTimes(::shared::TMilliseconds Now)
{
    const ::shared::TMilliseconds Elapsed = Now - m_LastUpdateTime;
    // Returns without moving m_LastUpdateTime, so that fractions of a second are not lost but add
    // up. With the last step at 10'000, a call at 10'900 does nothing and one at 11'200 takes off
    // the full 1'200 ms.
    if (Elapsed / 1000 < 1) {
        return;
    }
    m_LastUpdateTime = Now;
    auto& Rows = mutableItems();
    for (std::size_t Row = 0; Row < Rows.size(); ++Row) {
        bool Changed = false;
        for (auto& Imbuement : Rows[Row].imbuements) {
            // Paused, empty and run-out imbuements stay as they are, and a row that has nothing
            // else is not reported.
            if (!Imbuement.isUsed || !Imbuement.running || Imbuement.remainingTimeMs == 0) {
                continue;
            }
            // The time is unsigned and would wrap round below zero, so it stops at 0: 800 ms left
            // with 1'200 elapsed gives 0.
            Imbuement.remainingTimeMs = Imbuement.remainingTimeMs > static_cast<quint64>(Elapsed)
                ? Imbuement.remainingTimeMs - static_cast<quint64>(Elapsed)
                : 0;
            Changed = true;
        }
        if (Changed) {
            const QModelIndex Index = index(static_cast<int>(Row));
            // The rows were altered directly, so views and the proxy learn of it only through this
            // signal.
            Q_EMIT dataChanged(Index, Index, imbuedTimeRoles());
        }
    }
}

} // namespace zarno::gamewindow
