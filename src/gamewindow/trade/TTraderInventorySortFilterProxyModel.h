#pragma once

#include "gamewindow/trade/TTraderInventoryModel.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace zarno::config {
class TSidebarOptions;
}

namespace zarno::trade {
class TNPCTradeStorage;
}

namespace zarno::gamewindow {

// The goods list as the NPC trade widget shows it: filtered by a typed name and sorted by the field the player
// chose for the current direction (name, price, weight or, when selling, the amount owned).
class TTraderInventorySortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    // Role numbers, so that the view can look rows up.
    Q_PROPERTY(int appearanceIDEnumValue READ appearanceIDEnumValue CONSTANT)
    Q_PROPERTY(int liquidTypeEnumValue READ liquidTypeEnumValue CONSTANT)

public:
    explicit TTraderInventorySortFilterProxyModel(QObject* pParent = nullptr);
    ~TTraderInventorySortFilterProxyModel() override;

    TTraderInventoryModel& traderInventoryModel() { return m_Model; }
    const TTraderInventoryModel& traderInventoryModel() const { return m_Model; }
    int appearanceIDEnumValue() const { return TTraderInventoryModel::AppearanceIdRole; }
    int liquidTypeEnumValue() const { return TTraderInventoryModel::LiquidTypeRole; }

    void setSidebarOptions(std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions);
    void setNPCTradeStorage(std::shared_ptr<zarno::trade::TNPCTradeStorage> pNPCTradeStorage);
    // Both re-filter or re-sort and tell the view only when the value changed.
    void setNameFilter(const QString& NameFilter);
    void setTradeDirection(int TradeDirection);
    const QString& nameFilter() const { return m_NameFilter; }

    // The sort field of the current direction: 0 name, 1 price, 2 weight, 3 amount.
    int sortField() const;

Q_SIGNALS:
    void filterOrSortingChanged();

public Q_SLOTS:
    void onNPCTradeOptionsChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TTraderInventoryModel m_Model;
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<zarno::trade::TNPCTradeStorage> m_pNPCTradeStorage;
    int m_TradeDirection = 0;
    QString m_NameFilter;
};

} // namespace zarno::gamewindow
