#pragma once

#include <QSortFilterProxyModel>

#include <memory>
#include <set>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace zarno::appearances

namespace zarno::config {
class TClientOptions;
}

namespace zarno::container {
class TObjectCountStorage;
}

namespace zarno::cyclopedia {
class TItemPriceStorage;
}

namespace zarno::gamewindow {

class TAppearanceInstanceListModel;

// The objects of one grid of the exaltation forge: higher tiers first, then higher upgrade classifications, then
// lower type ids; the excluded types are hidden. Every change of the objects sorts again.
class TUpgradeableObjectModel : public QSortFilterProxyModel
{
    Q_OBJECT
    // How many objects the grid shows, for views that only need to know how many there are.
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit TUpgradeableObjectModel(std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TUpgradeableObjectModel() override;

    // The prices and counts the rows show, and the factory that knows the types' classifications.
    void setStorages(std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<zarno::container::TObjectCountStorage> pObjectCountStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    void releaseStorages();
    void setAppearanceInstances(
        const std::vector<std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>>& Instances);
    // Re-runs the filter.
    void setExcludedTypeIds(const std::set<quint16>& TypeIds);
    const std::set<quint16>& excludedTypeIds() const { return m_ExcludedTypeIds; }
    int count() const { return rowCount(); }

Q_SIGNALS:
    void countChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    int classificationOfRow(const QModelIndex& Index) const;

    std::unique_ptr<TAppearanceInstanceListModel> m_pObjects;
    std::set<quint16> m_ExcludedTypeIds;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
};

} // namespace zarno::gamewindow
