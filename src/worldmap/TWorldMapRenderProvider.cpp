/*
 * Builds each frame's sorted sprite records and its light map from the stored fields, creatures
 * and effects. One pass over the fields yields the records, the light sources, the visible types,
 * the sound histogram and a grid of the highest opaque floor per cell; effects and the highlight
 * plate are added after it. Records covered in that grid are then dropped, the rest are sorted
 * into the published list, and the light map is built last from the collected sources. The grid
 * has to be complete before anything is tested against it. m_SpriteRecords is a scratch buffer
 * holding the sprites of the object handled last.
 */
#include "worldmap/TWorldMapRenderProvider.h"

#include "appearances/instances/TAppearanceInstanceTracker.h"
#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/instances/TDelayedEffectInstance.h"
#include "appearances/instances/TEffectInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/instances/TWorldMapAppearanceInstance.h"
#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "config/EClientOption.h"
#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureFurtherIcon.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "renderer/ESpriteHighlight.h"
#include "renderer/RenderPriorityOfAppearanceType.h"
#include "shared/geometry/TWorldMapSubfieldExtent.h"
#include "worldmap/IObjectHighlightHold.h"
#include "worldmap/ObjectSoundFloorWeight.h"
#include "worldmap/overlays/TAmbientLightStorage.h"
#include "worldmap/TCacheForWorldmapStorageLookupMembers.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/overlays/TLightMap.h"

#include <QDateTime>

#include <algorithm>
#include <cstdlib>

namespace zarno::worldmap {

namespace {

using zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo;
using zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact;

// Also used as the pixel size of a field: one subfield is drawn as one pixel.
constexpr qint32 RenderSubfields = TWorldMapSubfieldCoordinate::SubfieldsPerField;
// Start value of each grid cell. Smaller z is higher up, and a record is hidden only by a cell
// value below its own z, so an untouched cell hides nothing on floors 0 to 15.
constexpr qint32 RenderUnoccludedFloor = 15;
// Floors with a larger z count as underground.
constexpr qint32 RenderSurfaceFloor = 7;
constexpr int RenderPriorityTop = 3;
constexpr int RenderPriorityCreature = 4;
// Used for sprites that carry no appearance type.
constexpr int RenderPriorityWithoutType = 9;
constexpr int RenderClassEffect = 3;
constexpr quint8 RenderLayerEffect = 7;
// Sprites of this kind and of the next one are left out of the hover highlight.
constexpr qint32 CreatureMarkSpriteKind = 3;
constexpr qint32 HighlightBaseplateSpriteKind = 5;
// The last row is 65534, so a row number fits the quint16 entries of m_CountedHistogramRows.
constexpr int HistogramRows = 65535;
// Distances 0 to 9 have a column; anything farther is not counted.
constexpr int HistogramDistances = 10;
// The record index travels in the low bits of the sorted value; frames with more records sort (key, index) pairs.
constexpr int SortIndexBits = 14;
// With 14 bits this is 16,383, the highest index that can be packed.
constexpr quint64 SortIndexMask = (quint64(1) << SortIndexBits) - 1;
constexpr quint8 FiendishCreatureIcon = 5;
constexpr quint8 LeastCreatureLight = 2;

// A sprite's place: its field and the pixel offset within it (offset minus displacement minus elevation), and
// the floor part of the offset.
struct TRenderSpritePlace
{
    qint32 dx;
    qint32 dy;
    // Kept apart from dx and dy: it moves the light position and rules out occlusion, but is not
    // passed on to the draw record.
    qint32 dz;
};

// The displacement's z is taken off both axes, which moves the sprite up and left: an offset x of
// 8, a displacement x of 2 and a z of 4 give dx 2.
TRenderSpritePlace renderSpritePlace(const TAppearanceInstanceSpriteDrawCommandInfo& Sprite)
{
    const TWorldMapSubfieldExtent& Offset = Sprite.movementOffset;
    const TWorldMapSubfieldExtent& Displacement = Sprite.displacement;
    return TRenderSpritePlace { Offset.x - Displacement.x - Displacement.z, Offset.y - Displacement.y - Displacement.z,
        Offset.z };
}

// The floor part shifts the light diagonally while z stays the field's own. Field x 100 with dx 4
// and dz 8 gives 3200 + 4 - 8 = 3196.
TWorldMapSubfieldCoordinate renderLightPosition(const TWorldMapCoordinate& Field, const TRenderSpritePlace& Place)
{
    return TWorldMapSubfieldCoordinate(
        RenderSubfields * Field.x + Place.dx - Place.dz, RenderSubfields * Field.y + Place.dy - Place.dz, Field.z);
}

TAmbientLight renderTypeLight(const zarno::appearances::TAppearanceType& Type)
{
    TAmbientLight Light;
    Light.intensity = Type.lightBrightness;
    Light.color = Type.lightColor;
    return Light;
}

// The whole 32-pixel cells a sprite rectangle covers, as first and one-past-last column and row.
struct TRenderCells
{
    qint32 firstColumn;
    qint32 endColumn;
    qint32 firstRow;
    qint32 endRow;
};

// A 64-pixel width at pixel 64 gives columns 2 and 3, with 4 as the end. A size below 32 gives an
// empty range. The cells match the drawn area exactly only when the corner lies on a multiple of
// 32, because the remainder is dropped.
TRenderCells renderCellsOf(qint32 PixelX, qint32 PixelY, const QSize& Size)
{
    const qint32 Column = PixelX / RenderSubfields;
    const qint32 Row = PixelY / RenderSubfields;
    return TRenderCells { Column, Column + Size.width() / RenderSubfields, Row, Row + Size.height() / RenderSubfields };
}

} // namespace

// At least one cell each way, so the modulo in at() never divides by zero. m_Cells is sized from
// the clamped members, which therefore must be declared before it.
TWorldMapRenderProvider::TOcclusionGrid::TOcclusionGrid(qint32 Width, qint32 Height)
    : m_Width(std::max(Width, 1))
    , m_Height(std::max(Height, 1))
    , m_Cells(size_t(m_Width) * size_t(m_Height), RenderUnoccludedFloor)
{
}

// Takes world columns and rows directly by wrapping them, so the grid needs no origin. With a
// width of 20, column 105 lands on 5 and column -3 on 17. Columns a whole width apart share a
// cell.
qint32& TWorldMapRenderProvider::TOcclusionGrid::at(qint32 Column, qint32 Row)
{
    const qint32 WrappedColumn = ((Column % m_Width) + m_Width) % m_Width;
    const qint32 WrappedRow = ((Row % m_Height) + m_Height) % m_Height;
    return m_Cells[size_t(WrappedColumn) + size_t(m_Width) * size_t(WrappedRow)];
}

// The record list exists from the start because prepareNextFrame reads its size and writes through
// the pointer without a check.
TWorldMapRenderProvider::TWorldMapRenderProvider(
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
    std::shared_ptr<TWorldMapStorage> pStorage, std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<zarno::effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceTracker> pTracker)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pStorage(std::move(pStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pTracker(std::move(pTracker))
    , m_pSpriteDrawRecords(std::make_shared<TRecords>())
    , m_ObjectSoundHistogram(HistogramRows)
{
}

TWorldMapRenderProvider::~TWorldMapRenderProvider() = default;

// The list behind this pointer is cleared and refilled in place by prepareNextFrame; holding the
// pointer keeps the list alive, not its contents.
const std::shared_ptr<TWorldMapRenderProvider::TRecords>& TWorldMapRenderProvider::spriteDrawRecords() const
{
    return m_pSpriteDrawRecords;
}

// Null before the first map is built and after a frame prepared without light effects or with the
// software scene graph.
std::shared_ptr<TLightMap> TWorldMapRenderProvider::lightMap() const
{
    return m_pLightMap;
}

// One row per type id, one column per distance. Rows are reset through m_CountedHistogramRows, so
// a row filled from outside is not listed there and would keep its counts into later frames.
TWorldMapRenderProvider::THistogram& TWorldMapRenderProvider::objectSoundHistogram()
{
    return m_ObjectSoundHistogram;
}

// Without client options each flag reads as off, which also turns off the light map.
bool TWorldMapRenderProvider::option(int Number) const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(static_cast<zarno::config::EClientOption>(Number));
}

float TWorldMapRenderProvider::floatOption(int Number) const
{
    return m_pClientOptions ? m_pClientOptions->getFloatOption(static_cast<zarno::config::EClientOption>(Number))
                            : 0.0F;
}

// Runs the whole frame in a fixed order; the published list and the light map are replaced only
// near the end, from data gathered in locals.
void TWorldMapRenderProvider::prepareNextFrame()
{
    // Clearing just the rows touched last time avoids walking all 65,535 of them each frame.
    for (const quint16 Row : m_CountedHistogramRows)
        m_ObjectSoundHistogram[Row].fill(0);
    m_CountedHistogramRows.clear();
    // With no player the centre of the previous frame stays in use.
    if (m_pCreatureStorage)
        if (const auto pPlayer = m_pCreatureStorage->getPlayer())
            m_HistogramCentre = pPlayer->getPosition();

    // The counts are already cleared here, so an invalid volume leaves an empty histogram beside
    // the old records and the old light map.
    const TWorldMapCuboid Volume = m_pRenderVolumeProvider->volume();
    // Before the first map description there is nothing to draw: the last frame stays.
    if (!Volume.isValid())
        return;
    const TFields Fields = m_pStorage->fieldsInCuboid(Volume);

    TRecords Records;
    // The last published count serves as an estimate; hidden records are not in it, so the list
    // may still grow.
    Records.reserve(m_pSpriteDrawRecords->size());
    TLightSources LightSources;
    TVisibleTypes VisibleTypes;
    // The two spare columns and rows keep sprites that reach slightly past the volume from
    // wrapping onto cells at its opposite edge.
    TOcclusionGrid Grid(Volume.extent.x + 2, Volume.extent.y + 2);

    // This call fills the grid. Marking has to wait until all fields are through, since a field
    // handled late may cover one handled early; effects and the plate are added before it so that
    // they are tested too.
    collectFieldSprites(Fields, Records, LightSources, Grid, VisibleTypes);
    addEffectSprites(Volume, Records, LightSources, VisibleTypes);
    addHighlightBaseplate(Records);
    markHiddenSprites(Grid, Records);

    // The types were gathered before hiding, so sheets are also requested for sprites that are
    // covered in this frame. The set merges types that share an identifier.
    if (m_pTracker) {
        std::set<zarno::appearances::TAppearanceType::ID> Identifiers;
        for (const zarno::appearances::TAppearanceType* pType : VisibleTypes)
            Identifiers.insert(pType->identifier());
        m_pTracker->requestSpritesheets(Identifiers);
    }

    sortVisibleRecords(Records, *m_pSpriteDrawRecords);

    // The software scene graph has no shaders to blend a light map with.
    const bool SoftwareSceneGraph
        = zarno::config::activeRenderer == static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph);
    const bool LightEffects = option(static_cast<int>(zarno::config::EClientOption::lightEffectsEnabled));
    // A null map makes the lightness lookups answer 255.
    m_pLightMap = LightEffects && !SoftwareSceneGraph ? buildLightMap(LightSources) : nullptr;
}

// Orders records by sort key and, for equal keys, by the order they were added. Key 5 at index 3
// becomes 5 * 16,384 + 3 = 81,923, and the mask gives back 3. The shift drops the top 14 bits of
// the key, so a key has to fit in 50 bits.
void TWorldMapRenderProvider::sortVisibleRecords(const TRecords& Records, TRecords& Published)
{
    Published.clear();
    // Exactly 16,384 records still fit, as their highest index is 16,383.
    if (Records.size() <= SortIndexMask + 1) {
        std::vector<quint64> Values;
        Values.reserve(Records.size());
        for (size_t Index = 0; Index < Records.size(); ++Index)
            if (!Records[Index].hidden)
                Values.push_back((Records[Index].sortKey << SortIndexBits) | quint64(Index));
        // The index in the low bits makes every value unique, so any sort gives the one stable order.
        std::sort(Values.begin(), Values.end());
        Published.reserve(Values.size());
        for (const quint64 Value : Values)
            Published.push_back(Records[size_t(Value & SortIndexMask)]);
        return;
    }
    // Past 16,384 records the index no longer fits beside the key: ties go by the full index instead.
    std::vector<std::pair<quint64, size_t>> Pairs;
    Pairs.reserve(Records.size());
    for (size_t Index = 0; Index < Records.size(); ++Index)
        if (!Records[Index].hidden)
            Pairs.emplace_back(Records[Index].sortKey, Index);
    // Pairs compare the key first and the index second, the same order the packed values give.
    std::sort(Pairs.begin(), Pairs.end());
    Published.reserve(Pairs.size());
    for (const auto& Pair : Pairs)
        Published.push_back(Records[Pair.second]);
}

void TWorldMapRenderProvider::collectFieldSprites(const TFields& Fields, TRecords& Records, TLightSources& LightSources,
    TOcclusionGrid& Grid, TVisibleTypes& VisibleTypes)
{
    // Needs all fields before the first is drawn: a creature's field may come earlier in the list
    // than the lying object next to it.
    const TLyingObjectMap LyingObjects = lyingObjectNeighbourMap(Fields);
    for (const TFieldEntry& Field : Fields)
        addFieldSprites(Field, LyingObjects, Records, LightSources, Grid, VisibleTypes);
}

// Adds the sprites of one field from the bottom of its draw order up, then at most one container
// effect on top of them.
void TWorldMapRenderProvider::addFieldSprites(const TFieldEntry& Field, const TLyingObjectMap& LyingObjects,
    TRecords& Records, TLightSources& LightSources, TOcclusionGrid& Grid, TVisibleTypes& VisibleTypes)
{
    if (!Field.second)
        return;
    const bool LootHighlighting
        = option(static_cast<int>(zarno::config::EClientOption::gameWindowShowLootHighlighting));
    std::shared_ptr<zarno::appearances::TFieldEffectInstance> pContainerEffect;
    TWorldMapCoordinate EffectField;
    TRenderSpritePlace EffectPlace { 0, 0, 0 };
    const auto& Objects = Field.second->appearanceInstancesInDrawOrder();
    for (size_t Index = 0; Index < Objects.size(); ++Index) {
        // Refills m_SpriteRecords with this object's sprites. The container check below reads that
        // buffer, so it has to follow before the next object is handled.
        addObjectSprites(Field, quint8(Index), Objects[Index], LyingObjects, Records, LightSources, Grid, VisibleTypes);
        if (!LootHighlighting || pContainerEffect)
            continue;
        const zarno::appearances::TContainerObjectAppearanceInstance* pContainer
            = Objects[Index] ? Objects[Index]->asContainerObject() : nullptr;
        if (pContainer && pContainer->fieldEffect() && !m_SpriteRecords.empty()) {
            pContainerEffect = pContainer->fieldEffect();
            // The place of the container's first sprite is copied out now, because the next object
            // overwrites the buffer.
            EffectField = m_SpriteRecords.front().position;
            EffectPlace = renderSpritePlace(m_SpriteRecords.front());
        }
    }
    // An effect without a current sprite adds neither a record nor a light.
    if (!pContainerEffect || !pContainerEffect->currentSpriteInfo())
        return;
    // Only the first container of a field shows its effect.
    const zarno::appearances::TAppearanceType& Type = pContainerEffect->appearanceType();
    const TAppearanceInstanceSpriteDrawCommandInfo Full(pContainerEffect->currentSpriteInfo(), EffectField,
        TWorldMapSubfieldExtent(EffectPlace.dx, EffectPlace.dy, 0), 0,
        unsigned(zarno::worldmap::renderPriorityOfAppearanceType(Type, false)), 0);
    Records.emplace_back(Full);
    if (Type.lightBrightness != 0)
        LightSources.emplace_back(renderLightPosition(EffectField, EffectPlace), renderTypeLight(Type));
}

// Turns one object into draw records and collects what else its sprites bring: histogram counts,
// lights, opaque cells and types whose sheets are needed. StackPosition is the index in draw order
// and becomes the order index of the records.
void TWorldMapRenderProvider::addObjectSprites(const TFieldEntry& Field, quint8 StackPosition,
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pObject, const TLyingObjectMap& LyingObjects,
    TRecords& Records, TLightSources& LightSources, TOcclusionGrid& Grid, TVisibleTypes& VisibleTypes)
{
    // Cleared before the early return, so that the caller finds an empty buffer, not the previous
    // object's sprites, when this object cannot be drawn on the map.
    m_SpriteRecords.clear();
    const zarno::appearances::TWorldMapAppearanceInstance* pWorldObject
        = pObject ? pObject->asWorldMapInstance() : nullptr;
    if (!pWorldObject)
        return;
    pWorldObject->appendSpriteDrawInfos(Field.first, m_SpriteRecords);
    // Only the creature placeholder says it is a creature; asking is cheaper than a cast per object and frame.
    const auto* pPlaceholder = pObject->isCreature()
        ? static_cast<const zarno::appearances::TCreaturePlaceholderAppearanceInstance*>(pWorldObject)
        : nullptr;
    // A placeholder may have no creature. Its sprites are still recorded, but the creature light
    // and types below are skipped.
    const auto pCreature = pPlaceholder ? pPlaceholder->creature() : nullptr;
    const bool TargetHighlight = option(static_cast<int>(zarno::config::EClientOption::gameWindowShowTargetHighlight));
    const auto Lying = LyingObjects.find(Field.first);
    bool CreatureDone = false;

    for (const TAppearanceInstanceSpriteDrawCommandInfo& Sprite : m_SpriteRecords) {
        if (!Sprite.spriteInfo)
            continue;
        const zarno::appearances::TAppearanceType* pType = Sprite.appearanceType;
        // Counted per sprite, so an object drawn with three typed sprites adds three.
        if (pType)
            countInHistogram(*pType, Sprite.position);
        const qint32 SpriteKind = Sprite.spriteInfo->spriteInfoKind();
        const bool Highlightable = SpriteKind != CreatureMarkSpriteKind && SpriteKind != HighlightBaseplateSpriteKind;
        const int Priority = pType ? zarno::worldmap::renderPriorityOfAppearanceType(*pType, Sprite.isOutfit)
                                   : RenderPriorityWithoutType;
        const TRenderSpritePlace Place = renderSpritePlace(Sprite);
        // The floor part goes in as 0 here; Place.dz is used further down for the light and the
        // opaque test.
        TAppearanceInstanceSpriteDrawCommandInfo Full(Sprite.spriteInfo, Sprite.position,
            TWorldMapSubfieldExtent(Place.dx, Place.dy, 0), int(StackPosition), unsigned(Priority), Sprite.drawOrder);
        // A top object or creature next to a lying object (a corpse) is drawn right after that object.
        if ((Priority == RenderPriorityTop || Priority == RenderPriorityCreature) && Lying != LyingObjects.end()) {
            // Only the ordering fields change; the pixel position is left alone. A creature at
            // stack position 2 on (99, 99) beside a corpse at position 1 on (100, 100) sorts as
            // field (100, 100), order 1, secondary 2, and so is not painted over by the corpse.
            Full.secondaryOrderIndex = StackPosition;
            Full.orderIndex = Lying->second.second;
            Full.coordinate = Lying->second.first;
        }

        TAppearanceInstanceSpriteDrawCommandInfoCompact Compact(Full);
        // The hovered object takes precedence over target marks, and an attack target over a
        // follow target when a creature is both.
        if (pObject.get() == m_pHighlightedObject && Highlightable) {
            Compact.highlight = int(zarno::renderer::ESpriteHighlight::Selected);
        } else if (TargetHighlight && pCreature && m_pCreatureStorage) {
            if (pCreature->getID() == m_pCreatureStorage->getAttackTargetID())
                Compact.highlight = int(zarno::renderer::ESpriteHighlight::AttackTarget);
            else if (pCreature->getID() == m_pCreatureStorage->getFollowTargetID())
                Compact.highlight = int(zarno::renderer::ESpriteHighlight::FollowTarget);
        }
        Records.push_back(Compact);

        // Uses the sprite's real field, not the borrowed coordinate of a lying object, so a
        // changed draw order does not move the light.
        const TWorldMapSubfieldCoordinate LightPosition = renderLightPosition(Sprite.position, Place);
        if (pType && pType->lightBrightness != 0) {
            const auto* pHangable
                = dynamic_cast<const zarno::appearances::THangableObjectAppearanceInstance*>(pObject.get());
            // An object that is not a hangable instance counts as unhung as well.
            const bool Unhung = !pHangable || pHangable->hookDirection() == 0;
            // A hangable light that is not hung up gives no light, unless it cannot be moved at all.
            if (!(pType->hang && Unhung && !pType->unmove))
                LightSources.emplace_back(LightPosition, renderTypeLight(*pType));
        }

        // A shifted sprite would cover its cells only in part, so just opaque sprites in their
        // exact place count as cover.
        if (pType && pType->allSpritesOpaque && Place.dx == 0 && Place.dy == 0 && Place.dz == 0) {
            const TRenderCells Cells = renderCellsOf(Compact.pixelX, Compact.pixelY, Sprite.spriteInfo->spriteSize());
            for (qint32 Column = Cells.firstColumn; Column < Cells.endColumn; ++Column)
                for (qint32 Row = Cells.firstRow; Row < Cells.endRow; ++Row) {
                    qint32& Cell = Grid.at(Column, Row);
                    // Keeps the highest floor. Opaque sprites on floors 7 and 5 leave 5 in the
                    // cell, which hides records on floor 6 or 7 but not those on floor 5 itself.
                    Cell = std::min(Cell, Field.first.z);
                }
        }

        if (!pPlaceholder) {
            if (pType)
                VisibleTypes.insert(pType);
            continue;
        }
        // Light and types of a creature are the same for each of its sprites: once is enough.
        if (CreatureDone || !pCreature)
            continue;
        // Set at the first sprite that gets here, so the creature's light sits at the place of
        // that sprite.
        CreatureDone = true;
        const zarno::creatures::TCreatureLight Own = pCreature->getLight();
        const auto& Icons = pCreature->getFurtherIcons();
        const bool Fiendish = std::any_of(Icons.begin(), Icons.end(), [](const auto& Icon) {
            return Icon.kind == zarno::creatures::TCreatureFurtherIcon::CreatureIcon
                && Icon.icon == FiendishCreatureIcon;
        });
        TAmbientLight Light;
        // A player with intensity 1 is raised to a white light of 2; from 2 up the creature keeps
        // its own intensity and colour. Other creatures with intensity 0 add no source.
        if ((pCreature->isPlayer() || Fiendish) && Own.intensity < LeastCreatureLight) {
            Light.intensity = LeastCreatureLight;
            Light.color = QColor(Qt::white);
        } else {
            Light.intensity = Own.intensity;
            Light.color = Own.color;
        }
        if (Light.intensity != 0)
            LightSources.emplace_back(LightPosition, Light);
        // Outfit and mount can each glow by their type, in addition to the creature's own light
        // and at the same position.
        const auto addCarrier = [&](const std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance>& pCarrier) {
            const zarno::appearances::TAppearanceType& CarrierType = pCarrier->appearanceType();
            VisibleTypes.insert(&CarrierType);
            if (CarrierType.lightBrightness != 0)
                LightSources.emplace_back(LightPosition, renderTypeLight(CarrierType));
        };
        const auto pOutfit = pCreature->getOutfitInstance();
        const auto pMount = pCreature->getMountInstance();
        if (pOutfit)
            addCarrier(pOutfit);
        // A mount instance may exist while the creature is not riding; it then adds no light and
        // no type.
        if (pCreature->isMounted() && pMount)
            addCarrier(pMount);
        // The sprite's own type is requested only when neither an outfit nor a mount instance
        // stands for the creature.
        if (!pOutfit && !pMount && pType)
            VisibleTypes.insert(pType);
    }
}

// Adds the effects of the volume after the field sprites. They take no part in the opaque grid or
// the histogram, so an effect neither hides anything nor counts as a sound source.
void TWorldMapRenderProvider::addEffectSprites(
    const TWorldMapCuboid& Volume, TRecords& Records, TLightSources& LightSources, TVisibleTypes& VisibleTypes)
{
    if (!m_pEffectStorage)
        return;
    int Index = 0;
    for (const auto& pEffect : m_pEffectStorage->getEffectsInCuboid(Volume)) {
        // Advances for skipped effects too, so an effect's order follows its place in the
        // storage's list.
        const int OrderIndex = Index++;
        if (!pEffect || !pEffect->currentSpriteInfo())
            continue;
        // A waiting effect draws nothing: a record of its placeholder would hold a node that never gets a picture.
        if (const auto* pDelayed = dynamic_cast<const zarno::appearances::TDelayedEffectInstance*>(pEffect.get());
            pDelayed != nullptr && !pDelayed->hasStarted())
            continue;
        const TWorldMapSubfieldCoordinate Position = pEffect->subfieldPosition();
        // Subfield x 3210 splits into field 100 and offset 10. The remainder stays within 31
        // either way, so it fits the qint8 cast.
        const TWorldMapCoordinate Field(Position.x / RenderSubfields, Position.y / RenderSubfields, Position.z);
        const qint32 OffsetX = qint32(qint8(Position.x % RenderSubfields));
        const qint32 OffsetY = qint32(qint8(Position.y % RenderSubfields));
        const zarno::appearances::TAppearanceType& Type = pEffect->appearanceType();
        const TAppearanceInstanceSpriteDrawCommandInfo Full(pEffect->currentSpriteInfo(), Field,
            TWorldMapSubfieldExtent(OffsetX, OffsetY, 0), OrderIndex,
            unsigned(zarno::worldmap::renderPriorityOfAppearanceType(Type, false)), 0);
        Records.emplace_back(Full);
        VisibleTypes.insert(&Type);
        if (Type.lightBrightness != 0)
            LightSources.emplace_back(TWorldMapSubfieldCoordinate(OffsetX + RenderSubfields * Field.x,
                                          OffsetY + RenderSubfields * Field.y, Position.z),
                renderTypeLight(Type));
    }
}

// The index counts empty entries as well, so it matches the stack position addFieldSprites passes
// for the same object.
std::vector<TWorldMapRenderProvider::TLyingObject> TWorldMapRenderProvider::lyingObjectPositions(
    const TFields& Fields) const
{
    std::vector<TLyingObject> Positions;
    for (const TFieldEntry& Field : Fields) {
        if (!Field.second)
            continue;
        const auto& Objects = Field.second->appearanceInstancesInDrawOrder();
        for (size_t Index = 0; Index < Objects.size(); ++Index)
            if (Objects[Index] && Objects[Index]->appearanceType().lyingObject)
                Positions.emplace_back(Field.first, quint8(Index));
    }
    return Positions;
}

// Maps a neighbouring field to the lying object that its top objects and creatures must be drawn
// after. A corpse on (100, 100) is entered under (100, 99), (99, 100) and (99, 99), but not under
// its own field. emplace leaves an existing key alone, so the order of Fields settles conflicts.
TWorldMapRenderProvider::TLyingObjectMap TWorldMapRenderProvider::lyingObjectNeighbourMap(const TFields& Fields) const
{
    TLyingObjectMap Map;
    for (const TLyingObject& Lying : lyingObjectPositions(Fields)) {
        const TWorldMapCoordinate& At = Lying.first;
        // Above, left and above-left of the lying object; the first lying object claims a key.
        Map.emplace(TWorldMapCoordinate(At.x, At.y - 1, At.z), Lying);
        Map.emplace(TWorldMapCoordinate(At.x - 1, At.y, At.z), Lying);
        Map.emplace(TWorldMapCoordinate(At.x - 1, At.y - 1, At.z), Lying);
    }
    return Map;
}

// Answers from the map of the last prepared frame, or 255 when there is none.
quint8 TWorldMapRenderProvider::lightnessAt(const TWorldMapCoordinate& Coordinate) const
{
    return m_pLightMap ? m_pLightMap->lightnessAt(Coordinate) : quint8(255);
}

// Takes subfields, not fields, so the value can change gradually while something walks from one
// field to the next.
quint8 TWorldMapRenderProvider::interpolatedLightnessAt(const TWorldMapSubfieldCoordinate& Coordinate) const
{
    return m_pLightMap ? quint8(m_pLightMap->interpolatedLightness(Coordinate)) : quint8(255);
}

// Hides a record when each cell it covers holds an opaque sprite on a higher floor. A 64 by 64
// sprite on floor 7 covers four cells: with values 5, 5, 6 and 6 it is hidden, with a single 7
// among them it stays.
void TWorldMapRenderProvider::markHiddenSprites(TOcclusionGrid& Grid, TRecords& Records) const
{
    for (TAppearanceInstanceSpriteDrawCommandInfoCompact& Record : Records) {
        Record.hidden = false;
        // Off the 32-pixel raster a sprite also touches cells that renderCellsOf does not list, so
        // it is kept visible.
        if (!Record.spriteInfo || Record.pixelX % RenderSubfields != 0 || Record.pixelY % RenderSubfields != 0)
            continue;
        const TRenderCells Cells = renderCellsOf(Record.pixelX, Record.pixelY, Record.spriteInfo->spriteSize());
        // A sprite smaller than one cell covers no whole cell and is never hidden.
        if (Cells.firstColumn == Cells.endColumn || Cells.firstRow == Cells.endRow)
            continue;
        bool Covered = true;
        // Both loops stop at the first uncovered cell, which is enough to keep the sprite.
        for (qint32 Column = Cells.firstColumn; Column < Cells.endColumn && Covered; ++Column)
            for (qint32 Row = Cells.firstRow; Row < Cells.endRow && Covered; ++Row)
                Covered = Grid.at(Column, Row) < Record.z;
        Record.hidden = Covered;
    }
}

// While the hold is active the call is ignored, even one that would clear the highlight with null.
// The pointer is only compared with the objects being drawn and never dereferenced here, so it
// need not own the object.
void TWorldMapRenderProvider::setHighlightedObject(const zarno::appearances::TAppearanceInstance* pObject)
{
    if (IObjectHighlightHold::isHighlightHeld())
        return;
    m_pHighlightedObject = pObject;
}

void TWorldMapRenderProvider::setHighlightedField(const TWorldMapCoordinate& Coordinate)
{
    m_HighlightedField = Coordinate;
}

// Field (0, 0, 0) stands for no highlight, which means that this one field cannot be highlighted
// itself.
void TWorldMapRenderProvider::clearHighlightedField()
{
    m_HighlightedField = TWorldMapCoordinate(0, 0, 0);
}

// Adds the animated plate under the highlighted field. The phase comes from the clock and not from
// a frame count, so its speed does not depend on the frame rate: at 625 ms the formula gives 10,
// and 10 & 7 is phase 2.
void TWorldMapRenderProvider::addHighlightBaseplate(TRecords& Records)
{
    if (m_HighlightedField == TWorldMapCoordinate(0, 0, 0))
        return;
    // Eight phases, sixteen per second.
    const qint64 Phase = ((QDateTime::currentMSecsSinceEpoch() * 16) / 1000) & 7;
    const auto pBaseplate = std::make_shared<zarno::appearances::TWorldmapHighlightBaseplateSpriteInfo>(quint8(Phase));
    const QSize Size = pBaseplate->spriteSize();
    const TWorldMapCoordinate& At = m_HighlightedField;
    TAppearanceInstanceSpriteDrawCommandInfo Full;
    Full.spriteInfo = pBaseplate;
    Full.coordinate = At;
    Full.orderIndex = 0;
    Full.secondaryOrderIndex = 0;
    Full.renderClass = RenderClassEffect;
    Full.layer = RenderLayerEffect;
    Full.subLayer = 0;
    // Lines up the plate's lower right corner with the field's. For x 100 on floor 7 and a
    // 64-pixel plate this is 32 * 107 - 64 + 32 = 3392, ending at 3456 like the field; the excess
    // reaches up and left.
    Full.pixelX = RenderSubfields * (At.x + At.z) - Size.width() + RenderSubfields;
    Full.pixelY = RenderSubfields * (At.y + At.z) - Size.height() + RenderSubfields;
    Records.emplace_back(Full);
}

// Adds one to the type's row at the column of its distance from the player, or does nothing when
// the floor, id or distance is out of range.
void TWorldMapRenderProvider::countInHistogram(
    const zarno::appearances::TAppearanceType& Type, const TWorldMapCoordinate& Field)
{
    const TWorldMapCoordinate& Centre = m_HistogramCentre;
    // Underground only the player's own floor sounds.
    if (Centre.z > RenderSurfaceFloor && Field.z != Centre.z)
        return;
    if (Type.id >= HistogramRows)
        return;
    // The larger of the two horizontal distances plus a weighted floor distance. A field 3 columns
    // and 2 rows away on the same floor has distance 3. The 64-bit operands keep the subtractions
    // from overflowing.
    const qint64 Distance = std::max(std::abs(qint64(Field.x) - Centre.x), std::abs(qint64(Field.y) - Centre.y))
        + std::abs(qint64(Field.z) - Centre.z) * objectSoundFloorWeight();
    if (Distance < 0 || Distance >= HistogramDistances)
        return;
    auto& Row = m_ObjectSoundHistogram[Type.id];
    // A row without counts is being used for the first time this frame, so it is listed once for
    // the next reset. The test has to come before the increment.
    if (std::all_of(Row.begin(), Row.end(), [](qint32 Count) { return Count == 0; }))
        m_CountedHistogramRows.push_back(quint16(Type.id));
    ++Row[size_t(Distance)];
}

// Creates the ground and translucency caches on first use and keeps them for later frames. The
// lookups capture the plain storage pointer, so the storage must live as long as the caches.
void TWorldMapRenderProvider::ensureLightMapCaches()
{
    if (!m_pGroundCache)
        m_pGroundCache = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            m_pStorage,
            [pStorage = m_pStorage.get()](const TWorldMapCoordinate& At) { return pStorage->hasGround(At); },
            std::vector<TWorldMapExtent>());
    if (!m_pTranslucentCache)
        m_pTranslucentCache = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            m_pStorage,
            [pStorage = m_pStorage.get()](const TWorldMapCoordinate& At) { return pStorage->hasTranslucent(At); },
            std::vector<TWorldMapExtent>());
}

// Builds the map from the lowest floor up, so that ground on a higher floor replaces the light of
// what it covers. The finished map is returned; the caller publishes it.
std::shared_ptr<TLightMap> TWorldMapRenderProvider::buildLightMap(const TLightSources& LightSources)
{
    // Holds pointers into LightSources, which must not change or go away during this call.
    std::map<qint32, std::vector<const TLightSource*>> ByFloor;
    for (const TLightSource& Source : LightSources)
        ByFloor[Source.first.z].push_back(&Source);

    // Used twice: as an argument of the map, and as the share of light from below that a
    // translucent floor lets through.
    const float Dimming = floatOption(static_cast<int>(zarno::config::EClientOption::lightLevelSeparatorLevel));
    const float Clouds = floatOption(static_cast<int>(zarno::config::EClientOption::lightAttenuationCloudsIndoor));
    const float Minimum = floatOption(static_cast<int>(zarno::config::EClientOption::lightAmbientLevel));
    const QColor Ambient = m_pAmbientLightStorage ? m_pAmbientLightStorage->effectiveAmbientColor() : QColor(Qt::black);

    const TWorldMapCuboid Volume = m_pRenderVolumeProvider->volume();
    const qint32 PlayerFloor = m_pRenderVolumeProvider->playerArea().highestTopLeftCoordinate.z;
    const TWorldMapCoordinate& Top = Volume.highestTopLeftCoordinate;
    // The map's corner is given on the player's floor, and each floor down moves the same screen
    // corner by one field. A top corner of (100, 100, 5) with the player on floor 7 becomes (98,
    // 98, 7).
    const qint32 Down = PlayerFloor - Top.z;
    const auto pMap = std::make_shared<TLightMap>(TWorldMapCoordinate(Top.x - Down, Top.y - Down, PlayerFloor),
        Volume.extent.x, Volume.extent.y, Minimum, Dimming, Clouds, Clouds, Ambient, PlayerFloor <= RenderSurfaceFloor);

    ensureLightMapCaches();
    // Cloud shadows only move over the open sky; without them the open-sky lookups are not needed.
    if (Clouds != 1.0F) {
        // Created when cloud shadows are on and dropped once the factor is 1.0, so turning them on
        // again starts with a fresh cache.
        if (!m_pOpenSkyCache)
            m_pOpenSkyCache = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
                m_pStorage,
                [pStorage = m_pStorage.get()](
                    const TWorldMapCoordinate& At) { return pStorage->isNotCoveredFromAbove(At); },
                TCacheForWorldmapStorageLookupMembers::openSkyDependentOffsets());
    } else {
        m_pOpenSkyCache.reset();
    }
    TCacheForWorldmapStorageLookupMembers& Ground = *m_pGroundCache;
    TCacheForWorldmapStorageLookupMembers& Translucent = *m_pTranslucentCache;
    // Answers false when there is no cache, which is the case while clouds have no effect.
    const auto openSky
        = [this](const TWorldMapCoordinate& At) { return m_pOpenSkyCache && m_pOpenSkyCache->lookup(At); };

    const qint32 BottomFloor = Top.z + Volume.extent.z - 1;
    // The largest z comes first. Going the other way, lower floors would overwrite the colours of
    // those above them.
    for (qint32 Floor = BottomFloor; Floor >= Top.z; --Floor) {
        // At this moment the map holds just the light from floors below the player, so dimming
        // leaves the player's floor and those above untouched.
        if (Floor == PlayerFloor)
            pMap->applyDimming();
        // Shifts the start so that each floor covers the same map cells: with a top corner at x
        // 100 on floor 5, floor 7 starts at x 98.
        const qint32 X0 = Top.x + Top.z - Floor;
        const qint32 Y0 = Top.y + Top.z - Floor;
        if (Floor >= 0) {
            for (qint32 Y = Y0; Y < Y0 + Volume.extent.y; ++Y) {
                for (qint32 X = X0; X < X0 + Volume.extent.x; ++X) {
                    const TWorldMapCoordinate At(X, Y, Floor);
                    // Without ground the colour from the floors below stays visible in this cell.
                    if (!Ground.lookup(At))
                        continue;
                    // Has to be read before the next line overwrites the cell with this floor's
                    // base colour.
                    const QColor Below = pMap->colorAt(At);
                    pMap->setBaseColorForFloorAt(At, openSky(At));
                    if (!Translucent.lookup(At))
                        continue;
                    // A translucent floor lets part of the light from below through.
                    const QColor Own = pMap->colorAt(At);
                    const double Share = double(Dimming);
                    // Each channel takes the brighter of the two. With a share of 0.5, red 0.8
                    // from below and 0.2 of the floor's own give max(0.4, 0.2) = 0.4.
                    pMap->setColorAt(At,
                        QColor::fromRgbF(std::max(Below.redF() * Share, Own.redF()),
                            std::max(Below.greenF() * Share, Own.greenF()),
                            std::max(Below.blueF() * Share, Own.blueF()), 1.0));
                }
            }
        }
        // Runs for the first underground floor, after its own ground. Where the surface has ground
        // at the same x and y, the base colour is set again, even if this floor has no ground
        // there. The field straight above is asked, not the one drawn over this cell.
        if (Floor == RenderSurfaceFloor + 1) {
            for (qint32 Y = Y0; Y < Y0 + Volume.extent.y; ++Y)
                for (qint32 X = X0; X < X0 + Volume.extent.x; ++X) {
                    const TWorldMapCoordinate Surface(X, Y, RenderSurfaceFloor);
                    if (Ground.lookup(Surface))
                        pMap->setBaseColorAt(TWorldMapCoordinate(X, Y, Floor), true, openSky(Surface));
                }
        }
        // Added after the base colours of the same floor, which would otherwise wipe them out.
        // Ground on the floors still to come can cover them again.
        const auto Sources = ByFloor.find(Floor);
        if (Sources != ByFloor.end())
            for (const TLightSource* pSource : Sources->second)
                pMap->addLightSource(pSource->first, pSource->second, Ground);
    }

    // The first column and row are replaced by their neighbours unless the volume's corner,
    // corrected for the difference in floor count, meets the stored one. Corners at x 100 and 100
    // with equal floor counts give 0 and no copy; 102 and 100 with two more stored floors give 4
    // and a copy.
    const TWorldMapCuboid Stored = m_pStorage->storedVolume();
    const qint32 DepthDifference = Stored.extent.z - Volume.extent.z;
    if ((Top.x - Stored.highestTopLeftCoordinate.x) + DepthDifference != 0)
        pMap->copySecondColumnToFirst();
    if ((Top.y - Stored.highestTopLeftCoordinate.y) + DepthDifference != 0)
        pMap->copySecondRowToFirst();
    return pMap;
}

// Follows the line of sight up to TopFloor, one field right and down per floor. From (100, 100, 7)
// with TopFloor 5 it checks (101, 101, 6) and (102, 102, 5). Missing fields and fields without
// ground do not cover, and with TopFloor at or below the start floor nothing is checked and the
// answer is true.
bool isNotCoveredByHigherFloors(const TWorldMapStorage& Storage, const TWorldMapCoordinate& Coordinate, qint32 TopFloor)
{
    for (qint32 Floor = Coordinate.z - 1; Floor >= TopFloor; --Floor) {
        const qint32 Shift = Coordinate.z - Floor;
        const auto pField = Storage.field(TWorldMapCoordinate(Coordinate.x + Shift, Coordinate.y + Shift, Floor));
        if (pField && pField->hasGround())
            return false;
    }
    return true;
}

} // namespace zarno::worldmap
