#pragma once

#include "gamewindow/container/TAppearanceTypeFilterOptions.h"
#include "gamewindow/container/TAppearanceTypeListModel.h"

#include <QCollator>
#include <QSortFilterProxyModel>

#include <memory>
#include <vector>

namespace zarno::game {
class TPlayerData;
}

namespace zarno::gamewindow {

// A filterable, name-sorted list of object types over its own TAppearanceTypeListModel: by name fragment, market
// category (29 stands for every weapon category, 255 for all), a displayed type id and the filter options (level,
// vocation, hands, classification, tier, trader, owned only). Without a filter it shows nothing unless told to
// accept all; without player data it shows nothing at all.
class TAppearanceTypeListModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    static constexpr int NoCategory = -1;
    static constexpr int AllCategories = 255;
    static constexpr int AllWeaponsCategory = 29;

    TAppearanceTypeListModelSortFilterProxy(bool AbbreviatedCountText, bool HighlightTrackedItems,
        bool CountByOwnTypeId, std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TAppearanceTypeListModelSortFilterProxy() override;

    void setAppearanceTypes(const std::vector<zarno::appearances::TAppearanceType>& Types);
    void connectToStorages(std::shared_ptr<zarno::game::TPlayerData> pPlayerData,
        std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
        std::shared_ptr<zarno::container::TObjectCountStorage> pObjectCountStorage);
    void disconnectFromStorages();

    // Back to no category, no name, default options and no displayed type; the accept-all and locker flags stay.
    void resetFilter();
    void setFilter(const QString& Name, const TAppearanceTypeFilterOptions& Options, bool ShowLockerOnly);
    void setCategoryFilter(int Category, const TAppearanceTypeFilterOptions& Options, bool ShowLockerOnly);
    void setDisplayTypeFilter(quint16 DisplayTypeId);
    void setAcceptAllWithoutFilter(bool AcceptAll) { m_AcceptAllWithoutFilter = AcceptAll; }
    bool showLockerOnly() const { return m_ShowLockerOnly; }
    // Sets the flag and tells of it, as a stored option restores it.
    void setShowLockerOnly(bool ShowLockerOnly);
    // Whether a type of the category (over all rows, filtered or not) has an upgrade classification.
    bool hasEntryInCategory(int Category) const;
    int displayTypeIDAt(int ProxyRow) const;
    TAppearanceTypeListModel& model() { return m_Model; }
    const TAppearanceTypeListModel& model() const { return m_Model; }

    int category() const { return m_Category; }
    const QString& nameFilter() const { return m_NameFilter; }
    const TAppearanceTypeFilterOptions& filterOptions() const { return m_FilterOptions; }
    // 0 while the list is not narrowed to one type.
    quint16 displayTypeFilter() const { return m_DisplayTypeFilter; }

Q_SIGNALS:
    void showLockerOnlyChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    bool acceptsByOptions(const zarno::appearances::TUpgradeableAppearanceType& Entry) const;

    TAppearanceTypeListModel m_Model;
    QCollator m_Collator;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    int m_Category = NoCategory;
    QString m_NameFilter;
    quint16 m_DisplayTypeFilter = 0;
    TAppearanceTypeFilterOptions m_FilterOptions;
    bool m_AcceptAllWithoutFilter = false;
    bool m_ShowLockerOnly = false;
};

// Whether an entry of market category EntryCategory belongs to the filter category (29 and the weapon categories
// 16 to 21 stand for each other; 255 and -1 restrict nothing).
bool appearanceTypeCategoryMatches(int FilterCategory, int EntryCategory);

} // namespace zarno::gamewindow
