/*
 * Sets up a small world map of its own, apart from the one being played, so that a volume such as
 * a house can be drawn. The constructor wires everything once: viewport and map storage feed the
 * volume provider, and that feeds the render provider. Callers then get the render provider and a
 * camera viewport, both shared and the same on every call.
 */
#include "game/TGameWorldVolumeStorage.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCameraViewport.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

namespace zarno::game {

namespace {
// Large enough for any house: 100 fields of 32 pixels each way, plus the margins.
constexpr quint32 VolumeViewPixels = 3200;
} // namespace

TGameWorldVolumeStorage::TGameWorldVolumeStorage(
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, std::shared_ptr<::shared::IClockService> pClock)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
{
    m_pWorldMapViewport = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    m_pCameraViewport = std::make_shared<zarno::renderer::TWorldMapCameraViewport>();
    // The margins belong to the viewport alone; the map storage below gets none in either
    // direction.
    m_pWorldMapViewport->setAdditionalColumns(1, 2);
    m_pWorldMapViewport->setAdditionalRows(1, 2);
    m_pWorldMapViewport->setViewSize(VolumeViewPixels, VolumeViewPixels);

    const auto pSpeedCalculator = std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>();
    // The clock is read from the member, because the constructor's parameter was moved from in the
    // initializer list and is null by now. The same holds for the instance factory further down.
    m_pWorldMapStorage = std::make_shared<zarno::worldmap::TWorldMapStorage>(pSpeedCalculator, m_pClock);
    m_pWorldMapStorage->setAdditionalColumns(0, 0);
    m_pWorldMapStorage->setAdditionalRows(0, 0);

    // The render provider reads the volume through the volume provider, so that one comes first.
    m_pRenderVolumeProvider
        = std::make_shared<zarno::renderer::TRenderVolumeProvider>(m_pWorldMapViewport, m_pWorldMapStorage);
    // The factory may be null; the render provider is then built with a null tracker.
    const auto pTracker = m_pAppearanceInstanceFactory ? m_pAppearanceInstanceFactory->tracker() : nullptr;
    // The creature, light and effect storages are fresh ones made for this provider, so nothing
    // from a running session's storages shows up in the volume.
    m_pWorldMapRenderProvider = std::make_shared<zarno::worldmap::TWorldMapRenderProvider>(m_pRenderVolumeProvider,
        m_pWorldMapStorage, std::make_shared<zarno::creatures::TCreatureStorage>(),
        std::make_shared<zarno::worldmap::TAmbientLightStorage>(0), std::make_shared<zarno::effects::TEffectStorage>(0),
        m_pClientOptions, pTracker);
}

TGameWorldVolumeStorage::~TGameWorldVolumeStorage() = default;

std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> TGameWorldVolumeStorage::renderProvider() const
{
    return m_pWorldMapRenderProvider;
}

std::shared_ptr<zarno::renderer::TWorldMapCameraViewport> TGameWorldVolumeStorage::cameraViewport() const
{
    return m_pCameraViewport;
}

} // namespace zarno::game
