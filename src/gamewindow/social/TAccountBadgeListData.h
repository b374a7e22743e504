#pragma once

#include "cyclopedia/characterinfo/TAccountBadge.h"

#include <QObject>

#include <vector>

namespace zarno::gamewindow {

class TAccountBadgesModel;

// Holds the badges of one search result; every result gets a new holder, so the view binds to a fresh model.
class TAccountBadgeListData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* accountBadgesModel READ accountBadgesModel CONSTANT)

public:
    explicit TAccountBadgeListData(const std::vector<zarno::friends::TAccountBadge>& Badges, QObject* pParent = nullptr);
    ~TAccountBadgeListData() override;

    QObject* accountBadgesModel() const;
    TAccountBadgesModel& model() const { return *m_pModel; }

private:
    TAccountBadgesModel* m_pModel = nullptr;
};

} // namespace zarno::gamewindow
