#include "appearances/TAppearanceType.h"

#include <algorithm>

namespace zarno::appearances {

namespace {

// No currency means gold, which compares like the object type id 0.
std::variant<quint16, QString> currencyKey(const TNpcTradeData& Entry)
{
    return Entry.currency.value_or(std::variant<quint16, QString>(quint16(0)));
}

} // namespace

void TAppearanceType::addNpcTradeData(const TNpcTradeData& Entry)
{
    if (!npcTradeData) {
        npcTradeData = std::make_shared<std::vector<TNpcTradeData>>();
    }
    const auto Existing = std::find_if(npcTradeData->begin(), npcTradeData->end(), [&Entry](const TNpcTradeData& Old) {
        return Old.npcName == Entry.npcName && currencyKey(Old) == currencyKey(Entry);
    });
    if (Existing == npcTradeData->end()) {
        npcTradeData->push_back(Entry);
        return;
    }
    for (const QString& Location : Entry.locations) {
        if (std::find(Existing->locations.begin(), Existing->locations.end(), Location) == Existing->locations.end()) {
            Existing->locations.push_back(Location);
            std::sort(Existing->locations.begin(), Existing->locations.end());
        }
    }
    Existing->buyPrice = std::max(Existing->buyPrice, Entry.buyPrice);
    if (Existing->salePrice == 0) {
        Existing->salePrice = Entry.salePrice;
    } else if (Entry.salePrice != 0) {
        Existing->salePrice = std::min(Existing->salePrice, Entry.salePrice);
    }
}

} // namespace zarno::appearances
