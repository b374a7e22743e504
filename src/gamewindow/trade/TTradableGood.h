#pragma once

#include <QString>
#include <QtGlobal>

#include <tuple>

namespace zarno::gamewindow {

// One row of the NPC trade widget's goods list, for the current direction.
struct TTradableGood
{
    QString name;
    // Per piece: the buy price while buying, the sell price while selling.
    quint32 tradePrice = 0;
    // Hundredths of the weight unit per piece.
    quint32 weight = 0;
    quint16 maximumTradeAmount = 0;
    quint16 appearanceId = 0;
    quint8 liquidType = 0;
    qint32 hookDirection = 0;

    // Rows are matched by object type alone when the list is updated.
    quint16 identifier() const { return appearanceId; }

    bool operator==(const TTradableGood& Other) const
    {
        return std::tie(name, tradePrice, weight, maximumTradeAmount, appearanceId, liquidType, hookDirection)
            == std::tie(Other.name, Other.tradePrice, Other.weight, Other.maximumTradeAmount, Other.appearanceId,
                Other.liquidType, Other.hookDirection);
    }
    bool operator!=(const TTradableGood& Other) const { return !(*this == Other); }
};

} // namespace zarno::gamewindow
