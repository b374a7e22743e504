/*
 * Declares a list model whose rows come from the constructor's vector, with one role per badge
 * value a delegate can read.
 */
#pragma once

#include "cyclopedia/characterinfo/TAccountBadge.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <vector>

namespace zarno::gamewindow {

// The public badges of an account: identifier, name and icon.
class TAccountBadgesModel : public ::shared::TSimpleVectorAbstractListModel<zarno::friends::TAccountBadge>
{
public:
    // Starting above Qt::UserRole keeps these numbers clear of Qt's own roles.
    enum ERole { BadgeIDRole = Qt::UserRole + 1, BadgeNameRole, BadgeIconRole };

    explicit TAccountBadgesModel(
        const std::vector<zarno::friends::TAccountBadge>& Badges, QObject* pParent = nullptr);
    ~TAccountBadgesModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::friends::TAccountBadge& Item, int Role) const override;
};

} // namespace zarno::gamewindow
