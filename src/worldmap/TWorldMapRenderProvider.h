#pragma once

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapCuboid.h"
#include "shared/geometry/TWorldMapSubfieldCoordinate.h"
#include "worldmap/overlays/TAmbientLight.h"

#include <QtGlobal>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceTracker;
class TAppearanceType;
class TWorldMapAppearanceInstance;
} // namespace zarno::appearances
namespace zarno::config {
class TClientOptions;
}
namespace zarno::creatures {
class TCreatureStorage;
}
namespace zarno::effects {
class TEffectStorage;
}
namespace zarno::renderer {
class TRenderVolumeProvider;
}

namespace zarno::worldmap {

class TAmbientLightStorage;
class TCacheForWorldmapStorageLookupMembers;
class TLightMap;
class TWorldMapField;
class TWorldMapStorage;

// Once per frame turns the part of the world the player can see into sorted sprite draw records and a light map,
// and counts the sounding objects near the player. Readers keep the shared pointers they took for their frame.
class TWorldMapRenderProvider
{
public:
    using TRecords = std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact>;
    using TFieldEntry = std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>;
    using TFields = std::vector<TFieldEntry>;
    using TLightSource = std::pair<TWorldMapSubfieldCoordinate, TAmbientLight>;
    using TLightSources = std::vector<TLightSource>;
    using TVisibleTypes = std::set<const zarno::appearances::TAppearanceType*>;
    // A lying object: its field and its index in the field's draw list.
    using TLyingObject = std::pair<TWorldMapCoordinate, quint8>;
    using TLyingObjectMap = std::map<TWorldMapCoordinate, TLyingObject>;
    // Per appearance type, how many of its sprites lie at distance 0 to 9 from the player.
    using THistogram = std::vector<std::array<qint32, 10>>;

    // Cells of the occlusion grid: the highest floor of an opaque, unshifted sprite over each 32-pixel cell.
    class TOcclusionGrid
    {
    public:
        TOcclusionGrid(qint32 Width, qint32 Height);
        // Cells wrap around; a cell left of or above pixel 0 still lands inside the grid.
        qint32& at(qint32 Column, qint32 Row);
        qint32 width() const { return m_Width; }
        qint32 height() const { return m_Height; }

    private:
        qint32 m_Width;
        qint32 m_Height;
        std::vector<qint32> m_Cells;
    };

    TWorldMapRenderProvider(std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
        std::shared_ptr<TWorldMapStorage> pStorage,
        std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
        std::shared_ptr<zarno::effects::TEffectStorage> pEffectStorage,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceTracker> pTracker);
    virtual ~TWorldMapRenderProvider();

    virtual const std::shared_ptr<TRecords>& spriteDrawRecords() const;
    // Empty when no light map is built (light effects off, or the software scene graph).
    virtual std::shared_ptr<TLightMap> lightMap() const;
    virtual THistogram& objectSoundHistogram();
    virtual void prepareNextFrame();
    virtual std::shared_ptr<TLightMap> buildLightMap(const TLightSources& LightSources);
    virtual void collectFieldSprites(const TFields& Fields, TRecords& Records, TLightSources& LightSources,
        TOcclusionGrid& Grid, TVisibleTypes& VisibleTypes);
    virtual void addFieldSprites(const TFieldEntry& Field, const TLyingObjectMap& LyingObjects, TRecords& Records,
        TLightSources& LightSources, TOcclusionGrid& Grid, TVisibleTypes& VisibleTypes);
    virtual void addObjectSprites(const TFieldEntry& Field, quint8 StackPosition,
        const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pObject, const TLyingObjectMap& LyingObjects,
        TRecords& Records, TLightSources& LightSources, TOcclusionGrid& Grid, TVisibleTypes& VisibleTypes);
    virtual void addEffectSprites(
        const TWorldMapCuboid& Volume, TRecords& Records, TLightSources& LightSources, TVisibleTypes& VisibleTypes);
    virtual std::vector<TLyingObject> lyingObjectPositions(const TFields& Fields) const;
    virtual TLyingObjectMap lyingObjectNeighbourMap(const TFields& Fields) const;
    // 255 without a light map.
    virtual quint8 lightnessAt(const TWorldMapCoordinate& Coordinate) const;
    virtual quint8 interpolatedLightnessAt(const TWorldMapSubfieldCoordinate& Coordinate) const;
    virtual void markHiddenSprites(TOcclusionGrid& Grid, TRecords& Records) const;
    // Ignored while the context menu is showing, so the object it was opened for stays highlighted.
    virtual void setHighlightedObject(const zarno::appearances::TAppearanceInstance* pObject);
    virtual void setHighlightedField(const TWorldMapCoordinate& Coordinate);
    virtual void clearHighlightedField();
    virtual void addHighlightBaseplate(TRecords& Records);

    // Sorts the visible records by key, equal keys in production order, into Published.
    static void sortVisibleRecords(const TRecords& Records, TRecords& Published);

private:
    bool option(int Number) const;
    float floatOption(int Number) const;
    void countInHistogram(const zarno::appearances::TAppearanceType& Type, const TWorldMapCoordinate& Field);
    void ensureLightMapCaches();

    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<TWorldMapStorage> m_pStorage;
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<zarno::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceTracker> m_pTracker;

    std::shared_ptr<TRecords> m_pSpriteDrawRecords;
    std::shared_ptr<TLightMap> m_pLightMap;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pGroundCache;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pTranslucentCache;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pOpenSkyCache;
    std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo> m_SpriteRecords;
    const zarno::appearances::TAppearanceInstance* m_pHighlightedObject = nullptr;
    TWorldMapCoordinate m_HighlightedField;
    THistogram m_ObjectSoundHistogram;
    // The rows counted in since the last clearing: only these are cleared for the next frame, not all 65,535.
    std::vector<quint16> m_CountedHistogramRows;
    TWorldMapCoordinate m_HistogramCentre;
};

// False when a ground on a floor between T and z - 1 covers the field from the viewer's diagonal.
bool isNotCoveredByHigherFloors(
    const TWorldMapStorage& Storage, const TWorldMapCoordinate& Coordinate, qint32 TopFloor);

} // namespace zarno::worldmap
