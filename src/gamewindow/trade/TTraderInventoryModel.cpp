/*
 * Maps the fields of a goods row to the roles that QML delegates read by name. Most roles hand out
 * a stored field, while tradability and the combined price text are computed on each request, so
 * they cannot drift from the row.
 */
#include "gamewindow/trade/TTraderInventoryModel.h"

namespace zarno::gamewindow {

TTraderInventoryModel::TTraderInventoryModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

TTraderInventoryModel::~TTraderInventoryModel() = default;

QHash<int, QByteArray> TTraderInventoryModel::roleNames() const
{
    // A delegate finds a role only by the name given here, so a new role needs an entry here and a
    // case in itemData.
    return {
        { AppearanceIdRole, "appearanceID" },
        { LiquidTypeRole, "liquidType" },
        { HookDirectionRole, "hookDirection" },
        { CanBeTradedRole, "canBeTraded" },
        { MaximumTradeAmountRole, "maximumTradeAmount" },
        { NameRole, "name" },
        { PriceAndWeightRole, "priceAndWeight" },
        { TradePriceRole, "tradePrice" },
        { WeightRole, "weight" },
    };
}

QVariant TTraderInventoryModel::itemData(const TTradableGood& Good, int Role) const
{
    switch (Role) {
    case AppearanceIdRole:
        return Good.appearanceId;
    case LiquidTypeRole:
        return Good.liquidType;
    case HookDirectionRole:
        return Good.hookDirection;
    case CanBeTradedRole:
        // Derived from the amount: 0 gives false, 1 or more gives true.
        return Good.maximumTradeAmount != 0;
    case MaximumTradeAmountRole:
        return Good.maximumTradeAmount;
    case NameRole:
        return Good.name;
    case PriceAndWeightRole:
        return priceAndWeightText(Good);
    case TradePriceRole:
        return Good.tradePrice;
    case WeightRole:
        return Good.weight;
    default:
        // An unknown role gets an invalid variant, the usual model answer for no data.
        return QVariant();
    }
}

QString TTraderInventoryModel::priceAndWeightText(const TTradableGood& Good)
{
    // A weightless good gets the text without a weight, not one that says 0.00.
    if (Good.weight == 0) {
        return qtTrId("npc_trade_item_price").arg(Good.tradePrice);
    }
    // Dividing as double keeps the fraction: a weight of 1250 becomes 12.50, where integer
    // division would give 12.
    return qtTrId("npc_trade_item_price_and_weight")
        .arg(Good.tradePrice)
        .arg(static_cast<double>(Good.weight) / 100.0, 0, 'f', 2);
}

} // namespace zarno::gamewindow
