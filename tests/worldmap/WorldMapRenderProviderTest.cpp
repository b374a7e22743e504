#include "TTestAppearanceTypes.h"
#include "support/TManualClock.h"
#include "support/TScopedActiveRenderer.h"

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/instances/TDelayedEffectInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/instances/TWorldMapAppearanceInstance.h"
#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"
#include "config/EClientOption.h"
#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "protocol/types/MapAreas.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/overlays/TAmbientLightStorage.h"
#include "worldmap/overlays/TLightMap.h"

#include <gtest/gtest.h>

#include <QQuickItem>

using zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;
using zarno::worldmap::TWorldMapRenderProvider;

namespace {

// A plain sprite of a chosen size; its pixel position tells the records apart.
class TSizedSpriteInfo : public zarno::appearances::IAppearanceInstanceSpriteInfo
{
public:
    explicit TSizedSpriteInfo(QSize Size)
        : m_Size(Size)
    {
    }
    std::unique_ptr<zarno::sprites::ISpriteIdentifier> clone() const override
    {
        // Copies the size only; the copy is a different object and so does not compare equal to
        // this one.
        return std::make_unique<TSizedSpriteInfo>(*this);
    }
    // Equality is identity: two sprites of the same size stay distinct, so separate objects are
    // never taken for one picture.
    bool equals(const zarno::sprites::ISpriteIdentifier& Other) const override { return &Other == this; }
    // One value for all sprites keeps the rule that equal sprites have equal hashes; it can only
    // cause collisions.
    quint32 hash() const override { return 0; }
    qint32 spriteInfoKind() const override { return 1; }
    QRect sourceRect() const override { return QRect(QPoint(0, 0), m_Size); }
    QSize spriteSize() const override { return m_Size; }

private:
    QSize m_Size;
};

// An object that shows one sprite on its field; it may stand in for a creature.
class TSpriteObject : public zarno::appearances::TWorldMapAppearanceInstance
{
public:
    // The sprite is made once and shared by the draw infos, so repeated frames refer to the same
    // picture.
    TSpriteObject(const zarno::appearances::TAppearanceType& Type, QSize Size, bool ActsAsCreature)
        : TWorldMapAppearanceInstance(Type, zarno::appearances::TAnimationInfo {})
        , m_pSprite(std::make_shared<TSizedSpriteInfo>(Size))
        , m_ActsAsCreature(ActsAsCreature)
    {
    }
    // Adds exactly one draw info per call, so the number of records in a frame can be worked out
    // from the number of objects placed.
    void appendSpriteDrawInfos(const TWorldMapCoordinate& Position,
        std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& DrawInfos) const override
    {
        zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo Info;
        Info.appearanceType = &appearanceType();
        Info.spriteInfo = m_pSprite;
        Info.position = Position;
        Info.displacement = displacement();
        // Marks the record as a creature's without there being a creature in the storage, which is
        // enough to test the drawing order.
        Info.isOutfit = m_ActsAsCreature;
        DrawInfos.push_back(Info);
    }

private:
    std::shared_ptr<TSizedSpriteInfo> m_pSprite;
    bool m_ActsAsCreature;
};

// A container that shows one sprite, with the effect it shows on its field while loot highlighting is on.
class TSpriteContainer : public zarno::appearances::TContainerObjectAppearanceInstance
{
public:
    // Hands the effect on to the base class and keeps no copy of it here.
    TSpriteContainer(const zarno::appearances::TAppearanceType& Type,
        std::shared_ptr<zarno::appearances::TFieldEffectInstance> pFieldEffect)
        : TContainerObjectAppearanceInstance(
            Type, {}, {}, false, 0, std::move(pFieldEffect), zarno::appearances::TAnimationInfo {})
        , m_pSprite(std::make_shared<TSizedSpriteInfo>(QSize(32, 32)))
    {
    }
    // Adds the container's own sprite and nothing for the effect, so an extra record in a frame
    // does not come from this method.
    void appendSpriteDrawInfos(const TWorldMapCoordinate& Position,
        std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& DrawInfos) const override
    {
        zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo Info;
        Info.appearanceType = &appearanceType();
        Info.spriteInfo = m_pSprite;
        Info.position = Position;
        Info.displacement = displacement();
        DrawInfos.push_back(Info);
    }

private:
    std::shared_ptr<TSizedSpriteInfo> m_pSprite;
};

// An outfit that stands and walks with one sprite of its own.
class TOneSpriteOutfit : public zarno::appearances::TOutfitAppearanceInstance
{
public:
    explicit TOneSpriteOutfit(const zarno::appearances::TAppearanceType& Type)
        : TOutfitAppearanceInstance(Type, 2, zarno::appearances::TAnimationInfo {})
        , m_pSprite(std::make_shared<TSizedSpriteInfo>(QSize(32, 32)))
    {
    }
    // Colours and movement are ignored, so the outfit's picture is the same whatever the creature
    // does.
    void setLook(quint8, quint8, quint8, bool) override { }
    void setMovementProgress(const qint64&, const qint64&) override { }
    // The idle and the moving picture are the same pointer, so it makes no difference to the
    // records which of the two is asked for.
    const TSpriteInfoPointer& idleSpriteInfo() const override { return m_pSprite; }
    const TSpriteInfoPointer& movingSpriteInfo() const override { return m_pSprite; }

private:
    TSpriteInfoPointer m_pSprite;
};

// Effects and missiles move as they do in the game; only their picture is a plain sprite.
template <typename TEffect> class TOneSpriteEffect : public TEffect
{
public:
    using TEffect::TEffect;
    // Replaces the picture and nothing else; position, timing and end of life remain those of
    // TEffect.
    const zarno::appearances::TAppearanceInstance::TSpriteInfoPointer& currentSpriteInfo() const override
    {
        return m_pSprite;
    }

private:
    // The constructors are inherited and know nothing of this member, so its default initializer
    // is what fills it.
    zarno::appearances::TAppearanceInstance::TSpriteInfoPointer m_pSprite
        = std::make_shared<TSizedSpriteInfo>(QSize(32, 32));
};

// The scoped renderer is the first member, so it is in force before the provider is constructed
// and is released after the provider is gone.
class WorldMapRenderProvider : public ::testing::Test
{
protected:
    // The program's views are drawn by the software scene graph; the provider is tested as a renderer with shaders
    // runs it, which alone blends a light map.
    const testsupport::TScopedActiveRenderer m_Renderer { zarno::config::EQtRenderer::DesktopOpenGL };

    // Light, loot and target highlighting start switched off, so a frame holds just the records of
    // the placed objects and a test turns on what it examines.
    WorldMapRenderProvider()
    {
        pStorage->setStoredVolume(zarno::worldmap::mapAreaAround(Centre));
        pViewport->setCenterCoordinate(Centre);
        pOptions->setBoolOption(zarno::config::EClientOption::lightEffectsEnabled, false);
        pOptions->setBoolOption(zarno::config::EClientOption::gameWindowShowLootHighlighting, false);
        pOptions->setBoolOption(zarno::config::EClientOption::gameWindowShowTargetHighlight, false);
    }
    // A test that gives the process a context menu leaves none behind, also when a failed assertion ends it early.
    void TearDown() override { zarno::gamewindow::TContextMenuController::setInstance(nullptr); }

    // Adds one new object to the field and returns it. Calling it again for the same field stacks
    // another object there, so the order of the calls is the order in which the field receives
    // them.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> place(const TWorldMapCoordinate& At,
        const std::function<void(zarno::appearances::TAppearanceType&)>& Flags, QSize Size = QSize(32, 32),
        bool ActsAsCreature = false)
    {
        // Takes a new type number for each object, so the flags set for one never reach another.
        const auto pObject = std::make_shared<TSpriteObject>(Types.type(NextType++, Flags), Size, ActsAsCreature);
        pStorage->getOrCreateField(At)->addAppearanceInstance(pObject);
        return pObject;
    }

    void prepare(const TWorldMapCuboid& Volume)
    {
        // The volume has to be set before the frame is prepared, as it decides which fields the
        // frame covers.
        pVolumeProvider->setVolume(Volume);
        Provider.prepareNextFrame();
    }

    // The published records' pixel positions, in drawing order.
    std::vector<QPoint> drawnPixels() const
    {
        std::vector<QPoint> Pixels;
        for (const TAppearanceInstanceSpriteDrawCommandInfoCompact& Record : *Provider.spriteDrawRecords())
            Pixels.emplace_back(Record.pixelX, Record.pixelY);
        return Pixels;
    }

    // Gives the top left pixel of a sprite whose bottom right corner is tied to the field's. For
    // (1000, 1000, 7) the corner is 32 * 1008 = 32256, so a sprite of 32 starts at 32224 and one
    // of 64 at 32192. (1001, 1001, 6) also gives 1008, hence the same pixel.
    static QPoint pixelOf(const TWorldMapCoordinate& Field, int Size = 32)
    {
        return QPoint(32 * (Field.x + Field.z + 1) - Size, 32 * (Field.y + Field.z + 1) - Size);
    }

    // A creature in the storage, dressed in an outfit with a sprite, standing on a field.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> placeCreature(
        zarno::creatures::TCreatureID ID, const TWorldMapCoordinate& At)
    {
        // The creature must exist in the storage under its ID, because targets are set by ID and
        // not by pointer.
        const auto pCreature = pCreatures->createCreature(ID);
        // The position is set on the creature and the placeholder is added to the same field
        // below, so the two agree.
        pCreature->setPosition(At);
        pCreature->setOutfitInstance(std::make_shared<TOneSpriteOutfit>(Types.type(NextType++, [](auto& Type) {
            Type.kind = zarno::appearances::EAppearanceKind::OUTFIT;
            Type.addFrameGroup(
                zarno::appearances::EFrameGroup::OUTFIT_IDLE, zarno::appearances::TAppearanceTypeSpritesInfo());
        })));
        // The field receives the placeholder and not the creature; the caller gets it back because
        // it is the object to pass on as the highlighted one.
        const auto pPlaceholder
            = std::make_shared<zarno::appearances::TCreaturePlaceholderAppearanceInstance>(pCreature);
        pStorage->getOrCreateField(At)->addAppearanceInstance(pPlaceholder);
        return pPlaceholder;
    }

    const TWorldMapCoordinate Centre { 1000, 1000, 7 };
    // Counts up through one test; the sound test numbers its own types from 501 and does not use
    // it.
    quint16 NextType = 100;
    testsupport::TTestAppearanceTypes Types;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pStorage = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(),
        std::make_shared<testsupport::TManualClock>());
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> pViewport
        = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pVolumeProvider
        = std::make_shared<zarno::renderer::TRenderVolumeProvider>(pViewport, pStorage);
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures
        = std::make_shared<zarno::creatures::TCreatureStorage>();
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> pAmbientLight
        = std::make_shared<zarno::worldmap::TAmbientLightStorage>(0);
    std::shared_ptr<zarno::effects::TEffectStorage> pEffects = std::make_shared<zarno::effects::TEffectStorage>(100);
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    // Declared last because it is built from the six pointers above. Assigning a new object to one
    // of them later does not rebuild it.
    TWorldMapRenderProvider Provider { pVolumeProvider, pStorage, pCreatures, pAmbientLight, pEffects, pOptions,
        nullptr };
};

// Flag setters for place. Ground makes a type with a bank, Plain leaves the type as it comes.
const auto Ground = [](zarno::appearances::TAppearanceType& Type) { Type.hasBank = true; };
const auto Plain = [](zarno::appearances::TAppearanceType&) {};
const auto Corpse = [](zarno::appearances::TAppearanceType& Type) { Type.lyingObject = true; };
const auto Top = [](zarno::appearances::TAppearanceType& Type) { Type.top = true; };
const auto Opaque = [](zarno::appearances::TAppearanceType& Type) { Type.allSpritesOpaque = true; };

} // namespace

TEST_F(WorldMapRenderProvider, ACreatureAboveLeftOfACorpseIsDrawnRightAfterItAtItsOwnPixels)
{
    const TWorldMapCoordinate CorpseField(1000, 1000, 7);
    // One step up and to the left of the corpse, the position in which a corpse changes the
    // creature's place in the order.
    const TWorldMapCoordinate CreatureField(999, 999, 7);
    place(CorpseField, Ground);
    place(CorpseField, Corpse);
    place(CorpseField, Top);
    place(CreatureField, Ground);
    // The last argument makes this object count as a creature; a plain object would not be moved
    // behind the corpse.
    place(CreatureField, Plain, QSize(32, 32), true);
    prepare(TWorldMapCuboid(CreatureField));
    // Only the creature's field is in this volume: it sorts on its own field.
    EXPECT_EQ(drawnPixels(), (std::vector<QPoint> { pixelOf(CreatureField), pixelOf(CreatureField) }));

    // Now both fields are in the volume. The two grounds come first, then the corpse, then the
    // creature, then the top object. The creature has taken its place in the order from the
    // corpse's field but keeps the pixel of its own.
    prepare(TWorldMapCuboid(999, 999, 7, 2, 2, 1));
    // Without the corpse the creature would come first among the objects: its diagonal is nearer the corner.
    EXPECT_EQ(drawnPixels(),
        (std::vector<QPoint> { pixelOf(CreatureField), pixelOf(CorpseField), pixelOf(CorpseField),
            pixelOf(CreatureField), pixelOf(CorpseField) }));
}

TEST_F(WorldMapRenderProvider, OpaqueSpritesOfAHigherFloorHideWhatTheyWhollyCover)
{
    struct Case
    {
        const char* what;
        std::vector<TWorldMapCoordinate> covers;
        bool shifted;
        bool hidden;
    };
    const TWorldMapCoordinate Big(1000, 1000, 7);
    // Together these tile the big sprite. It spans 32192 to 32255 on both axes; (1000, 1000, 6)
    // starts at 32192 and (1001, 1001, 6) at 32224, and the other two fill the remaining corners.
    const std::vector<TWorldMapCoordinate> FourAbove { { 1000, 1000, 6 }, { 1001, 1000, 6 }, { 1000, 1001, 6 },
        { 1001, 1001, 6 } };
    // In the second row (1000, 1000, 7) lies at the same pixel as (1001, 1001, 6) but on the big
    // sprite's own floor, so it does not count as a cover and the sprite stays.
    const Case Cases[] = {
        { "four cells of floor 6", FourAbove, false, true },
        { "one cell only of floor 7", { { 1000, 1000, 6 }, { 1001, 1000, 6 }, { 1000, 1001, 6 }, { 1000, 1000, 7 } },
            false, false },
        { "three cells", { { 1000, 1000, 6 }, { 1001, 1000, 6 }, { 1000, 1001, 6 } }, false, false },
        { "shifted covers hide nothing", FourAbove, true, false },
    };
    for (const Case& Each : Cases) {
        // Each case needs an empty map, or the covers of the one before would still hide the
        // sprite. The member itself is replaced because place writes through it.
        pStorage = std::make_shared<zarno::worldmap::TWorldMapStorage>(
            std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(),
            std::make_shared<testsupport::TManualClock>());
        pStorage->setStoredVolume(zarno::worldmap::mapAreaAround(Centre));
        // The fixture's provider was built with the earlier storage, so a new one is built on the
        // storage just made.
        TWorldMapRenderProvider Fresh(
            pVolumeProvider, pStorage, pCreatures, pAmbientLight, pEffects, pOptions, nullptr);
        place(Big, Plain, QSize(64, 64));
        for (const TWorldMapCoordinate& Cover : Each.covers)
            place(Cover, [&Each](auto& Type) {
                Type.allSpritesOpaque = true;
                // A shift of 8 pixels moves the covers off the cells, so they no longer cover the
                // sprite whole although they are opaque.
                Type.shiftX = Each.shifted ? 8 : 0;
            });
        // Spans x and y from 999 to 1002 on floors 6 and 7, which takes in the big sprite and its
        // covers.
        pVolumeProvider->setVolume(TWorldMapCuboid(999, 999, 6, 4, 4, 2));
        Fresh.prepareNextFrame();
        const auto& Drawn = *Fresh.spriteDrawRecords();
        const bool BigDrawn = std::any_of(Drawn.begin(), Drawn.end(), [&](const auto& Record) {
            // A cover one floor up sits at the same pixel: the floor tells them apart.
            return Record.z == Big.z && QPoint(Record.pixelX, Record.pixelY) == pixelOf(Big, 64);
        });
        EXPECT_EQ(!BigDrawn, Each.hidden) << Each.what;
        // The covers themselves must all be drawn: four records when the big sprite is hidden,
        // otherwise one more than there are covers.
        EXPECT_EQ(Drawn.size(), Each.covers.size() + (BigDrawn ? 1 : 0)) << Each.what;
    }
}

TEST(WorldMapRenderProviderSort, EqualKeysKeepTheirOrderEvenPastTheIndexBits)
{
    // The smallest count leaves one ordinary record beside the hidden one and the early one, which
    // are at index 1 and at the end; with fewer than three these would fall together.
    for (const int Count : { 3, 16384, 20000 }) {
        TWorldMapRenderProvider::TRecords Records(static_cast<size_t>(Count));
        for (int Index = 0; Index < Count; ++Index) {
            Records[size_t(Index)].sortKey = 42;
            // Stores the original position in the pixel, so that the order can be read back after
            // sorting.
            Records[size_t(Index)].pixelX = Index;
        }
        // One earlier key at the end and one hidden record in between.
        Records.back().sortKey = 7;
        // Must be missing from the result, which is why one record less is expected. With three
        // records the published pixels are 2 and then 0.
        Records[1].hidden = true;
        TWorldMapRenderProvider::TRecords Published;
        TWorldMapRenderProvider::sortVisibleRecords(Records, Published);
        ASSERT_EQ(Published.size(), size_t(Count - 1)) << Count;
        EXPECT_EQ(Published.front().pixelX, Count - 1) << Count;
        bool InOrder = true;
        // Starts at 2 because the first published record is the early one with the largest pixel,
        // Count - 1, and comparing against it would always fail.
        for (size_t Index = 2; Index < Published.size(); ++Index)
            InOrder = InOrder && Published[Index].pixelX > Published[Index - 1].pixelX;
        // One check for the whole run, so a broken order gives a single message and not thousands.
        EXPECT_TRUE(InOrder) << Count;
        EXPECT_EQ(Published[1].pixelX, 0) << Count;
    }
}

TEST_F(WorldMapRenderProvider, WithoutLightEffectsOrOnTheSoftwareSceneGraphThereIsNoLightMap)
{
    place(Centre, Ground);
    const TWorldMapCuboid Volume(999, 999, 7, 3, 3, 1);
    prepare(Volume);
    // The lightness queries stay usable without a map and answer 255, which means fully lit.
    EXPECT_EQ(Provider.lightMap(), nullptr);
    EXPECT_EQ(Provider.lightnessAt(Centre), 255);
    EXPECT_EQ(Provider.interpolatedLightnessAt(zarno::worldmap::TWorldMapSubfieldCoordinate(Centre)), 255);

    pOptions->setBoolOption(zarno::config::EClientOption::lightEffectsEnabled, true);
    // Switching the option does not build a map by itself; a new frame has to be prepared.
    prepare(Volume);
    ASSERT_NE(Provider.lightMap(), nullptr);
    // The map is as wide as the volume, three fields from 999 to 1001.
    EXPECT_EQ(Provider.lightMap()->width(), 3);

    {
        // The block holds just the preparing of the frame. The checks after it read what that
        // frame left behind: the earlier map has been dropped, not kept.
        const testsupport::TScopedActiveRenderer Software(zarno::config::EQtRenderer::SoftwareSceneGraph);
        prepare(Volume);
    }
    EXPECT_EQ(Provider.lightMap(), nullptr);
    EXPECT_EQ(Provider.lightnessAt(Centre), 255);
}

TEST_F(WorldMapRenderProvider, LightsAreCollectedOntoThePlayersFloor)
{
    pOptions->setBoolOption(zarno::config::EClientOption::lightEffectsEnabled, true);
    // With no ambient light, the red measured below has to come from the object's own light.
    pOptions->setFloatOption(zarno::config::EClientOption::lightAmbientLevel, 0.0F);
    pOptions->setFloatOption(zarno::config::EClientOption::lightLevelSeparatorLevel, 1.0F);
    pOptions->setFloatOption(zarno::config::EClientOption::lightAttenuationCloudsIndoor, 1.0F);
    // Lays ground under all 25 fields of the volume, from 998 to 1002 on both axes.
    for (qint32 X = 998; X <= 1002; ++X)
        for (qint32 Y = 998; Y <= 1002; ++Y)
            place(TWorldMapCoordinate(X, Y, 7), Ground);
    place(Centre, [](auto& Type) {
        Type.lightBrightness = 2;
        Type.lightColor = QColor(255, 0, 0);
    });
    prepare(TWorldMapCuboid(998, 998, 7, 5, 5, 1));
    const auto pMap = Provider.lightMap();
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(pMap->topLeftCoordinate(), TWorldMapCoordinate(998, 998, 7));
    // Brightness 2 gives 0.4 on the field itself and 0.2 one field away, so half is lost over one
    // step.
    EXPECT_NEAR(pMap->colorAt(Centre).redF(), 0.4, 0.01);
    EXPECT_NEAR(pMap->colorAt(TWorldMapCoordinate(1001, 1000, 7)).redF(), 0.2, 0.01);
    // The corner is two steps away on both axes and has to be darker than the source.
    EXPECT_GT(Provider.lightnessAt(Centre), Provider.lightnessAt(TWorldMapCoordinate(1002, 1002, 7)));
}

TEST_F(WorldMapRenderProvider, TheObjectUnderThePointerIsHighlightedUnlessTheMenuIsOpen)
{
    const auto pChest = place(Centre, Plain);
    // The provider is given a raw pointer; pChest and the field keep the object alive while it is
    // in use.
    Provider.setHighlightedObject(pChest.get());
    prepare(TWorldMapCuboid(Centre));
    ASSERT_EQ(Provider.spriteDrawRecords()->size(), 1U);
    EXPECT_EQ(Provider.spriteDrawRecords()->front().highlight, 1);

    const auto pMenu = std::make_shared<zarno::gamewindow::TContextMenuController>();
    zarno::gamewindow::TContextMenuController::setInstance(pMenu);
    QQuickItem MenuItem;
    pMenu->setMenuItem(&MenuItem);
    // The menu item is visible, as a new QQuickItem is by default, so clearing the highlight has
    // no effect and the chest stays marked.
    Provider.setHighlightedObject(nullptr);
    prepare(TWorldMapCuboid(Centre));
    EXPECT_EQ(Provider.spriteDrawRecords()->front().highlight, 1);
    MenuItem.setVisible(false);
    // The highlight is cleared again once the menu item is hidden; this time the mark goes away.
    Provider.setHighlightedObject(nullptr);
    prepare(TWorldMapCuboid(Centre));
    EXPECT_EQ(Provider.spriteDrawRecords()->front().highlight, 0);
}

TEST_F(WorldMapRenderProvider, SoundingObjectsAreCountedByDistanceFromThePlayer)
{
    const auto pPlayer = pCreatures->createCreature(5);
    // Distances are measured from the creature with this ID, so it has to be set before the first
    // frame.
    pCreatures->setPlayerID(5);
    struct Case
    {
        TWorldMapCoordinate player;
        TWorldMapCoordinate object;
        int distance;
    };
    // The distance is the largest difference on one axis: (1003, 999) is 3 and 1 away, which
    // counts as 3, and two floors up counts as 2. A distance of -1 stands for an object that is
    // not counted, such as one five floors up or one on floor 8 while the player is on floor 9.
    const Case Cases[] = {
        { { 1000, 1000, 7 }, { 1000, 1000, 7 }, 0 },
        { { 1000, 1000, 7 }, { 1003, 999, 7 }, 3 },
        { { 1000, 1000, 7 }, { 1000, 1000, 5 }, 2 },
        { { 1000, 1000, 7 }, { 1005, 1000, 2 }, -1 },
        { { 1000, 1000, 9 }, { 1000, 1000, 8 }, -1 },
    };
    quint16 Type = 500;
    for (const Case& Each : Cases) {
        pPlayer->setPosition(Each.player);
        // The stored volume follows the player, so it is set again before the object's field is
        // created.
        pStorage->setStoredVolume(zarno::worldmap::mapAreaAround(Each.player));
        // The number is raised before use, so the first case has type 501. A type of its own keeps
        // each case's counts apart from objects left by earlier ones.
        const auto pObject = std::make_shared<TSpriteObject>(Types.type(++Type), QSize(32, 32), false);
        pStorage->getOrCreateField(Each.object)->addAppearanceInstance(pObject);
        // Each frame counts afresh, not on top of the last one.
        prepare(TWorldMapCuboid(Each.object));
        prepare(TWorldMapCuboid(Each.object));
        // One type has one counter per distance. As -1 matches none of the distances 0 to 9, every
        // counter must then be 0.
        const auto& Counts = Provider.objectSoundHistogram()[Type];
        for (int Distance = 0; Distance < 10; ++Distance)
            EXPECT_EQ(Counts[size_t(Distance)], Distance == Each.distance ? 1 : 0) << Type << " at " << Distance;
    }
}

TEST_F(WorldMapRenderProvider, AnInvalidVolumeKeepsTheLastFrame)
{
    place(Centre, Ground);
    prepare(TWorldMapCuboid(Centre));
    const auto pRecords = Provider.spriteDrawRecords();
    ASSERT_EQ(pRecords->size(), 1U);
    prepare(TWorldMapCuboid());
    // Compares the pointers, not the contents: an invalid volume publishes no new list, not even
    // an equal one.
    EXPECT_EQ(Provider.spriteDrawRecords(), pRecords);
    // The kept list must not have been emptied while the frame was skipped.
    EXPECT_EQ(pRecords->size(), 1U);
}

TEST(WorldMapRenderProviderCover, AGroundOnAHigherFloorOnTheDiagonalCoversAField)
{
    testsupport::TTestAppearanceTypes Types;
    zarno::worldmap::TWorldMapStorage Storage(std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(),
        std::make_shared<testsupport::TManualClock>());
    const TWorldMapCoordinate Field(1000, 1000, 7);
    Storage.setStoredVolume(zarno::worldmap::mapAreaAround(Field));
    EXPECT_TRUE(zarno::worldmap::isNotCoveredByHigherFloors(Storage, Field, 0));
    // Two floors up and two steps further in x and y, hence on the diagonal of the field.
    Storage.getOrCreateField(TWorldMapCoordinate(1002, 1002, 5))->addAppearanceInstance(Types.ground(1));
    EXPECT_FALSE(zarno::worldmap::isNotCoveredByHigherFloors(Storage, Field, 0));
    // The last argument is the highest floor that is looked at. With 6 the search ends below the
    // ground on floor 5; with 0 it reaches it.
    EXPECT_TRUE(zarno::worldmap::isNotCoveredByHigherFloors(Storage, Field, 6));
}

TEST_F(WorldMapRenderProvider, AttackAndFollowTargetsAreMarkedWhileTargetHighlightingIsOn)
{
    struct Case
    {
        const char* what;
        bool option;
        zarno::creatures::TCreatureID attack;
        zarno::creatures::TCreatureID follow;
        bool underPointer;
        int highlight;
    };
    // Expected marks: 1 for the object under the pointer, 2 for the attacked creature, 3 for the
    // followed one. The pointer outranks the target, as the last row shows.
    const Case Cases[] = {
        { "attacked", true, 40, 0, false, 2 },
        { "followed", true, 0, 40, false, 3 },
        { "attacked after following", true, 40, 40, false, 2 },
        { "another creature is attacked", true, 41, 0, false, 0 },
        { "option off", false, 40, 40, false, 0 },
        { "under the pointer too", true, 40, 0, true, 1 },
    };
    const auto pPlaceholder = placeCreature(40, Centre);
    // Exists in the storage but stands on no field, so attacking it must leave the visible
    // creature unmarked.
    pCreatures->createCreature(41);
    for (const Case& Each : Cases) {
        pOptions->setBoolOption(zarno::config::EClientOption::gameWindowShowTargetHighlight, Each.option);
        // The storage keeps at most one of the two targets: setting one drops the other.
        pCreatures->setFollowTargetID(Each.follow);
        // Follow is set first and attack second, so attack wins when a row names both. An ID of 0
        // is skipped here, which leaves the follow target of the second row in place.
        if (Each.attack != 0)
            pCreatures->setAttackTargetID(Each.attack);
        // Set in every row, also to null, so a highlight from one row cannot carry over to the
        // next.
        Provider.setHighlightedObject(Each.underPointer ? pPlaceholder.get() : nullptr);
        prepare(TWorldMapCuboid(Centre));
        // The field has no ground, so the creature's record is the only one and front() is certain
        // to be it.
        ASSERT_EQ(Provider.spriteDrawRecords()->size(), 1U) << Each.what;
        EXPECT_EQ(Provider.spriteDrawRecords()->front().highlight, Each.highlight) << Each.what;
        EXPECT_EQ(drawnPixels().front(), pixelOf(Centre)) << Each.what;
    }
}

TEST_F(WorldMapRenderProvider, TargetMarksStayOnTheTargetAndOffObjects)
{
    // The fixture switches this off, and without it no creature would be marked.
    pOptions->setBoolOption(zarno::config::EClientOption::gameWindowShowTargetHighlight, true);
    const TWorldMapCoordinate East(1001, 1000, 7);
    place(Centre, Ground);
    placeCreature(40, Centre);
    place(East, Ground);
    placeCreature(41, East);
    // Creature 40 stays without a mark and serves as the comparison.
    pCreatures->setAttackTargetID(41);
    prepare(TWorldMapCuboid(1000, 1000, 7, 2, 1, 1));
    std::vector<std::pair<QPoint, int>> Drawn;
    for (const TAppearanceInstanceSpriteDrawCommandInfoCompact& Record : *Provider.spriteDrawRecords())
        Drawn.emplace_back(QPoint(Record.pixelX, Record.pixelY), Record.highlight);
    // Both grounds come before both creatures. The ground under the target keeps 0, so the mark
    // follows the creature and not its field.
    EXPECT_EQ(Drawn,
        (std::vector<std::pair<QPoint, int>> {
            { pixelOf(Centre), 0 }, { pixelOf(East), 0 }, { pixelOf(Centre), 0 }, { pixelOf(East), 2 } }));
}

// Loot highlighting (option 54) shows the field effect of the first container of a field, and only then.
TEST_F(WorldMapRenderProvider, LootHighlightingShowsTheFieldEffectOfTheFirstContainerOfAField)
{
    const TWorldMapCoordinate East(1001, 1000, 7);
    // Adds a container with an effect of its own, made for the same field, so two containers on
    // one field bring two effects.
    const auto container = [this](const TWorldMapCoordinate& At) {
        const auto& EffectType
            = Types.type(NextType++, [](auto& Type) { Type.kind = zarno::appearances::EAppearanceKind::EFFECT; });
        auto pEffect = std::make_shared<TOneSpriteEffect<zarno::appearances::TFieldEffectInstance>>(
            EffectType, At, quint8(0), zarno::appearances::TAnimationInfo {});
        pStorage->getOrCreateField(At)->addAppearanceInstance(
            std::make_shared<TSpriteContainer>(Types.type(NextType++, Plain), pEffect));
    };
    place(Centre, Ground);
    container(Centre);
    container(Centre);
    place(East, Ground);
    // A plain object on the second field shows that highlighting adds nothing where there is no
    // container.
    place(East, Plain);
    const TWorldMapCuboid Volume(1000, 1000, 7, 2, 1, 1);

    prepare(Volume);
    EXPECT_EQ(Provider.spriteDrawRecords()->size(), 5U) << "grounds, two containers and the plain object";

    pOptions->setBoolOption(zarno::config::EClientOption::gameWindowShowLootHighlighting, true);
    // Five records become six: the first field has two containers with an effect each, but only
    // one effect is drawn.
    prepare(Volume);
    EXPECT_EQ(Provider.spriteDrawRecords()->size(), 6U) << "one effect for the two containers of a field";
}

TEST_F(WorldMapRenderProvider, EffectsAndMissilesAreDrawnWhereTheyAreAfterTheObjectsOfTheirFloor)
{
    const auto effectType
        = [this](zarno::appearances::EAppearanceKind Kind) -> const zarno::appearances::TAppearanceType& {
        return Types.type(NextType++, [Kind](auto& Type) { Type.kind = Kind; });
    };
    const TWorldMapCoordinate East(1001, 1000, 7);
    place(Centre, Ground);
    place(East, Ground);
    place(East, Plain);
    // Raised by 8 pixels: drawn that far up and to the left, still over the objects.
    pEffects->addEffect(std::make_shared<TOneSpriteEffect<zarno::appearances::TFieldEffectInstance>>(
        effectType(zarno::appearances::EAppearanceKind::EFFECT), Centre, quint8(8),
        zarno::appearances::TAnimationInfo {}));
    // Four fields east in 300 ms; half-way after 150 ms.
    zarno::appearances::TMissileEffectInstance::missileFlyDelay = 150;
    // Flies from x = 1000 to x = 1004, so half-way is x = 1002, where the first frame expects it.
    const auto pMissile = std::make_shared<TOneSpriteEffect<zarno::appearances::TMissileEffectInstance>>(
        effectType(zarno::appearances::EAppearanceKind::MISSILE), Centre, quint8(0), TWorldMapCoordinate(1004, 1000, 7),
        quint8(0), zarno::appearances::TAnimationInfo {});
    // Time reaches the missile through update; preparing a frame without it would draw the missile
    // where it was.
    pMissile->update(150);
    pEffects->addEffect(pMissile);
    // Outside the volume: not drawn.
    pEffects->addEffect(std::make_shared<TOneSpriteEffect<zarno::appearances::TFieldEffectInstance>>(
        effectType(zarno::appearances::EAppearanceKind::EFFECT), TWorldMapCoordinate(1000, 1003, 7), quint8(0),
        zarno::appearances::TAnimationInfo {}));

    // Covers x from 999 to 1003 and y from 999 to 1001. The half-way point at x = 1002 is inside,
    // the effect at y = 1003 is not.
    prepare(TWorldMapCuboid(999, 999, 7, 5, 3, 1));
    // The ground and the object of both fields come first, then the effects. The raised effect is
    // moved by 8 pixels on both axes and still comes after the object on the neighbouring field.
    EXPECT_EQ(drawnPixels(),
        (std::vector<QPoint> { pixelOf(Centre), pixelOf(East), pixelOf(East), pixelOf(Centre) - QPoint(8, 8),
            pixelOf(TWorldMapCoordinate(1002, 1000, 7)) }));

    pMissile->update(300);
    // One field wider than before, because the missile's target at x = 1004 lies just outside the
    // earlier volume.
    prepare(TWorldMapCuboid(999, 999, 7, 6, 3, 1));
    EXPECT_EQ(drawnPixels().back(), pixelOf(TWorldMapCoordinate(1004, 1000, 7))) << "arrived";
}

// A delayed effect is invisible while it waits: the frame holds no record for it, whose placeholder would never draw,
// until the first update after its delay.
TEST_F(WorldMapRenderProvider, AWaitingEffectHasNoRecordUntilItsDelayHasPassed)
{
    place(Centre, Ground);
    const auto pWrapped = std::make_shared<TOneSpriteEffect<zarno::appearances::TFieldEffectInstance>>(
        Types.type(NextType++, [](auto& Type) { Type.kind = zarno::appearances::EAppearanceKind::EFFECT; }), Centre,
        quint8(0), zarno::appearances::TAnimationInfo {});
    // Waits from 1000 for 500, so the delay ends at 1500.
    const auto pDelayed = std::make_shared<zarno::appearances::TDelayedEffectInstance>(pWrapped, 1000, 500);
    // The storage gets the delaying wrapper and not the effect inside it, which would be drawn at
    // once.
    pEffects->addEffect(pDelayed);
    const struct
    {
        qint64 time;
        bool shown;
    } Steps[] = { { 1200, false }, { 1500, false }, { 1501, true } };
    // The steps use one effect and run forward in time. At 1500 it is still waiting, as the delay
    // has to be exceeded and not just reached; 1501 is the first time it shows.
    for (const auto& Step : Steps) {
        pDelayed->update(Step.time);
        prepare(TWorldMapCuboid(999, 999, 7, 3, 3, 1));
        // The effect lies on the same field as the ground, so showing it adds a second record at
        // the same pixel.
        const std::vector<QPoint> Expected = Step.shown ? std::vector<QPoint> { pixelOf(Centre), pixelOf(Centre) }
                                                        : std::vector<QPoint> { pixelOf(Centre) };
        EXPECT_EQ(drawnPixels(), Expected) << "at " << Step.time;
    }
}
