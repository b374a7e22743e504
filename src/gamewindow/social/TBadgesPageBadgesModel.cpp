/*
 * Maps badge entries to named roles for a view, including whether a badge is visible and unlocked.
 * It starts without rows; they are set later through the inherited list functions.
 */
#include "gamewindow/social/TBadgesPageBadgesModel.h"

#include "shared/net/ImageUrls.h"

namespace zarno::gamewindow::friendsbadges {

TAccountBadgesModel::TAccountBadgesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TAccountBadgesModel::~TAccountBadgesModel() = default;

QHash<int, QByteArray> TAccountBadgesModel::roleNames() const
{
    // This map replaces the base class's names instead of extending them.
    return { { BadgeIDRole, "badgeID" }, { BadgeNameRole, "badgeName" }, { BadgeDescriptionRole, "badgeDescription" },
        { BadgeIconRole, "badgeIcon" }, { IsBadgeVisibleRole, "isBadgeVisible" },
        { IsBadgeUnlockedRole, "isBadgeUnlocked" } };
}

QVariant TAccountBadgesModel::itemData(const zarno::friends::TAccountBadge& Item, int Role) const
{
    switch (Role) {
    case BadgeIDRole:
        return static_cast<uint>(Item.badgeID);
    case BadgeNameRole:
        return Item.badgeName;
    case BadgeDescriptionRole:
        return Item.badgeDescription;
    case BadgeIconRole:
        return zarno::shared::friendBadgeIconUrl(static_cast<int>(Item.badgeID));
    // TAccountBadgesSortProxyModel reads this role and the next one to decide which rows pass its
    // filter, so both must convert to bool.
    case IsBadgeVisibleRole:
        return Item.isBadgeVisible;
    case IsBadgeUnlockedRole:
        return Item.isBadgeUnlocked;
    default:
        return QVariant();
    }
}

} // namespace zarno::gamewindow::friendsbadges
