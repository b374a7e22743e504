/*
 * Records calls made on the session and hands storages on to the real base class, so that a test
 * can check the order of the calls while the base still receives them. Preparing a frame stays in
 * the fake, which can throw or run a hook of the test.
 */
#include "TFakeGameSession.h"

namespace clienttest {

TFakeGameSession::TFakeGameSession(std::shared_ptr<::shared::IClockService> pClockService)
    : zarno::game::TGameSessionBase(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, std::move(pClockService),
        nullptr, nullptr, nullptr, nullptr, nullptr)
{
}

void TFakeGameSession::onPrepareNextFrameToRender(const ::shared::TMilliseconds& Timestamp)
{
    if (throwOnPrepare) {
        throw std::runtime_error("the world view could not be prepared");
    }
    // Recorded before the hook runs, so the hook finds its own frame in the list; a call that
    // throws above leaves no entry.
    preparedFrames.push_back(Timestamp);
    if (whilePreparing) {
        whilePreparing();
    }
}

void TFakeGameSession::setMapDataStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
{
    // Evaluated before the moves below, which leave the pointers empty. One non-empty pointer of
    // the three is enough to record false.
    mapDataStorageCalls.push_back(!pMinimapTileStorage && !pMinimapMarkerStorage && !pCyclopediaMapStaticDataStorage);
    TGameSessionBase::setMapDataStorages(
        std::move(pMinimapTileStorage), std::move(pMinimapMarkerStorage), std::move(pCyclopediaMapStaticDataStorage));
}

void TFakeGameSession::setWhiteBlacklist(const std::shared_ptr<zarno::chat::TWhiteBlacklist>& pWhiteBlacklist)
{
    whiteBlacklistCalls.push_back(!pWhiteBlacklist);
    TGameSessionBase::setWhiteBlacklist(pWhiteBlacklist);
}

void TFakeGameSession::setPremiumTimeStorage(const std::shared_ptr<zarno::game::TPremiumTimeStorage>& pStorage)
{
    premiumTimeStorageCalls.push_back(!pStorage);
    TGameSessionBase::setPremiumTimeStorage(pStorage);
}

} // namespace clienttest
