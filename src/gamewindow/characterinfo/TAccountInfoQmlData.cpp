#include "gamewindow/characterinfo/TAccountInfoQmlData.h"

#include "gamewindow/social/TAccountBadgesModel.h"

namespace zarno::gamewindow {

TAccountInfoQmlData::TAccountInfoQmlData(zarno::cyclopedia::TAccountInfosStorage AccountInfos)
    : m_CanShowAccountInfos(AccountInfos.canShowAccountInfos)
    , m_IsOnline(AccountInfos.isOnline)
    , m_IsPremium(AccountInfos.isPremium)
    , m_LoyaltyTitle(std::move(AccountInfos.loyaltyTitle))
    , m_Badges(std::move(AccountInfos.badges))
    , m_pBadgesModel(new TAccountBadgesModel(std::vector<zarno::friends::TAccountBadge>()))
{
    m_pBadgesModel->setItems(m_Badges);
}

TAccountInfoQmlData::~TAccountInfoQmlData()
{
    delete m_pBadgesModel;
}

QString TAccountInfoQmlData::loyaltyTitleText() const
{
    return m_LoyaltyTitle.isEmpty() ? qtTrId("charinfo_no_loyaltytitle") : m_LoyaltyTitle;
}

QObject* TAccountInfoQmlData::accountBadges() const
{
    return m_pBadgesModel;
}

} // namespace zarno::gamewindow
