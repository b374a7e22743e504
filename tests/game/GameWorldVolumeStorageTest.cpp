#include "game/TGameWorldVolumeStorage.h"

#include "config/TClientOptions.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCameraViewport.h"
#include "support/TManualClock.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapCuboid.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include <gtest/gtest.h>

using zarno::game::TGameWorldVolumeStorage;

namespace {

std::shared_ptr<TGameWorldVolumeStorage> makeVolumeStorage()
{
    return std::make_shared<TGameWorldVolumeStorage>(nullptr, nullptr,
        std::make_shared<zarno::config::TClientOptions>(), std::make_shared<testsupport::TManualClock>());
}

} // namespace

TEST(GameWorldVolumeStorage, ItsViewCoversAHundredFieldsEachWayPlusTheMargins)
{
    const auto pStorage = makeVolumeStorage();
    const auto pViewport = pStorage->worldMapViewport();
    pViewport->setCenterCoordinate(zarno::worldmap::TWorldMapCoordinate(1000, 1000, 7));

    const zarno::worldmap::TWorldMapCuboid Volume = pViewport->volume();
    EXPECT_EQ(Volume.extent.x, 103);
    EXPECT_EQ(Volume.extent.y, 103);
}

TEST(GameWorldVolumeStorage, ItsModelIsItsOwnAndItsRenderSourcesStayTheSame)
{
    const auto pFirst = makeVolumeStorage();
    const auto pSecond = makeVolumeStorage();
    ASSERT_TRUE(pFirst->renderProvider());
    ASSERT_TRUE(pFirst->cameraViewport());
    EXPECT_EQ(pFirst->renderProvider(), pFirst->renderProvider());
    EXPECT_EQ(pFirst->cameraViewport(), pFirst->cameraViewport());
    EXPECT_NE(pFirst->worldMapStorage(), pSecond->worldMapStorage());
    EXPECT_EQ(pFirst->renderVolumeProvider()->viewport(), pFirst->worldMapViewport());

    // The storage keeps exactly the volume it is given: no margins of its own.
    const zarno::worldmap::TWorldMapCuboid Volume(100, 200, 7, 3, 2, 1);
    pFirst->worldMapStorage()->setStoredVolume(Volume);
    EXPECT_EQ(pFirst->worldMapStorage()->storedVolume(), Volume);
}

TEST(GameWorldVolumeStorage, AnEmptyModelPreparesAFrameWithoutRecords)
{
    const auto pStorage = makeVolumeStorage();
    pStorage->worldMapViewport()->setCenterCoordinate(zarno::worldmap::TWorldMapCoordinate(100, 200, 7));
    pStorage->renderVolumeProvider()->update();
    pStorage->renderProvider()->prepareNextFrame();
    const auto& pRecords = pStorage->renderProvider()->spriteDrawRecords();
    EXPECT_TRUE(!pRecords || pRecords->empty());
}
