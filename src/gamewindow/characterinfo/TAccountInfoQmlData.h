#pragma once

#include "cyclopedia/characterinfo/TAccountInfosStorage.h"

#include <QObject>

namespace zarno::gamewindow {

class TAccountBadgesModel;

// The account side of the shown character on the general statistics page, with its badges as a list.
class TAccountInfoQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canShowAccountInfos READ canShowAccountInfos CONSTANT FINAL)
    Q_PROPERTY(bool isOnline READ isOnline CONSTANT FINAL)
    Q_PROPERTY(bool isPremium READ isPremium CONSTANT FINAL)
    Q_PROPERTY(QString loyaltyTitle READ loyaltyTitle CONSTANT FINAL)
    Q_PROPERTY(QString loyaltyTitleText READ loyaltyTitleText CONSTANT FINAL)
    Q_PROPERTY(QObject* accountBadges READ accountBadges CONSTANT FINAL)

public:
    explicit TAccountInfoQmlData(zarno::cyclopedia::TAccountInfosStorage AccountInfos);
    ~TAccountInfoQmlData() override;

    bool canShowAccountInfos() const { return m_CanShowAccountInfos; }
    bool isOnline() const { return m_IsOnline; }
    bool isPremium() const { return m_IsPremium; }
    QString loyaltyTitle() const { return m_LoyaltyTitle; }
    // The title as shown: an account without one says so.
    QString loyaltyTitleText() const;
    QObject* accountBadges() const;

private:
    bool m_CanShowAccountInfos = false;
    bool m_IsOnline = false;
    bool m_IsPremium = false;
    QString m_LoyaltyTitle;
    std::vector<zarno::friends::TAccountBadge> m_Badges;
    TAccountBadgesModel* m_pBadgesModel = nullptr;
};

} // namespace zarno::gamewindow
