#pragma once

#include "gamewindow/trade/TTradableGood.h"
#include "shared/models/TPartialUpdateVectorAbstractListModel.h"
#include "shared/models/TPartialUpdateVectorAbstractListModelIdentifier.h"

namespace zarno::gamewindow {

// The goods of the NPC trade widget, one row per good of the current direction; a new list updates only the rows
// that changed.
class TTraderInventoryModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<TTradableGood,
          ::shared::TPartialUpdateVectorAbstractListModelIdentifierLess<TTradableGood>,
          ::shared::TPartialUpdateVectorAbstractListModelIdentifierEqual<TTradableGood>>
{
public:
    enum ERole {
        AppearanceIdRole = Qt::UserRole + 1,
        LiquidTypeRole,
        HookDirectionRole,
        CanBeTradedRole,
        MaximumTradeAmountRole,
        NameRole,
        PriceAndWeightRole,
        TradePriceRole,
        WeightRole,
    };

    explicit TTraderInventoryModel(QObject* pParent = nullptr);
    ~TTraderInventoryModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TTradableGood& Good, int Role) const override;

    // "price" or "price, weight" with the weight in units and two decimals.
    static QString priceAndWeightText(const TTradableGood& Good);
};

} // namespace zarno::gamewindow
