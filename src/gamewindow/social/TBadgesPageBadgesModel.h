#pragma once

#include "cyclopedia/characterinfo/TAccountBadge.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow::friendsbadges {

// Every badge of the own account for the badges page, in the storage's order; not the account search's model of
// the same name, whose roles differ.
class TAccountBadgesModel : public ::shared::TSimpleVectorAbstractListModel<zarno::friends::TAccountBadge>
{
public:
    enum ERole {
        BadgeIDRole = Qt::UserRole + 1,
        BadgeNameRole,
        BadgeDescriptionRole,
        BadgeIconRole,
        IsBadgeVisibleRole,
        IsBadgeUnlockedRole,
    };

    explicit TAccountBadgesModel(QObject* pParent = nullptr);
    ~TAccountBadgesModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::friends::TAccountBadge& Item, int Role) const override;
};

} // namespace zarno::gamewindow::friendsbadges
