/*
 * Checks how a sprite draw record gets its place in the painter's order. Properties of an
 * appearance type choose a priority, the priority gives a render class and a layer, and these
 * combine with floor, field and stack position into a sort key, where a smaller key is drawn
 * earlier. The records also work out their pixel position from the field, the offset and the
 * sprite size. The last test carries key and position over into the compact record.
 */
#include "TBoxSpriteInfo.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "renderer/RenderPriorityOfAppearanceType.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"

#include <gtest/gtest.h>

namespace {

using zarno::appearances::EAppearanceKind;
using zarno::appearances::TAppearanceType;
using zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo;
using zarno::worldmap::renderPriorityOfAppearanceType;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapSubfieldExtent;

// Just the field and the priority are required. The default sprite is made anew on each call, and
// the offset and the sublayer stay at zero.
TAppearanceInstanceSpriteDrawCommandInfo recordAt(const TWorldMapCoordinate& At, unsigned Priority, int OrderIndex = 0,
    std::shared_ptr<rendertest::TBoxSpriteInfo> pSprite = rendertest::squareSprite(1))
{
    return TAppearanceInstanceSpriteDrawCommandInfo(
        std::move(pSprite), At, TWorldMapSubfieldExtent(), OrderIndex, Priority, 0);
}

// The rows set several properties at once to show which one wins. An effect or missile is settled
// by its kind, so the missile row gives 0 despite top and creature. For the rest the order is top,
// creature, bottom, clip, bank, lying, and 6 if none applies. The numbers are not the drawing
// order: ground has 9 and is drawn early, a missile has 0 and is drawn last.
TEST(SpriteDrawRecords, RenderPriorityFollowsTheFirstMatchingRule)
{
    struct TRow
    {
        const char* name;
        EAppearanceKind kind;
        bool topEffect, top, bottom, clip, bank, lying, creature;
        int expected;
    };
    const TRow Rows[] = {
        { "top effect", EAppearanceKind::EFFECT, true, true, false, false, false, false, false, 1 },
        { "effect", EAppearanceKind::EFFECT, false, true, false, false, false, false, false, 2 },
        { "missile", EAppearanceKind::MISSILE, false, true, false, false, false, false, true, 0 },
        { "top before creature", EAppearanceKind::OBJECT, false, true, true, false, true, false, true, 3 },
        { "creature before bottom", EAppearanceKind::OUTFIT, false, false, true, true, true, true, true, 4 },
        { "bottom before clip", EAppearanceKind::OBJECT, false, false, true, true, true, true, false, 7 },
        { "clip before ground", EAppearanceKind::OBJECT, false, false, false, true, true, true, false, 8 },
        { "ground before lying", EAppearanceKind::OBJECT, false, false, false, false, true, true, false, 9 },
        { "lying object", EAppearanceKind::OBJECT, false, false, false, false, false, true, false, 5 },
        { "anything else", EAppearanceKind::OBJECT, false, false, false, false, false, false, false, 6 },
    };
    for (const TRow& Row : Rows) {
        TAppearanceType Type;
        Type.kind = Row.kind;
        Type.topEffect = Row.topEffect;
        Type.top = Row.top;
        Type.bottom = Row.bottom;
        Type.clip = Row.clip;
        Type.hasBank = Row.bank;
        Type.lyingObject = Row.lying;
        EXPECT_EQ(renderPriorityOfAppearanceType(Type, Row.creature), Row.expected) << Row.name;
    }
}

TEST(SpriteDrawRecords, PriorityGivesRenderClassLayerAndAPixelPositionShiftedPerFloor)
{
    struct TRow
    {
        unsigned priority;
        int renderClass;
        int layer;
    };
    // Priorities 5 and 6 share class 2 and layer 3, so lying and common objects are ordered by
    // other fields. Values above 9 are accepted and fall to class 2, layer 0.
    const TRow Rows[] = { { 0, 5, 8 }, { 1, 4, 0 }, { 2, 3, 7 }, { 3, 2, 6 }, { 4, 2, 5 }, { 5, 2, 3 }, { 6, 2, 3 },
        { 7, 2, 2 }, { 8, 1, 1 }, { 9, 1, 0 }, { 10, 2, 0 }, { 4000, 2, 0 } };
    for (const TRow& Row : Rows) {
        const auto Record = recordAt(TWorldMapCoordinate(100, 200, 7), Row.priority, 3);
        EXPECT_EQ(Record.renderClass, Row.renderClass) << Row.priority;
        EXPECT_EQ(Record.layer, Row.layer) << Row.priority;
        EXPECT_EQ(Record.orderIndex, 3);
        EXPECT_EQ(Record.secondaryOrderIndex, 0);
        // The position is the field's bottom-right corner less the sprite size: 32 * (100 + 7 + 1)
        // - 32 = 3424 = 32 * 107.
        EXPECT_EQ(Record.pixelX, 32 * 107) << "a 32 x 32 sprite covers its field, one field up-left per floor";
        EXPECT_EQ(Record.pixelY, 32 * 207);
    }

    // Larger sprites grow up and left from the field's bottom-right corner; the offset moves them.
    const TAppearanceInstanceSpriteDrawCommandInfo Large(
        std::make_shared<rendertest::TBoxSpriteInfo>(2, QSize(64, 96), QRect(0, 0, 64, 96)),
        TWorldMapCoordinate(10, 10, 0), TWorldMapSubfieldExtent(-8, 4, 0), 0, 6, 1);
    // The right edge of field 10 on floor 0 is 32 * 11 = 352, so x is 352 - 8 - 64 = 280 and y is
    // 352 + 4 - 96 = 260.
    EXPECT_EQ(Large.pixelX, 32 * 11 - 8 - 64);
    EXPECT_EQ(Large.pixelY, 32 * 11 + 4 - 96);
    EXPECT_EQ(Large.subLayer, 1);
}

TEST(SpriteDrawRecords, KeysGiveThePaintersOrder)
{
    const TWorldMapCoordinate Field(32000, 32000, 7);
    const auto Ground = recordAt(Field, 9);
    const auto Bottom = recordAt(Field, 7);
    const auto Common = recordAt(Field, 6);
    const auto Creature = recordAt(Field, 4);
    const auto Top = recordAt(Field, 3);
    const auto Effect = recordAt(Field, 2);
    const auto TopEffect = recordAt(Field, 1);
    const auto Missile = recordAt(Field, 0);
    // Ordered from the first drawn to the last. All records lie on one field with the same stack
    // position, so the priority alone separates them.
    const std::vector<const TAppearanceInstanceSpriteDrawCommandInfo*> InOrder
        = { &Ground, &Bottom, &Common, &Creature, &Top, &Effect, &TopEffect, &Missile };
    // Comparing neighbours is enough, since a chain of smaller keys orders the whole list.
    for (std::size_t Index = 1; Index < InOrder.size(); ++Index)
        EXPECT_LT(InOrder[Index - 1]->sortKey(), InOrder[Index]->sortKey()) << "position " << Index;

    // Any record of a deeper floor comes first, whatever its other fields.
    EXPECT_LT(recordAt(TWorldMapCoordinate(40000, 40000, 7), 0, 255).sortKey(),
        recordAt(TWorldMapCoordinate(0, 0, 6), 9).sortKey());
    // Diagonals from the top-left outwards, along one diagonal from left to right.
    EXPECT_LT(recordAt(TWorldMapCoordinate(5, 5, 7), 9).sortKey(), recordAt(TWorldMapCoordinate(4, 7, 7), 9).sortKey());
    // Both fields lie on the diagonal 4 + 7 = 5 + 6 = 11, so the smaller x comes first.
    EXPECT_LT(recordAt(TWorldMapCoordinate(4, 7, 7), 9).sortKey(), recordAt(TWorldMapCoordinate(5, 6, 7), 9).sortKey());
    // Lying and common objects share their layer: the stack position decides.
    EXPECT_LT(recordAt(Field, 6, 1).sortKey(), recordAt(Field, 5, 2).sortKey());
    // Among top effects of a field the later one is drawn first.
    EXPECT_GT(recordAt(Field, 1, 0).sortKey(), recordAt(Field, 1, 1).sortKey());

    auto Secondary = recordAt(Field, 4, 2);
    // The key follows a field changed after construction, because sortKey() works from the current
    // values. The secondary index ranks below the order index: 2 with a secondary 3 falls between
    // plain 2 and plain 3.
    Secondary.secondaryOrderIndex = 3;
    EXPECT_GT(Secondary.sortKey(), recordAt(Field, 4, 2).sortKey());
    EXPECT_LT(Secondary.sortKey(), recordAt(Field, 4, 3).sortKey());
}

TEST(SpriteDrawRecords, LargeGroundSortsWithTheObjectsUnlessItsContentStartsAFieldIn)
{
    const TWorldMapCoordinate Field(100, 100, 7);
    // Both sprites are 64 x 64 and differ in their content: one fills the whole image, the other
    // starts 32 pixels in, which leaves just the ground's own field.
    auto pReaching = std::make_shared<rendertest::TBoxSpriteInfo>(1, QSize(64, 64), QRect(0, 0, 64, 64));
    auto pInner = std::make_shared<rendertest::TBoxSpriteInfo>(2, QSize(64, 64), QRect(32, 32, 32, 32));
    const auto Reaching = recordAt(Field, 9, 0, pReaching);
    const auto Inner = recordAt(Field, 9, 0, pInner);
    EXPECT_EQ(Reaching.renderClass, 1);
    // renderClass itself stays 1; only the effective class rises to 2, the class of the objects.
    EXPECT_EQ(Reaching.effectiveRenderClass(), 2);
    EXPECT_EQ(Inner.effectiveRenderClass(), 1);

    // An object on the field up-left (earlier diagonal) is drawn over the reaching ground but below the inner one.
    const auto Object = recordAt(TWorldMapCoordinate(99, 99, 7), 6);
    // With equal classes the diagonal decides: 100 + 100 = 200 comes after 99 + 99 = 198, so the
    // reaching ground gets the greater key and is drawn later than the object.
    EXPECT_GT(Reaching.sortKey(), Object.sortKey());
    // The inner ground stays in class 1, and the class outweighs the diagonal, so it is drawn
    // before the object although its diagonal is later.
    EXPECT_LT(Inner.sortKey(), Object.sortKey());
}

TEST(SpriteDrawRecords, TheCompactRecordKeepsKeyPositionAndFloor)
{
    const auto Full = recordAt(TWorldMapCoordinate(7, 8, 5), 6, 4);
    const zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact Compact(Full);
    // The compact record stores the key as a field, whereas the full one computes it on each call.
    // Values that go into the key must therefore be final before the conversion.
    EXPECT_EQ(Compact.sortKey, Full.sortKey());
    // Floor 5 shifts the field (7, 8) to 7 + 5 = 12 and 8 + 5 = 13.
    EXPECT_EQ(Compact.pixelX, 32 * 12);
    EXPECT_EQ(Compact.pixelY, 32 * 13);
    EXPECT_EQ(Compact.z, 5);
    EXPECT_FALSE(Compact.hidden);
    EXPECT_EQ(Compact.highlight, 0);
    // The pointers are equal: the compact record shares the sprite with the full one instead of
    // cloning it.
    EXPECT_EQ(Compact.spriteInfo, Full.spriteInfo);
    EXPECT_EQ(Compact.boundingRect(), QRect(32 * 12, 32 * 13, 32, 32));
}

} // namespace
