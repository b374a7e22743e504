/*
 * Creates appearance instances through a factory fed with a generated appearances file, then
 * checks which picture, position, text or end state they report. Most tests take the current
 * sprite's id and turn it back into a column and row of the sprite grid, so the expectations name
 * grid cells instead of raw ids. Time moves only through the timestamps passed to update, which
 * must therefore rise in the order an animation would see them. Outfits are checked layer by
 * layer, because their pictures are stacks of masked sprites.
 */
#include "assetgen/TAppearancesFileBuilder.h"

#include "animation/TAnimator.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TDelayedEffectInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "appearances/sprites/TAppearanceInstanceSpriteSequence.h"
#include "appearances/sprites/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "shared/text/ColorCodes.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::appearances;
using assetgen::TAppearancesFileBuilder;
using zarno::worldmap::TWorldMapCoordinate;

class AppearanceInstances : public ::testing::Test
{
protected:
    std::shared_ptr<TAppearancesManager> m_pManager = TAppearancesFileBuilder::standard().load();
    // Must stay declared after m_pManager: members are initialised in declaration order, and this
    // initialiser reads the manager.
    TAppearanceInstanceFactory m_Factory { m_pManager };

    static TSpritePattern patternOf(const TAppearanceInstance& Instance)
    {
        return patternOfSprite(Instance, spriteIdOf(Instance.currentSpriteInfo()));
    }
    // Gives 0 for a null pointer or for a sprite info that does not come straight from a
    // spritesheet, such as a layered one.
    static quint32 spriteIdOf(const TAppearanceInstance::TSpriteInfoPointer& pInfo)
    {
        const auto* pSheet = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(pInfo.get());
        return pSheet ? pSheet->spriteID() : 0;
    }
    // The single-layer, single-phase sprite grids of the fixture start at their first sprite id.
    static TSpritePattern patternOfSprite(const TAppearanceInstance& Instance, quint32 SpriteID)
    {
        const TAppearanceTypeSpritesInfo& Group
            = Instance.appearanceType().frameGroupReference(EFrameGroup::OBJECT_INITIAL);
        // Undoes the row-by-row numbering of the grid. In a grid 4 wide and 2 high, a sprite 5
        // past the first gives column 5 % 4 = 1 and row 5 / 4 = 1. The depth is reported as 0
        // without being worked out, so objects with several depths, layers or phases cannot be
        // checked this way.
        const quint32 Index = SpriteID - Group.sprites.front()->spriteID;
        return TSpritePattern { Index % Group.patternWidth, (Index / Group.patternWidth) % Group.patternHeight, 0 };
    }
};

TEST(AppearanceInstanceIdentifiers, AreConsecutiveFromOneInAFreshProcess)
{
    // A re-executed test program makes its first instance here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process and can report back only through its exit code, hence
    // the single combined condition: 0 if the ids are 1 and 2 and the copy carries the id of its
    // source, 1 otherwise. A copy that drew an id of its own would fail it.
    EXPECT_EXIT(
        {
            const auto pManager = TAppearancesFileBuilder::standard().load();
            TAppearanceInstanceFactory Factory(pManager);
            const auto pFirst = Factory.createObject(100, TWorldMapCoordinate(), TAnimationInfo {});
            const auto pSecond = Factory.createObject(100, TWorldMapCoordinate(), TAnimationInfo {});
            const TObjectAppearanceInstance Copy(*pSecond);
            std::exit(pFirst->uniqueId() == 1 && pSecond->uniqueId() == 2 && Copy.uniqueId() == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(AppearanceInstances, CountsPickTheStackPicture)
{
    // Counts choose a picture by range, not by value. 0 looks like 1, 4 takes the last column of
    // the first row, and 9 is already in the second row. 24 and 25 lie on either side of a
    // threshold, and 50 and 255 share the final picture.
    const std::vector<std::pair<quint8, TSpritePattern>> Cases { { 0, { 0, 0, 0 } }, { 1, { 0, 0, 0 } },
        { 4, { 3, 0, 0 } }, { 9, { 0, 1, 0 } }, { 24, { 1, 1, 0 } }, { 25, { 2, 1, 0 } }, { 50, { 3, 1, 0 } },
        { 255, { 3, 1, 0 } } };
    for (const auto& [Count, Expected] : Cases) {
        const auto pInstance = m_Factory.createCumulativeObject(TAppearancesFileBuilder::CumulativeObject, Count, {});
        EXPECT_EQ(patternOf(*pInstance), Expected) << "count " << int(Count);
    }
    const auto pSingle = m_Factory.createCumulativeObject(TAppearancesFileBuilder::PlainObject, 25, {});
    EXPECT_EQ(spriteIdOf(pSingle->currentSpriteInfo()), 1u) << "a 1 x 1 grid has one picture for every count";
}

TEST_F(AppearanceInstances, LiquidsPickTheirColumnAndRow)
{
    // The cells do not follow the numeric order of the liquids: 2 lies in row 1, while 5 lies in
    // row 0. The values 19 and 200 both end up with the picture of liquid 1.
    const std::vector<std::pair<quint8, TSpritePattern>> Cases { { 0, { 0, 0, 0 } }, { 1, { 1, 0, 0 } },
        { 2, { 3, 1, 0 } }, { 5, { 2, 0, 0 } }, { 18, { 0, 2, 0 } }, { 19, { 1, 0, 0 } }, { 200, { 1, 0, 0 } } };
    for (const auto& [Liquid, Expected] : Cases) {
        const auto pInstance = m_Factory.createLiquidObject(
            TAppearancesFileBuilder::LiquidContainer, static_cast<ELiquidType>(Liquid), {});
        EXPECT_EQ(patternOf(*pInstance), Expected) << "liquid " << int(Liquid);
    }
}

TEST_F(AppearanceInstances, HookDirectionsKeepTheLastColumn)
{
    const auto pObject = m_Factory.createObject(TAppearancesFileBuilder::HangableObject, TWorldMapCoordinate(), {});
    // The cast to a reference throws std::bad_cast if createObject returned another class, so this
    // line also checks that the factory picks the hangable instance from the type alone.
    auto& Hangable = dynamic_cast<THangableObjectAppearanceInstance&>(*pObject);
    // Direction 2 shows column 1, but the getter has to return the 2 that was set and not the
    // column derived from it.
    Hangable.setHookDirection(2);
    EXPECT_EQ(patternOf(Hangable), (TSpritePattern { 1, 0, 0 }));
    EXPECT_EQ(Hangable.hookDirection(), 2u);
}

TEST_F(AppearanceInstances, PositionsPickTheFloorPicture)
{
    // The coordinates of the field choose the cell: x 5 shows column 1 and y 2 shows row 0.
    const auto pFloor = m_Factory.createObject(TAppearancesFileBuilder::FloorObject, TWorldMapCoordinate(5, 2, 7), {});
    EXPECT_EQ(patternOf(*pFloor), (TSpritePattern { 1, 0, 0 }));
}

TEST_F(AppearanceInstances, WearoutAmountsShowTheFullAndTheShortCount)
{
    const QChar Separator(0x9C);
    // Each call makes a new instance, so no text carries over between the checks. The result holds
    // two spellings around the separator, the full one first: 1000 gives "1,000" and ">999",
    // whereas 999 still fits and reads the same twice.
    const auto text = [this](quint32 Count, bool Hidden, bool Force) {
        return m_Factory.createWearoutObject(TAppearancesFileBuilder::WearoutObject, Count, Hidden, {})
            ->amountText(Force);
    };
    EXPECT_EQ(text(1000, false, false), QString("1,000") + Separator + ">999");
    EXPECT_EQ(text(999, false, false), QString("999") + Separator + "999");
    // A hidden amount gives an empty text without even the separator; forcing it brings back both
    // spellings.
    EXPECT_EQ(text(5, true, false), QString());
    EXPECT_EQ(text(5, true, true), QString("5") + Separator + "5");
}

TEST_F(AppearanceInstances, ExpiryTicksInWholeSecondsAndNeverGoesNegative)
{
    const auto pExpire
        = m_Factory.createExpireObject(TAppearancesFileBuilder::ExpireObject, 1500, false, false, { 1000 });
    // The count starts at 1000. At 1999 only 999 ms have passed, so nothing is taken off and
    // update reports no change; at 2000 a whole second is due and 1500 drops to 500.
    EXPECT_FALSE(pExpire->update(1999));
    EXPECT_EQ(pExpire->remainingMilliseconds(), 1500);
    EXPECT_TRUE(pExpire->update(2000));
    EXPECT_EQ(pExpire->remainingMilliseconds(), 500);
    // 1200 ms after the last tick, a full second is due but only 500 ms remain, so the rest is
    // held at 0. From then on update returns false, as there is nothing left to change.
    EXPECT_TRUE(pExpire->update(3200));
    EXPECT_EQ(pExpire->remainingMilliseconds(), 0);
    EXPECT_TRUE(pExpire->remainingTimeText(true).isEmpty());
    EXPECT_FALSE(pExpire->update(9000));

    // The fourth argument, true here, stops the countdown: five seconds pass and the full 1500 ms
    // remain.
    const auto pStopped = m_Factory.createExpireObject(TAppearancesFileBuilder::ExpireObject, 1500, false, true, { 0 });
    pStopped->update(5000);
    EXPECT_EQ(pStopped->remainingMilliseconds(), 1500);
}

TEST_F(AppearanceInstances, FieldEffectsSitAboveTheirElevation)
{
    const auto pEffect = m_Factory.createFieldEffect(13, TWorldMapCoordinate(10, 20, 7), 8, {});
    // A field is 32 subfield units wide, and the elevation of 8 is taken off both axes: 10 x 32 -
    // 8 = 312 and 20 x 32 - 8 = 632. The floor stays as it is.
    EXPECT_EQ(pEffect->subfieldPosition(), (zarno::worldmap::TWorldMapSubfieldCoordinate(312, 632, 7)));
    EXPECT_FALSE(pEffect->isFinished()) << "an endless animation never finishes by itself";
}

TEST(FieldEffects, ACountedAnimationLeavesItsFieldAfterItsLastPassWhateverItsPhaseCount)
{
    namespace file = zarno::protobuf::appearances;
    struct TRow
    {
        const char* name;
        quint32 id;
        quint32 phases;
        qint64 leavesAt;
    };
    // Two passes at 100 ms per phase: 1 x 100 x 2 = 200 and 3 x 100 x 2 = 600. The single picture
    // matters because it never changes phase, so its end cannot be noticed from a phase change.
    const TRow Rows[] = { { "one picture", 20, 1, 200 }, { "three pictures", 21, 3, 600 } };
    TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
    for (const TRow& Row : Rows) {
        auto& Info = TAppearancesFileBuilder::addFrameGroup(
            Builder.addEffect(Row.id), file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 44, Row.phases);
        // mutable_animation creates a missing animation on access, and that one would have no
        // phases. The phases are therefore added first where the group has none.
        if (!Info.has_animation()) {
            TAppearancesFileBuilder::animate(Info, Row.phases);
        }
        Info.mutable_animation()->set_loop_type(zarno::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED);
        Info.mutable_animation()->set_loop_count(2);
    }
    // Loading comes after the loop so that both effects are in the file the factory reads.
    TAppearanceInstanceFactory Factory(Builder.load());
    for (const TRow& Row : Rows) {
        const auto pEffect = Factory.createFieldEffect(
            static_cast<quint16>(Row.id), TWorldMapCoordinate(10, 20, 7), 0, TAnimationInfo { 0 });
        // Updated frame by frame, as the world map does.
        for (qint64 Timestamp = 0; Timestamp < Row.leavesAt; Timestamp += 50) {
            pEffect->update(Timestamp);
        }
        // One millisecond before the end the effect must still be there; the next update, exactly
        // at the end, has to finish it.
        pEffect->update(Row.leavesAt - 1);
        EXPECT_FALSE(pEffect->isFinished()) << Row.name;
        pEffect->update(Row.leavesAt);
        EXPECT_TRUE(pEffect->isFinished()) << Row.name;
    }
}

TEST_F(AppearanceInstances, MissilesShowTheirDirectionAndFlyByTheSquareRootOfTheDistance)
{
    const auto pMissile = m_Factory.createMissile(TAppearancesFileBuilder::Missile, TWorldMapCoordinate(100, 100, 7), 0,
        TWorldMapCoordinate(101, 100, 7), 0, { 0 });
    EXPECT_EQ(patternOf(*pMissile), (TSpritePattern { 2, 1, 0 }));
    pMissile->update(75);
    // One field takes 150 ms, so 75 ms is halfway: 100 x 32 + 16 = 3216.
    EXPECT_EQ(pMissile->subfieldPosition().x, 3216);
    EXPECT_FALSE(pMissile->isFinished());
    pMissile->update(150);
    EXPECT_TRUE(pMissile->isFinished());

    // Straight flights use the middle cell of each side in a 3 x 3 arrangement: north at the top,
    // south at the bottom, west on the left. A missile aimed at its own field has no direction and
    // shows the same cell as one flying east.
    const std::vector<std::pair<TWorldMapCoordinate, TSpritePattern>> Directions {
        { TWorldMapCoordinate(100, 90, 7), { 1, 0, 0 } }, { TWorldMapCoordinate(100, 110, 7), { 1, 2, 0 } },
        { TWorldMapCoordinate(90, 100, 7), { 0, 1, 0 } }, { TWorldMapCoordinate(100, 100, 7), { 2, 1, 0 } }
    };
    for (const auto& [Target, Expected] : Directions) {
        const auto pFlight = m_Factory.createMissile(
            TAppearancesFileBuilder::Missile, TWorldMapCoordinate(100, 100, 7), 0, Target, 0, { 0 });
        EXPECT_EQ(patternOf(*pFlight), Expected) << Target.x << "," << Target.y;
    }
    const auto pFar = m_Factory.createMissile(TAppearancesFileBuilder::Missile, TWorldMapCoordinate(100, 100, 7), 0,
        TWorldMapCoordinate(109, 100, 7), 0, { 0 });
    // The square root of 9 is 3, so the flight lasts 450 ms and is not over at 449. A duration
    // linear in the distance would be 1350 ms, which this check alone would not tell apart.
    pFar->update(449);
    EXPECT_FALSE(pFar->isFinished()) << "nine fields fly 3 x 150 ms";
}

TEST_F(AppearanceInstances, DelayedEffectsWaitStrictlyPastTheirDelay)
{
    // Stands in for a real effect to record the timestamp that the delaying wrapper passes on. Its
    // update returns true each time, so a false from the wrapper shows that the call was held
    // back.
    class TRecordingEffect : public TFieldEffectInstance
    {
    public:
        using TFieldEffectInstance::TFieldEffectInstance;
        bool update(const qint64& Timestamp) override
        {
            lastTimestamp = Timestamp;
            return true;
        }
        // Starts at a value that none of the timestamps used here can produce, so an effect that
        // was never updated is recognisable.
        qint64 lastTimestamp = -1;
    };
    const TAppearanceType& Type = m_Factory.appearanceType(EAppearanceKind::EFFECT, 13);
    auto pEffect
        = std::make_shared<TRecordingEffect>(Type, TWorldMapCoordinate(3, 4, 7), quint8(0), TAnimationInfo { 1000 });
    TDelayedEffectInstance Delayed(pEffect, 1000, 500);
    std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo> Drawn;
    // The delay runs from 1000 to 1500. The end itself still counts as waiting, which is why 1500
    // is tested along with 1200.
    for (const qint64 Timestamp : { 1200, 1500 }) {
        EXPECT_FALSE(Delayed.update(Timestamp));
        Delayed.appendSpriteDrawInfos(TWorldMapCoordinate(3, 4, 7), Drawn);
        EXPECT_TRUE(Drawn.empty()) << Timestamp;
        EXPECT_EQ(Delayed.appearanceType().id, 0) << "hidden behind its dummy type";
    }
    EXPECT_TRUE(Delayed.update(1501));
    // The effect receives the time less the delay, 1501 - 500 = 1001. Measured from its own start
    // of 1000 it is 1 ms old and plays from the beginning, instead of skipping its first 500 ms.
    EXPECT_EQ(pEffect->lastTimestamp, 1001);
    EXPECT_EQ(Delayed.appearanceType().id, 13);
    // Drawn was empty after both earlier rounds and is not cleared in between, so the one entry
    // comes from this call.
    Delayed.appendSpriteDrawInfos(TWorldMapCoordinate(3, 4, 7), Drawn);
    EXPECT_EQ(Drawn.size(), 1u);
}

TEST_F(AppearanceInstances, ReverseAddonsDrawTheSecondAddonFirst)
{
    TOutfitConfiguration Configuration;
    Configuration.firstAddon = true;
    Configuration.secondAddon = true;
    // Returns the pattern row of each layer in drawing order: 0 is the outfit itself, 1 the first
    // add-on, 2 the second. The integer division drops the layer and direction parts of the id, so
    // 163 gives 18 / 8 = 2.
    const auto layerRows = [&](zarno::creatures::ECreatureLookDirection Direction) {
        const auto pOutfit
            = m_Factory.createOutfit(TAppearancesFileBuilder::MaskedOutfit, Direction, Configuration, {});
        const auto* pLayered
            = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(pOutfit->idleSpriteInfo().get());
        std::vector<quint32> Rows;
        for (const auto& pLayer : pLayered ? pLayered->layers() : TLayeredAppearanceInstanceSpriteInfo::TLayers {}) {
            const auto& Masked = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo&>(*pLayer);
            // Idle sprites start at 145: 2 layers x 4 directions per row.
            Rows.push_back((Masked.base()->spriteID - 145) / 8);
        }
        return Rows;
    };
    // Later layers cover earlier ones. Facing east, the first add-on is drawn last and ends up on
    // top; facing west, the second one does.
    EXPECT_EQ(layerRows(zarno::creatures::ECreatureLookDirection::EAST), (std::vector<quint32> { 0, 2, 1 }));
    EXPECT_EQ(layerRows(zarno::creatures::ECreatureLookDirection::WEST), (std::vector<quint32> { 0, 1, 2 }));
}

TEST_F(AppearanceInstances, CustomizedOutfitsColourEveryLayerOfEveryPictureAndTheirPortrait)
{
    TOutfitConfiguration Configuration;
    Configuration.head = 1;
    Configuration.torso = 20;
    Configuration.legs = 40;
    Configuration.detail = 60;
    Configuration.firstAddon = true;
    // The order is part of the check: head, torso, legs, detail, as the masked sprites list their
    // colours. Four different values make a swap of two of them visible.
    const std::array<QColor, 4> Colours { zarno::shared::createColorFromEightBitHSV(1),
        zarno::shared::createColorFromEightBitHSV(20), zarno::shared::createColorFromEightBitHSV(40),
        zarno::shared::createColorFromEightBitHSV(60) };
    // A layer that is not a masked sprite becomes a null entry instead of being left out, so the
    // size stays right and the null check in the loop below catches it.
    const auto layersOf = [](const TAppearanceInstance::TSpriteInfoPointer& pInfo) {
        const auto* pLayered = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(pInfo.get());
        std::vector<const TMaskedAppearanceInstanceSpriteInfo*> Layers;
        for (const auto& pLayer : pLayered ? pLayered->layers() : TLayeredAppearanceInstanceSpriteInfo::TLayers {}) {
            Layers.push_back(dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(pLayer.get()));
        }
        return Layers;
    };

    const auto pOutfit = m_Factory.createOutfit(
        TAppearancesFileBuilder::MaskedOutfit, zarno::creatures::ECreatureLookDirection::NORTH, Configuration, {});
    for (const auto& pInfo :
        { pOutfit->idleSpriteInfo(), pOutfit->movingSpriteInfo(), pOutfit->portraitSpriteInfo() }) {
        const auto Layers = layersOf(pInfo);
        // Has to stop the test on failure, since the calls to front and back further down need
        // layers to exist.
        ASSERT_EQ(Layers.size(), 2u) << "the coloured base and the first add-on";
        for (const auto* pLayer : Layers) {
            ASSERT_TRUE(pLayer);
            EXPECT_EQ(pLayer->colors(), Colours);
        }
    }
    // Idle sprites start at 145, two layers per direction, four directions per row; the portrait faces south.
    EXPECT_EQ(layersOf(pOutfit->idleSpriteInfo()).front()->base()->spriteID, 145u);
    // South lies two directions after north, and each direction takes two ids: 145 + 2 x 2 = 149.
    // The first add-on is one row of eight further on, at 157.
    EXPECT_EQ(layersOf(pOutfit->portraitSpriteInfo()).front()->base()->spriteID, 149u);
    EXPECT_EQ(layersOf(pOutfit->portraitSpriteInfo()).back()->base()->spriteID, 157u);

    // Only one of the four colours changes. Equality has to notice it; the check on the hash asks
    // for more than hashes in general promise, as unequal values may share one.
    Configuration.legs = 41;
    const auto pOtherLegs = m_Factory.createOutfit(
        TAppearancesFileBuilder::MaskedOutfit, zarno::creatures::ECreatureLookDirection::NORTH, Configuration, {});
    EXPECT_FALSE(pOtherLegs->idleSpriteInfo()->equals(*pOutfit->idleSpriteInfo()));
    EXPECT_NE(pOtherLegs->idleSpriteInfo()->hash(), pOutfit->idleSpriteInfo()->hash());
}

TEST_F(AppearanceInstances, AnAnimatorPhasePastTheSpriteInfosShowsTheLastOne)
{
    // A damaged file: three phases announced for a group with one picture.
    TAppearanceTypeSpritesInfo Group;
    Group.sprites.push_back(std::make_shared<zarno::sprites::TSpriteFromSpritesheetInfo>());
    Group.sprites.front()->spriteID = 7;
    Group.animated = true;
    for (int Phase = 0; Phase < 3; ++Phase) {
        Group.animation.appendFixedPhase(100);
    }
    // Starts the animator at the last of the three phases, whose index 2 lies past the only
    // picture.
    Group.animation.defaultStartPhase = 2;
    TAppearanceInstanceSpriteSequence Sequence(std::make_shared<TAppearanceTypeSpritesInfo>(Group));
    Sequence.setPattern({}, {}, {}, false);
    // Makes sure the animator really stands at phase 2. At phase 0 the comparison below would hold
    // without any limit on the index.
    ASSERT_EQ(Sequence.animator()->getCurrentPhase(), 2);
    EXPECT_EQ(Sequence.currentSpriteInfo(), Sequence.spriteInfos().back());
}

} // namespace
