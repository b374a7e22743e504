/*
 * Keeps one immutable snapshot of each kind of static data behind a shared mutex. A setter swaps
 * in a new shared pointer and a getter returns a copy of it, so a reader's snapshot stays alive
 * and unchanged after a later set. A getter returns null until its setter has run.
 */
#include "cyclopedia/StaticAssetData.h"

#include <mutex>

namespace zarno::cyclopedia {

namespace {
std::mutex staticAssetDataMutex;
std::shared_ptr<const TStaticContentInformation> staticContentInformationInstance;
std::shared_ptr<const TStaticMapData> staticMapDataInstance;
} // namespace

void setStaticContentInformation(TStaticContentInformation Information)
{
    // The allocation and the move happen before the lock is taken, so readers do not wait for
    // them.
    auto pInformation = std::make_shared<const TStaticContentInformation>(std::move(Information));
    const std::lock_guard<std::mutex> Lock(staticAssetDataMutex);
    staticContentInformationInstance = std::move(pInformation);
}

std::shared_ptr<const TStaticContentInformation> staticContentInformation()
{
    const std::lock_guard<std::mutex> Lock(staticAssetDataMutex);
    return staticContentInformationInstance;
}

void setStaticMapData(TStaticMapData MapData)
{
    auto pMapData = std::make_shared<const TStaticMapData>(std::move(MapData));
    const std::lock_guard<std::mutex> Lock(staticAssetDataMutex);
    staticMapDataInstance = std::move(pMapData);
}

std::shared_ptr<const TStaticMapData> staticMapData()
{
    const std::lock_guard<std::mutex> Lock(staticAssetDataMutex);
    return staticMapDataInstance;
}

} // namespace zarno::cyclopedia
