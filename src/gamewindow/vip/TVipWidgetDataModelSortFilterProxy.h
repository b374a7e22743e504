#pragma once

#include "gamewindow/vip/EVipSortCriterion.h"

#include <QSortFilterProxyModel>

#include <vector>

namespace zarno::gamewindow {

// The VIP list as shown: offline VIPs hidden on request, each VIP once or once per group, sorted by group (named
// groups alphabetically, the ungrouped ones last) and then by the chosen keys, the latest choice first.
class TVipWidgetDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showGroups READ showGroups NOTIFY showGroupsChanged)

public:
    explicit TVipWidgetDataModelSortFilterProxy(QObject* pParent = nullptr);
    ~TVipWidgetDataModelSortFilterProxy() override;

    bool hideOfflineVips() const { return m_HideOfflineVips; }
    bool showGroups() const { return m_ShowGroups; }
    const std::vector<EVipSortCriterion>& vipSortOrder() const { return m_VipSortOrder; }
    // The owner sets these, then invalidates and tells whom it has to.
    void setHideOfflineVips(bool HideOfflineVips) { m_HideOfflineVips = HideOfflineVips; }
    void setShowGroups(bool ShowGroups) { m_ShowGroups = ShowGroups; }
    void setVipSortOrder(std::vector<EVipSortCriterion> SortOrder) { m_VipSortOrder = std::move(SortOrder); }

    // Moves the criterion to the front of the sort keys (adding it when missing); the others keep their order.
    void selectSortCriterion(EVipSortCriterion Criterion);

Q_SIGNALS:
    void sortOrderChanged();
    void showGroupsChanged();
    void configChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    bool m_HideOfflineVips = false;
    bool m_ShowGroups = false;
    std::vector<EVipSortCriterion> m_VipSortOrder;
};

} // namespace zarno::gamewindow
