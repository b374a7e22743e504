/*
 * Feeds hand-built protobuf records to the conversion that turns them into appearance types, and
 * checks how missing, odd or contradictory fields come out. Most tests fill a record or sprite
 * info, convert it through the fixture, and compare the result; several change the same record and
 * convert it again, so the order of those steps matters. Sprite ids are looked up in the metadata
 * of the sheets, and a group that cannot be used is replaced by a placeholder with one sprite. The
 * last test draws phase durations from a converted-style animation directly.
 */
#include "assetgen/TAppearancesFileBuilder.h"

#include "appearances/AppearanceConversion.h"
#include "appearances/sprites/SpriteInfoConversion.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "shared/TRandomNumberGenerator.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace zarno::appearances;
using assetgen::TAppearancesFileBuilder;
namespace file = zarno::protobuf::appearances;

class AppearancesConversion : public ::testing::Test
{
protected:
    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> m_pSheets = TAppearancesFileBuilder::spritesheets();

    TAppearanceType convert(const file::Appearance& Record, EAppearanceKind Kind = EAppearanceKind::OBJECT)
    {
        return convertAppearance(Kind, Record, m_pSheets);
    }
    TAppearanceTypeSpritesInfo convertInfo(const file::SpriteInfo& Info) { return convertSpriteInfo(Info, m_pSheets); }
};

TEST_F(AppearancesConversion, KeepsTheLow16BitsOfTheIdAndThePresenceOfWrapFlags)
{
    file::Appearance Record;
    // The id is cut to 16 bits: 70000 - 65536 = 4464.
    Record.set_id(70000);
    // Setting a field to false still marks it as present, and presence is what the conversion
    // reads for these two flags. The unwrap flag is never touched and so stays false.
    Record.mutable_flags()->set_wrap(false);
    Record.mutable_flags()->set_deco_item_kit(false);
    Record.mutable_flags()->set_clockexpire(true);
    const TAppearanceType Type = convert(Record);
    EXPECT_EQ(Type.id, 4464);
    EXPECT_TRUE(Type.wrap) << "the field's presence, not its value";
    EXPECT_TRUE(Type.decoItemKit);
    EXPECT_FALSE(Type.unwrap);
    EXPECT_TRUE(Type.expire);
}

TEST_F(AppearancesConversion, LensHelpIdsOutside1100To1112AreDropped)
{
    // Both limits belong to the range, so each is tested together with its neighbour outside. A
    // rejected id reads 0, the same as no lens help.
    for (const auto& [Id, Expected] : std::vector<std::pair<quint32, qint32>>{
             {1099, 0}, {1100, 1100}, {1112, 1112}, {1113, 0}}) {
        file::Appearance Record;
        Record.mutable_flags()->mutable_lenshelp()->set_id(Id);
        EXPECT_EQ(convert(Record).lensHelpId, Expected) << Id;
    }
}

TEST_F(AppearancesConversion, AnimationsWithoutLoopTypeReadAsPingPong)
{
    file::SpriteInfo Info;
    Info.set_pattern_width(1);
    Info.set_pattern_height(1);
    Info.set_pattern_depth(1);
    Info.set_layers(1);
    Info.add_sprite_id(1);
    Info.add_sprite_id(2);
    Info.mutable_animation()->set_synchronized(true);
    // Asked for together with synchronisation, the random start is dropped: synchronised
    // animations have to show the same phase at the same time.
    Info.mutable_animation()->set_random_start_phase(true);
    auto* pFirst = Info.mutable_animation()->add_sprite_phase();
    pFirst->set_duration_min(100);
    pFirst->set_duration_max(100);
    auto* pSecond = Info.mutable_animation()->add_sprite_phase();
    pSecond->set_duration_min(200);
    pSecond->set_duration_max(300);
    const TAppearanceTypeSpritesInfo Converted = convertInfo(Info);
    EXPECT_TRUE(Converted.animated);
    EXPECT_EQ(Converted.animation.loopType, EAnimationLoopType::PINGPONG);
    EXPECT_TRUE(Converted.animation.synchronized);
    EXPECT_FALSE(Converted.animation.randomStartPhase);
    // The totals add up the phases: 100 + 200 = 300 at least and 100 + 300 = 400 at most. One
    // phase with differing limits is enough to make the durations not constant.
    EXPECT_EQ(Converted.animation.totalMinimumDuration, 300);
    EXPECT_EQ(Converted.animation.totalMaximumDuration, 400);
    EXPECT_FALSE(Converted.animation.constantDurations);
}

TEST_F(AppearancesConversion, MarketsOfUnknownVocationsOrCategoriesFailTheConversion)
{
    file::Appearance Record;
    Record.set_id(300);
    auto* pMarket = Record.mutable_flags()->mutable_market();
    // Has to equal the id of the record, or the market data would be ignored and the checks below
    // would find none.
    pMarket->set_trade_as_object_id(300);
    pMarket->set_category(zarno::protobuf::shared::ITEM_CATEGORY_RINGS);
    pMarket->add_restrict_to_vocation(zarno::protobuf::shared::VOCATION_DRUID);
    const TAppearanceType Type = convert(Record);
    ASSERT_TRUE(Type.marketProperties);
    EXPECT_EQ(Type.objectCategory, EObjectCategory::RINGS);
    EXPECT_EQ(Type.marketProperties->name, "dummy_unknown");

    // Added to the valid vocation, not in place of it: a single entry that cannot be converted
    // makes the whole conversion throw.
    pMarket->add_restrict_to_vocation(zarno::protobuf::shared::VOCATION_PROMOTED);
    EXPECT_THROW(convert(Record), std::logic_error);

    // The vocation that just caused the exception is still in the record. That nothing is thrown
    // now shows that the trade id is compared before the vocations are converted.
    pMarket->set_trade_as_object_id(301);
    const TAppearanceType TradedAsAnother = convert(Record);
    EXPECT_FALSE(TradedAsAnother.marketProperties) << "a market traded as another id is ignored as a whole";
}

TEST_F(AppearancesConversion, NpcEntriesOfOneTraderMerge)
{
    file::Appearance Record;
    const auto addNpc = [&Record](const char* Location, quint32 Sale, quint32 Buy) {
        auto* pNpc = Record.mutable_flags()->add_npcsaledata();
        pNpc->set_name("Ferrin");
        pNpc->set_location(Location);
        pNpc->set_sale_price(Sale);
        pNpc->set_buy_price(Buy);
    };
    // B is added before A to show that the merged locations come out sorted. The sale price of 0
    // gives way to 50, and the larger buy price of 20 is kept.
    addNpc("B", 0, 10);
    addNpc("A", 50, 20);
    const TAppearanceType Type = convert(Record);
    ASSERT_TRUE(Type.npcTradeData);
    ASSERT_EQ(Type.npcTradeData->size(), 1u);
    const TNpcTradeData& Entry = Type.npcTradeData->front();
    EXPECT_EQ(Entry.locations, (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(Entry.salePrice, 50u);
    EXPECT_EQ(Entry.buyPrice, 20u);
}

TEST_F(AppearancesConversion, FrameGroupsAreCompletedForEveryKind)
{
    file::Appearance Object;
    const TAppearanceType Empty = convert(Object);
    EXPECT_TRUE(Empty.allSpritesOpaque) << "no frame group at all";
    EXPECT_EQ(Empty.frameGroup(EFrameGroup::OBJECT_INITIAL).sprites.size(), 1u) << "the placeholder";

    file::Appearance Outfit;
    // Only the moving group exists, with four sprites. The conversion has to supply the idle group
    // from it, which the count of 4 below shows; the placeholder would give 1.
    TAppearancesFileBuilder::addFrameGroup(Outfit, file::FIXED_FRAME_GROUP_OUTFIT_MOVING, 4, 1, 1, 1, 1);
    const TAppearanceType Converted = convert(Outfit, EAppearanceKind::OUTFIT);
    EXPECT_EQ(Converted.frameGroup(EFrameGroup::OUTFIT_IDLE).sprites.size(), 4u);
    EXPECT_EQ(Converted.frameGroup(EFrameGroup::OBJECT_INITIAL).sprites.size(), 4u) << "falls back to the idle group";
    // Only some groups have a fallback. Asking an object for the moving group of an outfit throws
    // instead of returning the placeholder.
    EXPECT_THROW(Empty.frameGroup(EFrameGroup::OUTFIT_MOVING), std::invalid_argument);

    file::Appearance WithoutInfo;
    WithoutInfo.add_frame_group();
    EXPECT_FALSE(convert(WithoutInfo).allSpritesOpaque) << "the default sprite info is replaced by the placeholder";
}

TEST_F(AppearancesConversion, SpritesArePlacedInTheirSheets)
{
    // A sheet starting at 900 with 32 x 32 sprites, and one with 64 x 32 sprites.
    auto pSheets = std::make_shared<zarno::sprites::TSpritesheetsMetadataManager>();
    zarno::sprites::TSpritesheetMetadata Small;
    Small.spritesheetID = "sheet-900.png";
    Small.firstSpriteID = 900;
    Small.lastSpriteID = 1043;
    pSheets->storeSpritesheetMetadata(Small);
    zarno::sprites::TSpritesheetMetadata Wide;
    Wide.spritesheetID = "sheet-wide.png";
    Wide.firstSpriteID = 2000;
    Wide.lastSpriteID = 2071;
    Wide.spriteType = 2;
    pSheets->storeSpritesheetMetadata(Wide);

    file::SpriteInfo Info;
    Info.set_pattern_width(1);
    Info.set_pattern_height(1);
    Info.set_pattern_depth(1);
    Info.set_layers(1);
    // The three ids stand for a hit in the small sheet, a hit in the wide one, and one just past
    // the small sheet's last id of 1043.
    for (const quint32 Id : {1000u, 2006u, 1044u}) {
        Info.add_sprite_id(Id);
    }
    const auto Sprites = createSpritesFromSpritesheets(Info, pSheets);
    // The id without a place still takes up its slot, so the sprites after it would keep the index
    // their pattern position needs.
    ASSERT_EQ(Sprites.size(), 3u);
    // Id 1000 is number 100 in its sheet, which holds 12 sprites per row: column 100 % 12 = 4 and
    // row 100 / 12 = 8, hence 4 x 32 = 128 and 8 x 32 = 256.
    EXPECT_EQ(Sprites[0]->rect, QRect(128, 256, 32, 32));
    EXPECT_EQ(Sprites[0]->spritesheetID, "sheet-900.png");
    EXPECT_EQ(Sprites[1]->rect, QRect(0, 32, 64, 32)) << "six wide sprites per row";
    EXPECT_TRUE(Sprites[2]->rect.isEmpty()) << "below the first id of the sheet the lookup answers with";
}

TEST_F(AppearancesConversion, BoundingBoxesArePaddedToThePatternWidth)
{
    file::SpriteInfo Info;
    Info.set_pattern_width(4);
    Info.set_pattern_height(1);
    Info.set_pattern_depth(1);
    Info.set_layers(1);
    for (quint32 Id = 145; Id < 149; ++Id) {
        Info.add_sprite_id(Id);
    }
    // With neither boxes nor a square in the record, each of the four directions gets a box the
    // size of the sprite.
    EXPECT_EQ(convertInfo(Info).boundingBoxesPerDirection, std::vector<QRect>(4, QRect(0, 0, 32, 32)));

    Info.set_bounding_square(40);
    const TAppearanceTypeSpritesInfo Squared = convertInfo(Info);
    // The square ends at 64 on both axes, so it begins at 64 - 40 = 24.
    EXPECT_EQ(Squared.boundingBoxesPerDirection.front(), QRect(24, 24, 40, 40)) << "anchored at the 64 x 64 corner";

    auto* pBox = Info.add_bounding_box_per_direction();
    pBox->set_width(10);
    pBox->set_height(12);
    const TAppearanceTypeSpritesInfo Boxed = convertInfo(Info);
    // The record has one box for four directions. It serves direction 0, and the missing ones are
    // filled with the square, so that every direction can be looked up by index.
    ASSERT_EQ(Boxed.boundingBoxesPerDirection.size(), 4u);
    EXPECT_EQ(Boxed.boundingBoxesPerDirection[0], QRect(0, 0, 10, 12));
    EXPECT_EQ(Boxed.boundingBoxesPerDirection[3], QRect(24, 24, 40, 40));
}

TEST_F(AppearancesConversion, PatternsThatCannotHoldTheirSpritesGiveThePlaceholder)
{
    struct Case
    {
        const char* name;
        quint32 width;
        quint32 height;
        quint32 sprites;
        bool usable;
    };
    // The sprite count has to be a whole multiple of width x height x depth x layers, and each
    // multiple is one phase. 2^16 x 2^16 is 2^32, which is 0 in 32 bits, so the product has to be
    // formed in a wider type or checked before it is used.
    const std::vector<Case> Cases{
        {"3 ids over 2 x 1 x 1 x 1", 2, 1, 3, false},
        {"a pattern size of 0", 0, 1, 2, false},
        {"more positions than sprites", 4, 1, 2, false},
        // Would ask for two billion bounding boxes if the pattern were trusted.
        {"a width of 2^31", 1u << 31, 1, 2, false},
        {"a product that wraps to 0 in 32 bits", 1u << 16, 1u << 16, 2, false},
        {"two whole phases", 2, 1, 4, true},
    };
    for (const Case& Row : Cases) {
        file::SpriteInfo Info;
        Info.set_pattern_width(Row.width);
        Info.set_pattern_height(Row.height);
        Info.set_pattern_depth(1);
        Info.set_layers(1);
        for (quint32 Index = 0; Index < Row.sprites; ++Index) {
            // Ids begin at 1 because the check below recognises the placeholder by its id 0.
            Info.add_sprite_id(1 + Index);
        }
        const TAppearanceTypeSpritesInfo Converted = convertInfo(Info);
        const bool IsPlaceholder =
            Converted.sprites.size() == 1 && Converted.sprites.front()->spriteID == 0 && Converted.patternWidth == 1;
        EXPECT_EQ(!IsPlaceholder, Row.usable) << Row.name;
    }
}

TEST_F(AppearancesConversion, PhaseDurationsDrawWithinTheirRange)
{
    TSpriteAnimation Animation;
    // The first phase has equal limits and must give 100 on each draw; the second may give either
    // of its limits or anything between them.
    Animation.phases = {{100, 100}, {200, 300}};
    Animation.constantDurations = false;
    const auto pGenerator = ::shared::TRandomNumberGenerator::instance();
    std::set<qint64> Drawn;
    for (int Draw = 0; Draw < 200; ++Draw) {
        EXPECT_EQ(Animation.phaseDuration(0, pGenerator), 100);
        const qint64 Duration = Animation.phaseDuration(1, pGenerator);
        EXPECT_GE(Duration, 200);
        EXPECT_LE(Duration, 300);
        Drawn.insert(Duration);
    }
    // Shows that the second phase really varies. With 200 draws from this range, getting the same
    // value each time is practically impossible.
    EXPECT_GT(Drawn.size(), 1u);
    // The flag outranks the limits: the phase still spans 200 to 300, but its minimum is returned
    // without a draw.
    Animation.constantDurations = true;
    EXPECT_EQ(Animation.phaseDuration(1, pGenerator), 200);
}

} // namespace
