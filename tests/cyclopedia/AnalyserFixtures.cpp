/*
 * Builds the appearances that the price tests run on: the standard set plus a few objects with
 * known NPC offers, handed back loaded.
 */
#include "AnalyserFixtures.h"

#include "appearances/TAppearancesManager.h"
#include "assetgen/TAppearancesFileBuilder.h"

namespace analyserfixtures {

namespace {

using assetgen::TAppearancesFileBuilder;

// Hands back the builder's own object, so flags set through the reference end up in the loaded
// result. Each reference in this file is used up before the next object is added.
TAppearancesFileBuilder::TAppearance& fixtureObject(TAppearancesFileBuilder& Builder, quint32 Id, const char* pName)
{
    auto& Object = Builder.addObject(Id);
    Object.set_name(pName);
    TAppearancesFileBuilder::addFrameGroup(
        Object, zarno::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 1);
    return Object;
}

// A currency of 0 leaves the field unset, as for the gold offers; the ferryman's 203 is written
// out.
void addTrader(TAppearancesFileBuilder::TAppearance& Object, const char* pNpc, quint32 BuyPrice, quint32 SalePrice,
    quint32 Currency = 0)
{
    auto* pTrader = Object.mutable_flags()->add_npcsaledata();
    pTrader->set_name(pNpc);
    pTrader->set_location("Harrowmere");
    pTrader->set_buy_price(BuyPrice);
    pTrader->set_sale_price(SalePrice);
    if (Currency != 0) {
        pTrader->set_currency_object_type_id(Currency);
    }
}

} // namespace

std::shared_ptr<zarno::appearances::TAppearancesManager> pricedAppearances()
{
    TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
    auto& Lantern = fixtureObject(Builder, LanternObject, "brass lantern");
    addTrader(Lantern, "Odo Fenwright", 50, 60);
    addTrader(Lantern, "Mira Coldwater", 80, 90);
    // The premium coin of the standard file: another currency than gold.
    addTrader(Lantern, "Quill the Ferryman", 500, 700, 203);
    auto& Shard = fixtureObject(Builder, ShardObject, "amber shard");
    // Tests create this type as a stack with a count, for example 25 pieces.
    Shard.mutable_flags()->set_cumulative(true);
    addTrader(Shard, "Odo Fenwright", 20, 30);
    fixtureObject(Builder, UnpricedObject, "cracked jug");
    addTrader(fixtureObject(Builder, BellObject, "copper bell"), "Mira Coldwater", 100, 150);
    // Fills ids 500 to 559 with objects that share one name and have no offers.
    for (quint32 Index = 0; Index < PlainObjectCount; ++Index) {
        fixtureObject(Builder, FirstPlainObject + Index, "pebble");
    }
    return Builder.load();
}

} // namespace analyserfixtures
