/*
 * Serves a fixed list of account badges to a view. The constructor loads the rows, roleNames gives
 * the names a delegate binds to, and itemData answers one role of one badge.
 */
#include "gamewindow/social/TAccountBadgesModel.h"

#include "shared/net/ImageUrls.h"

namespace zarno::gamewindow {

TAccountBadgesModel::TAccountBadgesModel(const std::vector<zarno::friends::TAccountBadge>& Badges, QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    setItems(Badges);
}

TAccountBadgesModel::~TAccountBadgesModel() = default;

QHash<int, QByteArray> TAccountBadgesModel::roleNames() const
{
    // Extends the base class's role names, so those stay usable beside the three added here.
    auto Names = TSimpleVectorAbstractListModel::roleNames();
    Names.insert({ { BadgeIDRole, "badgeID" }, { BadgeNameRole, "badgeName" }, { BadgeIconRole, "badgeIcon" } });
    return Names;
}

QVariant TAccountBadgesModel::itemData(const zarno::friends::TAccountBadge& Item, int Role) const
{
    switch (Role) {
    case BadgeIDRole:
        return static_cast<uint>(Item.badgeID);
    case BadgeNameRole:
        return Item.badgeName;
    case BadgeIconRole:
        // The icon is an address derived from the badge's ID.
        return zarno::shared::friendBadgeIconUrl(static_cast<int>(Item.badgeID));
    default:
        return QVariant();
    }
}

} // namespace zarno::gamewindow
