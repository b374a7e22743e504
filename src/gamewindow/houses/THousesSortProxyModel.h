#pragma once

#include "gamewindow/houses/THousesModel.h"

#include <QCollator>
#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// The houses list of the houses tab: one town (or the player's own houses), one house type and a state filter,
// sorted by name, size, rent, bid or auction end. Names compare case-blind with numbers in numeric order.
class THousesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int houseIdEnumValue READ houseIdEnumValue CONSTANT)

public:
    explicit THousesSortProxyModel(QObject* pParent = nullptr);
    ~THousesSortProxyModel() override;

    THousesModel& housesModel() { return m_Model; }
    const THousesModel& housesModel() const { return m_Model; }
    int houseIdEnumValue() const { return THousesModel::HouseIdRole; }

    QString townFilter() const { return m_TownFilter; }
    int stateFilter() const { return m_StateFilter; }
    int houseTypeFilter() const { return m_HouseTypeFilter; }
    int sortOrder() const { return m_SortOrder; }
    // Each setter re-filters and re-sorts on a change and then announces it, unless told to stay quiet. They return
    // whether the value changed.
    bool setTownFilter(const QString& Town, bool Notify = true);
    bool setStateFilter(int State, bool Notify = true);
    bool setHouseTypeFilter(int HouseType, bool Notify = true);
    bool setSortOrder(int SortOrder, bool Notify = true);
    // Filters and sorts the rows again after the settings changed without notification.
    void refilter();

Q_SIGNALS:
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    bool townAccepts(const zarno::cyclopedia::THouseInformation& House) const;
    bool stateAccepts(int State) const;
    // Negative when Left's name sorts first.
    int compareNames(
        const zarno::cyclopedia::THouseInformation& Left, const zarno::cyclopedia::THouseInformation& Right) const;
    bool auctionLessThan(
        const zarno::cyclopedia::THouseInformation& Left, const zarno::cyclopedia::THouseInformation& Right) const;

    THousesModel m_Model;
    QCollator m_Collator;
    QString m_TownFilter;
    int m_StateFilter;
    int m_HouseTypeFilter;
    int m_SortOrder;
};

} // namespace zarno::gamewindow
