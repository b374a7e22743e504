/*
 * Makes a small set of item types and a session around them for tests of the items and map tabs.
 * Two helpers describe an object and a trader's offer on it, and the finished set is loaded into
 * an appearances manager. The session's price and tracking stores are made over that manager, and
 * its configuration manager over those stores. The appearances, factory and handler inherited from
 * the base session are separate objects and do not use this item set.
 */
#include "TItemsAndMapTestSession.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "creatures/TCreature.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "player/TPlayerData.h"
#include "worldmap/overlays/TAmbientLightStorage.h"

namespace cyclopediatabstest {

namespace {

using assetgen::TAppearancesFileBuilder;

// Adds an object type whose cyclopedia and trade entries both point back to its own ID. The
// returned reference leads into the builder's data, so it must not be used after the builder is
// gone.
TAppearancesFileBuilder::TAppearance& itemInfoObject(
    TAppearancesFileBuilder& Builder, quint32 Id, const char* pName, int Category)
{
    auto& Object = Builder.addObject(Id);
    Object.set_name(pName);
    TAppearancesFileBuilder::addFrameGroup(
        Object, zarno::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 1);
    Object.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(Id);
    // A market entry counts only when the type trades as itself.
    Object.mutable_flags()->mutable_market()->set_category(static_cast<zarno::protobuf::shared::ITEM_CATEGORY>(Category));
    Object.mutable_flags()->mutable_market()->set_trade_as_object_id(Id);
    return Object;
}

// Appends an entry without looking for an earlier one with the same name, so two calls for one
// trader leave two entries; joining them is left to whoever reads the data.
void itemInfoTrader(TAppearancesFileBuilder::TAppearance& Object, const char* pNpc, const char* pLocation,
    quint32 BuyPrice, quint32 SalePrice)
{
    auto* pTrader = Object.mutable_flags()->add_npcsaledata();
    pTrader->set_name(pNpc);
    pTrader->set_location(pLocation);
    pTrader->set_buy_price(BuyPrice);
    pTrader->set_sale_price(SalePrice);
}

} // namespace

std::shared_ptr<zarno::appearances::TAppearancesManager> itemInfoAppearances()
{
    TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
    // The sword gets six entries: two with a buy price, 100 and 250, and four with a sale price,
    // 400 twice and 900 twice. The price not offered is 0.
    auto& Sword = itemInfoObject(Builder, 3000, "ember sword", 20);
    Sword.mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(2);
    itemInfoTrader(Sword, "Odo Fenwright", "Harrowmere", 100, 0);
    itemInfoTrader(Sword, "Mira Coldwater", "Saltmarsh", 250, 0);
    itemInfoTrader(Sword, "Brannock", "Harrowmere", 0, 400);
    // Same place and price as the entry before, so only the name tells the two apart.
    itemInfoTrader(Sword, "Alys Thorn", "Harrowmere", 0, 400);
    // The same trader in two places is one entry with both.
    itemInfoTrader(Sword, "Quill", "Harrowmere", 0, 900);
    itemInfoTrader(Sword, "Quill", "Saltmarsh", 0, 900);
    itemInfoObject(Builder, 3001, "oak shield", 13);
    // The upper bound is excluded, which gives IDs 3010 to 3017: eight types with the same name
    // and category that differ only by ID.
    for (quint32 Pebble = 3010; Pebble < 3018; ++Pebble) {
        itemInfoObject(Builder, Pebble, "river pebble", 9);
    }
    return Builder.load();
}

// pTracking needs pClock, which the header declares first with its own initialiser, and pLootList
// is ready because the base class is built before any member. The tracking store gets a new
// factory, as the inherited pFactory works on the base session's appearances.
TItemsAndMapTestSession::TItemsAndMapTestSession()
    : pItemAppearances(itemInfoAppearances())
    , pPrices(std::make_shared<zarno::cyclopedia::TItemPriceStorage>(pItemAppearances, nullptr))
    , pTracking(std::make_shared<zarno::cyclopedia::TItemTrackingStorage>(
          std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(pItemAppearances), nullptr, nullptr, nullptr,
          nullptr, pPrices, pClock))
    , pMapConfiguration(std::make_shared<zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>())
    , pFullCharacter(std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr, pPrices, pTracking,
          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pLootList, nullptr, nullptr, nullptr, pMapConfiguration,
          nullptr, nullptr))
    , pMap(std::make_shared<zarno::cyclopedia::TCyclopediaMapStorage>())
    , pPlayer(std::make_shared<zarno::creatures::TCreature>(77))
    , pLight(std::make_shared<zarno::worldmap::TAmbientLightStorage>(0))
    , pPartyHunt(std::make_shared<zarno::cyclopedia::TPartyHuntStorage>())
{
    // getPlayerCreature() hands out a weak pointer, so it is pPlayer that keeps the creature and
    // this position alive.
    pPlayer->setPosition(zarno::worldmap::TWorldMapCoordinate(32000, 31000, 7));
    // This is the base session's object, so the level shows through the inherited getPlayerData().
    pPlayerData->setLevel(200);
    // Character 0: nothing is read from disk, the configuration counts as loaded.
    pFullCharacter->loadConfigurationForCharacter(0);
}

TItemsAndMapTestSession::~TItemsAndMapTestSession() = default;

} // namespace cyclopediatabstest
