/*
 * Turns the protobuf description of a frame group into the sprite data used at run time.
 * convertSpriteInfo leads: it copies the pattern sizes, checks them against the number of sprites,
 * and then builds the sprites, the animation and the bounding boxes in that order. A group that
 * fails the check is replaced by the placeholder of invalidSpriteInfo. isUsableSpriteInfo applies
 * the same check to sprite data that is already converted.
 */
#include "appearances/sprites/SpriteInfoConversion.h"

#include "protobuf/appearances.pb.h"
#include "sprites/SpriteGeometry.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <algorithm>

namespace zarno::appearances {

namespace {

EAnimationLoopType loopTypeOfSpriteInfoConversion(zarno::protobuf::shared::ANIMATION_LOOP_TYPE LoopType)
{
    switch (LoopType) {
    case zarno::protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG:
        return EAnimationLoopType::PINGPONG;
    case zarno::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED:
        return EAnimationLoopType::COUNTED;
    // Any other value, including one this build does not know, loops without end.
    default:
        return EAnimationLoopType::INFINITE;
    }
}

TSpriteAnimation convertSpriteAnimation(const zarno::protobuf::appearances::SpriteAnimation& File)
{
    TSpriteAnimation Animation;
    Animation.phases.reserve(static_cast<std::size_t>(File.sprite_phase_size()));
    Animation.defaultStartPhase = File.default_start_phase();
    Animation.synchronized = File.synchronized();
    // Synchronized wins over a random start, since instances starting at different phases would
    // not run in step.
    Animation.randomStartPhase = !Animation.synchronized && File.random_start_phase();
    Animation.loopType = loopTypeOfSpriteInfoConversion(File.loop_type());
    // For the other loop types the count in the file is ignored.
    if (Animation.loopType == EAnimationLoopType::COUNTED) {
        Animation.loopCount = File.loop_count();
    }
    for (const auto& FilePhase : File.sprite_phase()) {
        const TSpritePhase Phase { FilePhase.duration_min(), FilePhase.duration_max() };
        Animation.phases.push_back(Phase);
        // Phases of 100 to 200 and 300 to 300 add up to a minimum of 400 and a maximum of 500.
        Animation.totalMinimumDuration += Phase.minimumDuration;
        Animation.totalMaximumDuration += Phase.maximumDuration;
        // One phase with a spread is enough to clear the flag for the whole animation.
        if (Phase.minimumDuration != Phase.maximumDuration) {
            Animation.constantDurations = false;
        }
    }
    return Animation;
}

// Gives the box used for directions that the file does not describe: 32 by 32 at the origin, or a
// square of the given size in the bottom right corner of the sprite.
QRect defaultBoundingBox(const zarno::protobuf::appearances::SpriteInfo& File,
    const std::vector<TAppearanceTypeSpritesInfo::TSpritePointer>& Sprites)
{
    QRect Box(0, 0, 32, 32);
    if (!File.has_bounding_square()) {
        return Box;
    }
    // The first sprite stands for the whole group; 64 is assumed when there is none.
    const int Width = Sprites.empty() ? 64 : Sprites.front()->width;
    const int Height = Sprites.empty() ? 64 : Sprites.front()->height;
    // Capped while still unsigned, because a very large value could turn negative as an int and
    // produce an invalid box.
    const int Square = static_cast<int>(std::min<quint32>(File.bounding_square(), 1u << 16));
    Box.setSize(QSize(std::min(Width, Square), std::min(Height, Square)));
    // A QRect's bottom right corner is its last pixel, hence the minus one. A square of 40 in a 64
    // by 64 sprite ends at (63, 63) and starts at (24, 24).
    Box.moveBottomRight(QPoint(Width - 1, Height - 1));
    return Box;
}

} // namespace

std::vector<TAppearanceTypeSpritesInfo::TSpritePointer> createSpritesFromSpritesheets(
    const zarno::protobuf::appearances::SpriteInfo& SpriteInfo,
    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadata)
{
    using zarno::sprites::TSpriteFromSpritesheetInfo;
    const auto Count = static_cast<std::size_t>(SpriteInfo.sprite_id_size());
    // One block holds all placements of the frame group (a file has hundreds of thousands of sprites); each
    // pointer shares the block's ownership.
    const std::shared_ptr<TSpriteFromSpritesheetInfo[]> pBlock(new TSpriteFromSpritesheetInfo[Count]);
    std::vector<TAppearanceTypeSpritesInfo::TSpritePointer> Sprites;
    Sprites.reserve(Count);
    for (std::size_t Index = 0; Index < Count; ++Index) {
        TSpriteFromSpritesheetInfo& Sprite = pBlock[Index];
        const quint32 SpriteID = SpriteInfo.sprite_id(static_cast<int>(Index));
        Sprite.spriteID = SpriteID;
        Sprite.isOpaque = SpriteInfo.is_opaque();
        // Without the metadata manager a sprite gets its id and opacity but no sheet or rectangle.
        if (pSpritesheetsMetadata) {
            const zarno::sprites::TSpritesheetMetadata Metadata
                = pSpritesheetsMetadata->spritesheetMetadataForSpriteID(SpriteID);
            Sprite.spritesheetID = Metadata.spritesheetID;
            // Empty for a sprite type without a size or an id below the sheet's first id.
            Sprite.rect = zarno::sprites::spriteRectInSpritesheet(Metadata, SpriteID);
            Sprite.width = Sprite.rect.width();
            Sprite.height = Sprite.rect.height();
        }
        // This constructor points at one element while owning the block, so a single surviving
        // pointer keeps all sprites of the group in memory.
        Sprites.emplace_back(pBlock, &Sprite);
    }
    return Sprites;
}

bool isUsableSpriteInfo(const TAppearanceTypeSpritesInfo& SpritesInfo)
{
    const quint64 Size = SpritesInfo.patternSize();
    const quint64 Sprites = SpritesInfo.sprites.size();
    // Zero is ruled out first because the last test divides by the size. For size 4, 12 sprites
    // pass and 10 fail; no sprites at all pass with size 1.
    return Size != 0 && Size <= std::max<quint64>(1, Sprites) && Sprites % Size == 0;
}

TAppearanceTypeSpritesInfo convertSpriteInfo(const zarno::protobuf::appearances::SpriteInfo& SpriteInfo,
    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadata)
{
    TAppearanceTypeSpritesInfo Result;
    Result.patternWidth = SpriteInfo.pattern_width();
    Result.patternHeight = SpriteInfo.pattern_height();
    Result.patternDepth = SpriteInfo.pattern_depth();
    Result.layers = SpriteInfo.layers();
    // Checked before anything is built from the pattern: a huge pattern width would ask for as many boxes.
    const quint64 Size = Result.patternSize();
    const quint64 SpriteCount = static_cast<quint64>(SpriteInfo.sprite_id_size());
    // Must stay in step with isUsableSpriteInfo, which makes the same decision from the finished
    // sprites.
    if (Size == 0 || Size > std::max<quint64>(1, SpriteCount) || SpriteCount % Size != 0) {
        // The caller gets a copy of the placeholder, and nothing of the rejected group is kept.
        return invalidSpriteInfo();
    }
    Result.sprites = createSpritesFromSpritesheets(SpriteInfo, pSpritesheetsMetadata);
    if (SpriteInfo.has_animation()) {
        Result.animated = true;
        Result.animation = convertSpriteAnimation(SpriteInfo.animation());
    }
    // Needs the sprites to be built already, as it reads the size of the first one.
    const QRect DefaultBox = defaultBoundingBox(SpriteInfo, Result.sprites);
    // The pattern check above keeps the width within the sprite count.
    Result.boundingBoxesPerDirection.reserve(std::max<std::size_t>(
        Result.patternWidth, static_cast<std::size_t>(SpriteInfo.bounding_box_per_direction_size())));
    for (const auto& Box : SpriteInfo.bounding_box_per_direction()) {
        Result.boundingBoxesPerDirection.emplace_back(static_cast<int>(Box.x()), static_cast<int>(Box.y()),
            static_cast<int>(Box.width()), static_cast<int>(Box.height()));
    }
    // Boxes from the file come first and the default fills the rest: a width of 4 with 1 box in
    // the file adds 3. Extra boxes beyond the width are kept.
    while (Result.boundingBoxesPerDirection.size() < Result.patternWidth) {
        Result.boundingBoxesPerDirection.push_back(DefaultBox);
    }
    Result.opaque = SpriteInfo.is_opaque();
    return Result;
}

const TAppearanceTypeSpritesInfo& invalidSpriteInfo()
{
    // Built on the first call and shared from then on, so the returned reference stays valid until
    // static objects are destroyed.
    static const TAppearanceTypeSpritesInfo Placeholder = [] {
        TAppearanceTypeSpritesInfo Info;
        // One default sprite keeps the list from being empty, so code that takes the first sprite
        // finds one.
        Info.sprites.push_back(std::make_shared<zarno::sprites::TSpriteFromSpritesheetInfo>());
        return Info;
    }();
    return Placeholder;
}

} // namespace zarno::appearances
