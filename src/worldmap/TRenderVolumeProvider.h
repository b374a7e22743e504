#pragma once

#include "shared/geometry/TWorldMapCuboid.h"

#include <memory>

namespace zarno::worldmap {
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace zarno::worldmap

namespace zarno::renderer {

// Decides which part of the world is drawn: the viewport's volume cut to the floors the player can see, the
// highest of which is the first one that no roof or floor above the player hides.
class TRenderVolumeProvider
{
public:
    TRenderVolumeProvider(std::shared_ptr<zarno::worldmap::TWorldMapViewport> pViewport,
        std::shared_ptr<zarno::worldmap::TWorldMapStorage> pStorage);
    virtual ~TRenderVolumeProvider();

    virtual void update();
    virtual zarno::worldmap::TWorldMapCuboid volume() const;
    // For owners that fix the volume themselves.
    virtual void setVolume(const zarno::worldmap::TWorldMapCuboid& Volume);
    virtual zarno::worldmap::TWorldMapCuboid playerArea() const;
    virtual int playerFloor() const;
    virtual std::shared_ptr<zarno::worldmap::TWorldMapViewport> viewport() const;
    // The highest floor drawn around Center: floors above a covering ground are hidden.
    virtual int firstVisibleFloor(
        const zarno::worldmap::TWorldMapStorage& Storage, const zarno::worldmap::TWorldMapCoordinate& Center) const;

private:
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> m_pStorage;
    zarno::worldmap::TWorldMapCuboid m_Volume { 0, 0, 0, 1, 1, 1 };
};

// The highest floor drawn around Center: floors above a covering ground are hidden. Also asked by views that only
// have the storage, such as the creature heads-up display.
int firstVisibleFloor(
    const zarno::worldmap::TWorldMapStorage& Storage, const zarno::worldmap::TWorldMapCoordinate& Center);

} // namespace zarno::renderer
