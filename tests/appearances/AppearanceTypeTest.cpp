/*
 * Checks how an appearance type gathers NPC trade entries. Each added entry is either merged into
 * the one with the same NPC and currency or appended as a new one, so the list keeps the order in
 * which those pairs first appeared.
 */
#include "appearances/TAppearanceType.h"

#include <gtest/gtest.h>

namespace {

using zarno::appearances::TAppearanceType;
using zarno::appearances::TNpcTradeData;

TNpcTradeData entry(const char* Name, std::vector<QString> Locations, quint32 Sale, quint32 Buy,
    std::optional<std::variant<quint16, QString>> Currency = std::nullopt)
{
    TNpcTradeData Entry;
    Entry.npcName = Name;
    Entry.locations = std::move(Locations);
    Entry.salePrice = Sale;
    Entry.buyPrice = Buy;
    Entry.currency = std::move(Currency);
    return Entry;
}

TEST(AppearanceType, NpcTradeEntriesOfOneNpcAndCurrencyMerge)
{
    TAppearanceType Type;
    EXPECT_FALSE(Type.npcTradeData);
    Type.addNpcTradeData(entry("Orvin", { "Wrenholm" }, 0, 20));
    Type.addNpcTradeData(entry("Orvin", { "Brinecross", "Wrenholm" }, 50, 15));
    // Gold and object type 0 are the same currency; another currency or NPC is an entry of its own.
    Type.addNpcTradeData(entry("Orvin", { "Brinecross" }, 40, 25, std::variant<quint16, QString>(quint16(0))));
    Type.addNpcTradeData(entry("Orvin", {}, 5, 0, std::variant<quint16, QString>(QString("Old Coin"))));
    Type.addNpcTradeData(entry("Tamsa", { "Brinecross" }, 0, 0));
    Type.addNpcTradeData(entry("Orvin", {}, 0, 1));

    ASSERT_TRUE(Type.npcTradeData);
    // Six additions leave three entries: the four of Orvin in gold merge, while his "Old Coin"
    // entry and the one of Tamsa stand alone.
    ASSERT_EQ(Type.npcTradeData->size(), 3u);
    const TNpcTradeData& Gold = Type.npcTradeData->at(0);
    EXPECT_EQ(Gold.locations, (std::vector<QString> { "Brinecross", "Wrenholm" }));
    // Buy prices of 20, 15, 25 and 1 leave 25. Sale prices of 0, 50, 40 and 0 leave 40, because a
    // 0 means no price and must not win as the smallest.
    EXPECT_EQ(Gold.buyPrice, 25u) << "the larger buy price";
    EXPECT_EQ(Gold.salePrice, 40u) << "the first non-zero sale price, then the smaller one; 0 keeps it";
    EXPECT_EQ(Type.npcTradeData->at(1).salePrice, 5u);
    EXPECT_EQ(Type.npcTradeData->at(2).npcName, "Tamsa");

    // Copies share the list.
    const TAppearanceType Copy = Type;
    EXPECT_EQ(Copy.npcTradeData, Type.npcTradeData);
}

} // namespace
