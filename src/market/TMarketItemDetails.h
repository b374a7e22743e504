#pragma once

#include "market/TMarketItemKey.h"
#include "market/TMarketTransactionStatistics.h"

#include <QMetaType>
#include <QString>

#include <array>

namespace zarno::market {

// The property texts and the price statistics of the browsed item.
struct TMarketItemDetails
{
    // Armor, attack, capacity, defence, description, expires after, protection, minimum level, minimum magic level,
    // vocations, spell, skill boost, charges, weapon type, weight, augments, imbuement slots, magic shield capacity,
    // cleave, damage reflection, maximum range bonus, classification, tier.
    static constexpr int DetailTextCount = 23;

    TMarketItemKey item;
    std::array<QString, DetailTextCount> detailTexts;
    TMarketTransactionStatistics buyStatistics;
    TMarketTransactionStatistics sellStatistics;
};

} // namespace zarno::market

Q_DECLARE_METATYPE(zarno::market::TMarketItemDetails)
