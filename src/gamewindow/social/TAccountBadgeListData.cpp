/*
 * Wraps one badge list in a model filled at construction; the holder is the model's QObject
 * parent, so both are destroyed together.
 */
#include "gamewindow/social/TAccountBadgeListData.h"

#include "gamewindow/social/TAccountBadgesModel.h"

namespace zarno::gamewindow {

TAccountBadgeListData::TAccountBadgeListData(const std::vector<zarno::friends::TAccountBadge>& Badges, QObject* pParent)
    : QObject(pParent)
    , m_pModel(new TAccountBadgesModel(Badges, this))
{
}

TAccountBadgeListData::~TAccountBadgeListData() = default;

QObject* TAccountBadgeListData::accountBadgesModel() const
{
    return m_pModel;
}

} // namespace zarno::gamewindow
