#pragma once

#include <memory>

namespace shared {
class IClockService;
}
namespace zarno::appearances {
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace zarno::appearances
namespace zarno::config {
class TClientOptions;
}
namespace zarno::creatures {
class TCreatureMovementSpeedCalculator;
}
namespace zarno::protobuf::protocol {
class MapFields;
}
namespace zarno::renderer {
class TRenderVolumeProvider;
class TWorldMapCameraViewport;
} // namespace zarno::renderer
namespace zarno::worldmap {
class TWorldMapCuboid;
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace zarno::worldmap

namespace zarno::game {

// A world-view stack of its own for showing a piece of the world outside the map window (a house in the
// cyclopedia): its own viewport, world model and render providers, filled by its owner, never by the server.
class TGameWorldVolumeStorage
{
public:
    // The options are the ones this view draws with: a caller that must not follow the player's settings passes
    // a fresh default object.
    TGameWorldVolumeStorage(std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, std::shared_ptr<::shared::IClockService> pClock);
    virtual ~TGameWorldVolumeStorage();

    virtual std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> renderProvider() const;
    virtual std::shared_ptr<zarno::renderer::TWorldMapCameraViewport> cameraViewport() const;

    // Replaces the model's fields with those of one map area, read from the highest floor down without shear;
    // creatures are left out. An invalid area leaves the model empty. Throws std::runtime_error when the records do
    // not cover the area exactly; the fields read before stay. Callers that Qt calls must catch.
    void readMapArea(const zarno::worldmap::TWorldMapCuboid& Area, const zarno::protobuf::protocol::MapFields& Fields);
    // Prepares one frame of what the camera viewport shows, from its centre floor down to its bottom layer.
    void updateView();

    // The model the owner fills, as the session fills its own.
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> worldMapStorage() const { return m_pWorldMapStorage; }
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> worldMapViewport() const { return m_pWorldMapViewport; }
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> renderVolumeProvider() const
    {
        return m_pRenderVolumeProvider;
    }

private:
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<zarno::renderer::TWorldMapCameraViewport> m_pCameraViewport;
};

} // namespace zarno::game
