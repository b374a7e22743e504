/*
 * Builds a protobuf appearances message in memory, record by record, and hands it out as
 * serialized bytes or as a loaded manager. The add methods append a record to m_File and return a
 * reference into it, which the caller fills through addFrameGroup and the flag setters. standard()
 * composes a fixed set this way, and starter() extends that set. Sprite ids given out have to lie
 * in the ranges of sheets(), because the same table feeds the sheet metadata that load() uses.
 */
#include "assetgen/TAppearancesFileBuilder.h"

#include "appearances/TAppearancesManager.h"
#include "sprites/TSpritesheetsMetadataManager.h"

namespace assetgen {

namespace file = zarno::protobuf::appearances;

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The ranges join without gap or overlap: 144 small cells, then twice 36 large ones. A
// changed range must still match the number of cells in its picture.
const std::vector<TAppearancesFileBuilder::TSheet>& TAppearancesFileBuilder::sheets()
{
    static const std::vector<TSheet> Sheets {
        { "sheet-small.png", 1, 144, 0 },
        { "sheet-large-a.png", 145, 180, 3 },
        { "sheet-large-b.png", 181, 216, 3 },
    };
    return Sheets;
}

std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> TAppearancesFileBuilder::spritesheets()
{
    auto pManager = std::make_shared<zarno::sprites::TSpritesheetsMetadataManager>();
    for (const TSheet& Sheet : sheets()) {
        zarno::sprites::TSpritesheetMetadata Metadata;
        Metadata.spritesheetID = QString::fromLatin1(Sheet.file);
        Metadata.firstSpriteID = Sheet.firstSpriteID;
        Metadata.lastSpriteID = Sheet.lastSpriteID;
        Metadata.spriteType = Sheet.spriteType;
        pManager->storeSpritesheetMetadata(Metadata);
    }
    return pManager;
}

// The record stays owned by m_File, so the reference is good only while the builder lives. Ids are
// not checked for duplicates: adding one twice leaves two records in the list.
TAppearancesFileBuilder::TAppearance& TAppearancesFileBuilder::withId(TAppearance* pAppearance, quint32 Id)
{
    pAppearance->set_id(Id);
    return *pAppearance;
}

TAppearancesFileBuilder::TAppearance& TAppearancesFileBuilder::addObject(quint32 Id)
{
    return withId(m_File.add_object(), Id);
}

TAppearancesFileBuilder::TAppearance& TAppearancesFileBuilder::addOutfit(quint32 Id)
{
    return withId(m_File.add_outfit(), Id);
}

TAppearancesFileBuilder::TAppearance& TAppearancesFileBuilder::addEffect(quint32 Id)
{
    return withId(m_File.add_effect(), Id);
}

TAppearancesFileBuilder::TAppearance& TAppearancesFileBuilder::addMissile(quint32 Id)
{
    return withId(m_File.add_missile(), Id);
}

TAppearancesFileBuilder::TSpriteInfo& TAppearancesFileBuilder::addFrameGroup(TAppearance& Appearance,
    file::FIXED_FRAME_GROUP Group, quint32 Width, quint32 Height, quint32 Depth, quint32 Layers, quint32 FirstSpriteID,
    quint32 Phases)
{
    file::FrameGroup* pGroup = Appearance.add_frame_group();
    pGroup->set_fixed_frame_group(Group);
    TSpriteInfo* pInfo = pGroup->mutable_sprite_info();
    pInfo->set_pattern_width(Width);
    pInfo->set_pattern_height(Height);
    pInfo->set_pattern_depth(Depth);
    pInfo->set_layers(Layers);
    // Ids run on without a gap over patterns, layers and phases, so the next free id is
    // FirstSpriteID plus this product. A 4 x 3 x 1 pattern with 2 layers and 2 phases takes 48
    // ids. A zero factor gives a group without sprites.
    const quint32 Count = Width * Height * Depth * Layers * Phases;
    for (quint32 Index = 0; Index < Count; ++Index) {
        pInfo->add_sprite_id(FirstSpriteID + Index);
    }
    // A single phase leaves the animation field unset, so a still group carries no animation
    // record.
    if (Phases > 1) {
        animate(*pInfo, Phases);
    }
    return *pInfo;
}

// Phases are appended to those already in the record, so a second call on the same sprite info
// adds to them. Equal minimum and maximum durations leave no spread: three phases loop in 300 ms.
void TAppearancesFileBuilder::animate(TSpriteInfo& SpriteInfo, quint32 Phases)
{
    file::SpriteAnimation* pAnimation = SpriteInfo.mutable_animation();
    pAnimation->set_loop_type(zarno::protobuf::shared::ANIMATION_LOOP_TYPE_INFINITE);
    for (quint32 Phase = 0; Phase < Phases; ++Phase) {
        file::SpritePhase* pPhase = pAnimation->add_sprite_phase();
        pPhase->set_duration_min(100);
        pPhase->set_duration_max(100);
    }
}

QByteArray TAppearancesFileBuilder::bytes() const
{
    const std::string Serialized = m_File.SerializeAsString();
    // The size is passed explicitly because serialized data may contain zero bytes. QByteArray
    // copies the data, so the result outlives Serialized.
    return QByteArray(Serialized.data(), static_cast<int>(Serialized.size()));
}

std::shared_ptr<zarno::appearances::TAppearancesManager> TAppearancesFileBuilder::load() const
{
    auto pManager = std::make_shared<zarno::appearances::TAppearancesManager>();
    const auto pSheets = spritesheets();
    // Loading comes first because post-processing works on what the manager holds by then; both
    // steps get the same sheet metadata.
    pManager->loadAppearances(bytes(), pSheets);
    pManager->postprocessAppearances(*pSheets);
    return pManager;
}

TAppearancesFileBuilder TAppearancesFileBuilder::standard()
{
    TAppearancesFileBuilder Builder;
    // Makes an object with one still group and returns it so that flags can be chained on. The
    // caller must start each object after the previous one's last sprite: CumulativeObject takes 4
    // x 2 sprites, 2 to 9, so LiquidContainer starts at 10.
    const auto object = [&Builder](quint32 Id, quint32 Width, quint32 Height, quint32 FirstSpriteID) -> TAppearance& {
        TAppearance& Object = Builder.addObject(Id);
        addFrameGroup(Object, file::FIXED_FRAME_GROUP_OBJECT_INITIAL, Width, Height, 1, 1, FirstSpriteID);
        return Object;
    };
    object(PlainObject, 1, 1, 1);
    object(CumulativeObject, 4, 2, 2).mutable_flags()->set_cumulative(true);
    object(LiquidContainer, 4, 3, 10).mutable_flags()->set_liquidcontainer(true);
    object(LiquidPool, 1, 1, 22).mutable_flags()->set_liquidpool(true);
    object(ContainerObject, 1, 1, 23).mutable_flags()->set_container(true);
    TAppearance& Socket = object(ShowOffSocketObject, 1, 1, 24);
    Socket.mutable_flags()->set_show_off_socket(true);
    Socket.mutable_flags()->mutable_height()->set_elevation(8);
    object(UpgradeableObject, 1, 1, 25).mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(2);
    object(WearoutObject, 1, 1, 26).mutable_flags()->set_wearout(true);
    object(ExpireObject, 1, 1, 27).mutable_flags()->set_expire(true);
    object(ExpireStopObject, 1, 1, 28).mutable_flags()->set_expirestop(true);
    object(DecoItemKitObject, 1, 1, 29).mutable_flags()->set_deco_item_kit(true);
    object(HangableObject, 2, 1, 30).mutable_flags()->set_hang(true);
    object(FloorObject, 2, 2, 32);
    TAppearance& Gold = object(GoldCoin, 1, 1, GoldCoinSprite);
    Gold.set_name("gold coin");
    Gold.mutable_flags()->set_cumulative(true);
    Gold.mutable_flags()->mutable_market()->set_category(zarno::protobuf::shared::ITEM_CATEGORY_VALUABLES);
    Gold.mutable_flags()->mutable_market()->set_trade_as_object_id(GoldCoin);
    Gold.mutable_flags()->mutable_market()->set_show_as_object_id(GoldCoin);
    object(PlatinumCoin, 1, 1, PlatinumCoinSprite).mutable_flags()->set_cumulative(true);

    // 2 layers (colour and mask), 4 directions, 3 rows (the outfit and its two add-ons).
    TAppearance& Masked = Builder.addOutfit(MaskedOutfit);
    addFrameGroup(Masked, file::FIXED_FRAME_GROUP_OUTFIT_IDLE, 4, 3, 1, 2, 145);
    // The idle group took 24 sprites, 145 to 168. This one takes 48 for its two phases, 169 to
    // 216, so it crosses into the second large sheet at 181 and ends on the table's last sprite.
    addFrameGroup(Masked, file::FIXED_FRAME_GROUP_OUTFIT_MOVING, 4, 3, 1, 2, 169, 2);
    Masked.mutable_flags()->set_reverse_addons_east(true);
    TAppearance& Plain = Builder.addOutfit(PlainOutfit);
    addFrameGroup(Plain, file::FIXED_FRAME_GROUP_OUTFIT_IDLE, 4, 1, 1, 1, 40);

    for (const quint32 Effect : {13u, 56u, 57u, 252u}) {
        // The remainder keeps the first sprite between 44 and 51 for whatever effect id: 13 starts
        // at 49, 56 at 44, 57 at 45 and 252 at 48. With three phases each, neighbouring effects
        // share sprites.
        addFrameGroup(Builder.addEffect(Effect), file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 44 + Effect % 8, 3);
    }
    addFrameGroup(Builder.addMissile(Missile), file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 3, 3, 1, 1, 60);

    file::SpecialMeaningAppearanceIds* pSpecial = Builder.file().mutable_special_meaning_appearance_ids();
    pSpecial->set_gold_coin_id(GoldCoin);
    pSpecial->set_platinum_coin_id(PlatinumCoin);
    // No object with this id is added, here or in starter(), so the special id points at no record
    // in the file.
    pSpecial->set_crystal_coin_id(CrystalCoinWithoutType);
    pSpecial->set_zarno_coin_id(203);
    pSpecial->set_stamped_letter_id(204);
    pSpecial->set_supply_stash_id(205);
    pSpecial->set_standard_reward_chest_id(206);
    return Builder;
}

TAppearancesFileBuilder TAppearancesFileBuilder::starter()
{
    // The additions use object ids from 300 and sprites from 100 up, clear of the standard
    // objects, whose ids end at 201.
    TAppearancesFileBuilder Builder = standard();
    // Grounds are walkable banks; walls block walking, sight and moving, and are drawn above the ground. Each has a
    // colour of the map's colour cube (red * 36 + green * 6 + blue, each 0 to 5), so that the minimap and the
    // cyclopedia's map draw the meadow as it looks: green grass, grey stone, yellow sand, grey and brown walls.
    struct TMapObject
    {
        quint32 id;
        quint32 sprite;
        quint32 mapColour;
    };
    // The colour works like a three-digit number in base 6: grass is 36 + 18 + 1 = 55, stone 129
    // and sand 206. A digit above 5 would spill into the next channel.
    const TMapObject Grounds[] = { { GrassGround, 100, 1 * 36 + 3 * 6 + 1 }, { StoneGround, 101, 3 * 36 + 3 * 6 + 3 },
        { SandGround, 102, 5 * 36 + 4 * 6 + 2 } };
    const TMapObject Walls[] = { { StoneWall, 104, 2 * 36 + 2 * 6 + 2 }, { WoodenWall, 105, 3 * 36 + 2 * 6 + 1 } };
    for (const TMapObject& Each : Grounds) {
        TAppearance& Ground = Builder.addObject(Each.id);
        addFrameGroup(Ground, file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, Each.sprite);
        Ground.mutable_flags()->mutable_bank()->set_waypoints(100);
        Ground.mutable_flags()->mutable_automap()->set_color(Each.mapColour);
    }
    for (const TMapObject& Each : Walls) {
        TAppearance& Wall = Builder.addObject(Each.id);
        addFrameGroup(Wall, file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, Each.sprite);
        Wall.mutable_flags()->mutable_automap()->set_color(Each.mapColour);
        Wall.mutable_flags()->set_bottom(true);
        Wall.mutable_flags()->set_unpass(true);
        Wall.mutable_flags()->set_unmove(true);
        Wall.mutable_flags()->set_unsight(true);
    }
    addStarterCurrencies(Builder);
    addStarterGems(Builder);
    return Builder;
}

quint32 TAppearancesFileBuilder::gemObject(quint32 Quality, quint32 Vocation)
{
    // Each quality owns a row of GemVocations ids: quality 2 and vocation 3 give 37200 + 2 * 4 + 3
    // = 37211. Vocation has to stay below GemVocations, or the id falls into the next quality's
    // row.
    return FirstGemObject + Quality * GemVocations + Vocation;
}

void TAppearancesFileBuilder::addStarterCurrencies(TAppearancesFileBuilder& Builder)
{
    const struct
    {
        quint32 id;
        const char* name;
        quint32 sprite;
    } Currencies[] = {
        { ShownGoldCoin, "gold coin", ShownGoldCoinSprite },
        { ForgeSlivers, "glimmer sliver", ForgeSliversSprite },
        { ForgeExaltedCore, "bright core", ForgeExaltedCoreSprite },
        { ForgeDust, "glimmer dust", ForgeDustSprite },
    };
    for (const auto& Currency : Currencies) {
        TAppearance& Object = Builder.addObject(Currency.id);
        // TCurrencySprites paints its pictures at the same ECurrencySprites ids, so a new currency
        // needs an entry in both tables to show its own picture.
        addFrameGroup(Object, file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, Currency.sprite);
        Object.set_name(Currency.name);
        Object.mutable_flags()->set_cumulative(true);
    }
}

void TAppearancesFileBuilder::addStarterGems(TAppearancesFileBuilder& Builder)
{
    static const char* const Qualities[GemQualities] = { "faint", "clear", "radiant" };
    static const char* const Vocations[GemVocations] = { "bulwark", "arrow", "ember", "grove" };
    for (quint32 Quality = 0; Quality < GemQualities; ++Quality) {
        for (quint32 Vocation = 0; Vocation < GemVocations; ++Vocation) {
            TAppearance& Gem = Builder.addObject(gemObject(Quality, Vocation));
            // Gem sprites follow the row order of the ids, 120 to 131, which stays within the
            // small sheet.
            addFrameGroup(Gem, file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1,
                120 + Quality * GemVocations + Vocation);
            Gem.set_name(std::string(Qualities[Quality]) + " " + Vocations[Vocation] + " gem");
            Gem.mutable_flags()->mutable_skillwheel_gem()->set_gem_quality_id(Quality);
            Gem.mutable_flags()->mutable_skillwheel_gem()->set_vocation_id(Vocation);
        }
    }
}

} // namespace assetgen
