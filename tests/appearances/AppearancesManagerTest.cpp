/*
 * Builds appearance files in memory, loads them into a TAppearancesManager and checks what the
 * manager then answers: lookups by kind and id, the indexes made from flags, the mapping from
 * types to spritesheets, and the NPC name lists. Tests of bad input go through messageOfLoad,
 * which turns a failed load into text to compare. The others call load() on the builder and query
 * the manager it returns, whose types already show the effect of postprocessing. Two things reach
 * beyond a single manager: the special meaning ids and the NPC list that is filled once per run.
 */
#include "assetgen/TAppearancesFileBuilder.h"

#include "appearances/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/TUseableAppearances.h"
#include "protocol/types/TSpecialAppearancesForProtocolParsing.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace zarno::appearances;
using assetgen::TAppearancesFileBuilder;
namespace file = zarno::protobuf::appearances;

// Loads into a new manager on each call, so one case can't affect the next. An empty result means
// that loadAppearances did not throw. Postprocessing is not called here, so the messages come from
// the load itself.
std::string messageOfLoad(const TAppearancesFileBuilder& Builder)
{
    TAppearancesManager Manager;
    try {
        Manager.loadAppearances(Builder.bytes(), TAppearancesFileBuilder::spritesheets());
    } catch (const std::exception& Error) {
        return Error.what();
    }
    return {};
}

TEST(AppearancesManager, KnowsNothingBeforeTheFirstLoad)
{
    const TAppearancesManager Manager;
    EXPECT_FALSE(Manager.hasAppearanceType(EAppearanceKind::OBJECT, 1));
    // The text is compared as well as the type, which EXPECT_THROW can't do. The message names
    // both the id and the kind.
    try {
        Manager.appearanceType(EAppearanceKind::OBJECT, 1);
        FAIL() << "an unknown id throws";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "The TAppearanceType::ID 1 does not exist in OBJECTS!");
    }
    // A number outside the known kinds is an error even for the query that otherwise just answers
    // false. Callers must therefore pass a valid kind, while an unknown id may be asked about
    // freely.
    EXPECT_THROW(Manager.hasAppearanceType(static_cast<EAppearanceKind>(4), 1), std::out_of_range);
    EXPECT_TRUE(Manager.marketAppearanceTypes().empty());
    EXPECT_TRUE(Manager.npcTradeAppearanceTypes().empty());
    EXPECT_FALSE(Manager.specialAppearancesForProtocolParsing().isCumulative(1));
}

TEST(AppearancesManager, ContradictoryFlagsAndMissingCounterpartsFailTheLoad)
{
    TAppearancesFileBuilder CumulativeLiquid;
    auto& Both = CumulativeLiquid.addObject(7);
    Both.mutable_flags()->set_cumulative(true);
    Both.mutable_flags()->set_liquidpool(true);
    EXPECT_EQ(messageOfLoad(CumulativeLiquid),
        "A cumulative appearance can't be at the same time a liquid appearance and vice versa");

    TAppearancesFileBuilder ContainerCumulative;
    auto& Stack = ContainerCumulative.addObject(7);
    Stack.mutable_flags()->set_cumulative(true);
    Stack.mutable_flags()->set_container(true);
    EXPECT_EQ(messageOfLoad(ContainerCumulative),
        "A container appearances can't be at the same time a cumulative appearance and vice versa");

    // This combination marks the limit of the rule: the same cumulative flag that clashes with
    // liquid and container loads without complaint beside a decoration kit.
    TAppearancesFileBuilder DecoKit;
    auto& Kit = DecoKit.addObject(7);
    Kit.mutable_flags()->set_cumulative(true);
    Kit.mutable_flags()->set_deco_item_kit(true);
    EXPECT_EQ(messageOfLoad(DecoKit), "") << "decoration kits are not checked";

    TAppearancesFileBuilder Counterpart;
    // Object 500 names 999 as its former type, but no object 999 is added. The load fails instead
    // of leaving a link that leads nowhere.
    Counterpart.addObject(500).mutable_flags()->mutable_changedtoexpire()->set_former_object_typeid(999);
    EXPECT_EQ(messageOfLoad(Counterpart), "invalid map<K, T> key");
}

TEST(AppearancesManager, LinksExpireCounterpartsBothWays)
{
    TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
    Builder.addObject(500).mutable_flags()->mutable_changedtoexpire()->set_former_object_typeid(501);
    // Object 501 carries no flag of its own, so its link back to 500 must be filled in from the
    // other side. It is also added after the object that names it, so linking can't rely on the
    // counterpart having been read first.
    Builder.addObject(501);
    const auto pManager = Builder.load();
    EXPECT_EQ(pManager->appearanceType(EAppearanceKind::OBJECT, 500).expireCounterpartId, 501);
    EXPECT_EQ(pManager->appearanceType(EAppearanceKind::OBJECT, 501).expireCounterpartId, 500);
    EXPECT_TRUE(pManager->appearanceType(EAppearanceKind::OBJECT, 501).hasExpireCounterpart);
}

TEST(AppearancesManager, TypesInAnyOrderAreFoundAndARepeatedIdKeepsTheLastRecord)
{
    TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
    // The ids are added as 900, 300, 900, so a lookup that needs sorted input must sort first. The
    // second 900 replaces the first, as "later" shows.
    Builder.addObject(900).set_name("late");
    Builder.addObject(300).set_name("early");
    Builder.addObject(900).set_name("later");
    const auto pManager = Builder.load();
    EXPECT_EQ(pManager->appearanceType(EAppearanceKind::OBJECT, 300).name, "early");
    EXPECT_EQ(pManager->appearanceType(EAppearanceKind::OBJECT, 900).name, "later");
}

TEST(AppearancesManager, SheetsOfATypeSkipSpritesNoSheetCovers)
{
    TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
    auto& Object = Builder.addObject(600);
    // Sheets in the order small, small, none, large-a, small, none, large-b.
    auto& Sprites
        = TAppearancesFileBuilder::addFrameGroup(Object, file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 1);
    // Sprites 5000 and 6000 belong to no sheet. They stand between covered ones, so a search that
    // gives up at the first gap would miss large-a or large-b, and the step from 150 back to 3
    // shows that sheets need not follow in order.
    for (const quint32 SpriteID : { 2u, 5000u, 150u, 3u, 6000u, 190u }) {
        Sprites.add_sprite_id(SpriteID);
    }
    const auto pManager = Builder.load();
    // Six ids come from the loop and one from addFrameGroup. The uncovered sprites stay in the
    // frame group and are left out of the sheet mapping only.
    ASSERT_EQ(
        pManager->appearanceType(EAppearanceKind::OBJECT, 600).frameGroup(EFrameGroup::OBJECT_INITIAL).sprites.size(),
        7u);
    // The small sheet is used by three sprites but is listed once, since the result is a set.
    EXPECT_EQ(
        pManager->appearanceTypeSpritesheetMapping()->spritesheetIDsForAppearanceType({ 600, EAppearanceKind::OBJECT }),
        (std::set<QString> { "sheet-small.png", "sheet-large-a.png", "sheet-large-b.png" }));
}

TEST(AppearancesManager, PostprocessingMakesOutfitZeroFromEffect13)
{
    TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
    // The file gives outfit 0 a shift of 3, and the checks below expect 8 in both directions, so
    // postprocessing overwrites what an existing outfit 0 brought along.
    Builder.addOutfit(0).mutable_flags()->mutable_shift()->set_x(3);
    const auto pManager = Builder.load();
    const TAppearanceType& Outfit = pManager->appearanceType(EAppearanceKind::OUTFIT, 0);
    EXPECT_EQ(Outfit.shiftX, 8);
    EXPECT_EQ(Outfit.shiftY, 8);
    const TAppearanceTypeSpritesInfo Idle = Outfit.frameGroup(EFrameGroup::OUTFIT_IDLE);
    EXPECT_TRUE(Idle.animation.synchronized);
    EXPECT_EQ(Idle.animation.loopType, EAnimationLoopType::INFINITE);
    EXPECT_EQ(Idle.sprites.size(), 3u);
    // The standing and the moving group both get the three sprites, so outfit 0 looks the same
    // whether it walks or not.
    EXPECT_EQ(Outfit.frameGroup(EFrameGroup::OUTFIT_MOVING).sprites.size(), 3u);

    TAppearancesManager WithoutEffect;
    // Empty bytes are a valid protobuf message without any records, so this load succeeds.
    // Postprocessing then finds no effect 13 to copy and throws.
    WithoutEffect.loadAppearances(QByteArray(), TAppearancesFileBuilder::spritesheets());
    EXPECT_THROW(
        WithoutEffect.postprocessAppearances(zarno::sprites::TSpritesheetsMetadataManager()), std::invalid_argument);
}

TEST(AppearancesManager, CoinsAreGoldButAMissingCoinGetsNoType)
{
    const auto pManager = TAppearancesFileBuilder::standard().load();
    // These ids are read from an object outside the manager, so managers in the same process share
    // them. The load above has to come first.
    EXPECT_EQ(specialMeaningAppearanceIds.goldCoinId, TAppearancesFileBuilder::GoldCoin);
    EXPECT_EQ(specialMeaningAppearanceIds.standardRewardChestId, 206);
    EXPECT_EQ(pManager->appearanceType(EAppearanceKind::OBJECT, TAppearancesFileBuilder::GoldCoin).objectCategory,
        EObjectCategory::GOLD);
    EXPECT_EQ(pManager->appearanceType(EAppearanceKind::OBJECT, TAppearancesFileBuilder::PlatinumCoin).objectCategory,
        EObjectCategory::GOLD);
    // A phantom type would have no frame group, and instances of it could not be made.
    EXPECT_FALSE(pManager->hasAppearanceType(EAppearanceKind::OBJECT, TAppearancesFileBuilder::CrystalCoinWithoutType));
}

TEST(AppearancesManager, IndexesFollowTheFlags)
{
    const auto pManager = TAppearancesFileBuilder::standard().load();
    const TSpecialAppearancesForProtocolParsing& Special = pManager->specialAppearancesForProtocolParsing();
    EXPECT_TRUE(Special.isCumulative(TAppearancesFileBuilder::CumulativeObject));
    EXPECT_TRUE(Special.isLiquid(TAppearancesFileBuilder::LiquidContainer));
    EXPECT_TRUE(Special.isLiquid(TAppearancesFileBuilder::LiquidPool));
    EXPECT_TRUE(Special.isContainer(TAppearancesFileBuilder::ContainerObject));
    EXPECT_TRUE(Special.isShowOffSocket(TAppearancesFileBuilder::ShowOffSocketObject));
    EXPECT_TRUE(Special.isUpgradeable(TAppearancesFileBuilder::UpgradeableObject));
    EXPECT_TRUE(Special.isWearout(TAppearancesFileBuilder::WearoutObject));
    EXPECT_TRUE(Special.isExpire(TAppearancesFileBuilder::ExpireObject));
    EXPECT_TRUE(Special.isExpireStop(TAppearancesFileBuilder::ExpireStopObject));
    EXPECT_TRUE(Special.isDecoItemKit(TAppearancesFileBuilder::DecoItemKitObject));
    // The plain object is the counter-check: an index that answered true for everything would pass
    // the lines above.
    EXPECT_FALSE(Special.isCumulative(TAppearancesFileBuilder::PlainObject));
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(pManager->marketAppearanceTypes().size(), 1u);
    EXPECT_EQ(pManager->marketAppearanceTypes().front().id, TAppearancesFileBuilder::GoldCoin);

    std::vector<std::pair<EAppearanceKind, quint16>> Visited;
    // Returning true continues the walk. The size is 1 and 2 on the first two visits, so these
    // always continue; from the third on, the first effect ends it. The last entry is therefore
    // the effect at which the callback returned false.
    pManager->forEachAppearanceType([&Visited](const TAppearanceType& Type) {
        Visited.emplace_back(Type.kind, Type.id);
        return Visited.size() < 3 || Type.kind != EAppearanceKind::EFFECT;
    });
    EXPECT_EQ(Visited.front(), std::make_pair(EAppearanceKind::OBJECT, quint16(100)));
    EXPECT_EQ(Visited.back(), std::make_pair(EAppearanceKind::EFFECT, quint16(13))) << "stops at the first false";

    const auto& Sheets = pManager->appearanceTypeSpritesheetMapping()->spritesheetIDsForAppearanceType(
        { TAppearancesFileBuilder::MaskedOutfit, EAppearanceKind::OUTFIT });
    EXPECT_EQ(Sheets, (std::set<QString> { "sheet-large-a.png", "sheet-large-b.png" }));
    // The mapping rejects an invalid kind in the same way as the manager does.
    EXPECT_THROW(pManager->appearanceTypeSpritesheetMapping()->spritesheetIDsForAppearanceType(
                     { 1, static_cast<EAppearanceKind>(4) }),
        std::out_of_range);
}

// An NPC enters the stash list by buying at least ten different stowable creature products. Marvik
// buys 400 to 409, which makes ten; Selna buys 400 to 408, which makes nine, and stays out.
TEST(AppearancesManager, NpcListsCountTenBuyersOfStowableCreatureProducts)
{
    // The list is computed once per run, so this is the only test that fills it.
    TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
    for (quint32 Id = 400; Id < 410; ++Id) {
        auto& Product = Builder.addObject(Id);
        Product.mutable_flags()->set_cumulative(true);
        auto* pMarket = Product.mutable_flags()->mutable_market();
        pMarket->set_trade_as_object_id(Id);
        pMarket->set_category(zarno::protobuf::shared::ITEM_CATEGORY_CREATURE_PRODUCTS);
        for (const char* Name : { "Marvik", "Tom", "Selna" }) {
            // Selna buys only nine of them.
            if (QByteArray(Name) == "Selna" && Id == 409) {
                continue;
            }
            auto* pNpc = Product.mutable_flags()->add_npcsaledata();
            pNpc->set_name(Name);
            pNpc->set_buy_price(5);
        }
    }
    const auto pManager = Builder.load();
    const std::set<QString> Stash = pManager->stashNpcNames();
    EXPECT_EQ(Stash.count("Marvik"), 1u);
    EXPECT_EQ(Stash.count("Selna"), 0u);
    // Tom buys the same ten products as Marvik and is still absent, so the number of products is
    // not the only condition.
    EXPECT_EQ(Stash.count("Tom"), 0u);
    // The loop above never adds Zadu, so the list also holds names that don't come from these ten
    // products.
    EXPECT_EQ(Stash.count("Zadu"), 1u);
    const std::set<QString> Depot = pManager->depotSearchNpcNames();
    // The depot search list is compared by its size relative to the stash list, so it follows when
    // the loop above adds or removes a stash buyer.
    EXPECT_EQ(Depot.size(), Stash.size() + 10);
    EXPECT_EQ(Depot.count("Dez'iru"), 1u);
}

} // namespace
