#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace zarno::appearances {
class TObjectAppearanceInstance;
}

namespace zarno::trade {

// One offer of a trader. A price of 0 means the trader does not trade the good in that direction.
struct TNPCTrade
{
    // A default offer stands for "not found": no object, the unknown name, all numbers 0.
    TNPCTrade();

    // How many pieces the player can buy now: the least of what the balance pays, what the capacity carries and
    // the per-trade limit (10,000 for stackable goods, 100 otherwise). Shopping bags cost money and weight too.
    quint16 getMaximumBuyAmount(quint64 Balance, int Capacity, bool IgnoreCapacity, bool BuyWithBackpacks) const;

    std::shared_ptr<zarno::appearances::TObjectAppearanceInstance> object;
    QString name;
    quint32 sellPrice = 0;
    quint32 buyPrice = 0;
    // Hundredths of the weight unit per piece.
    quint32 weight = 0;
};

} // namespace zarno::trade
