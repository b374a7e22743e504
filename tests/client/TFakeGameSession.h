#pragma once

#include "game/session/TGameSessionBase.h"

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace clienttest {

// A session that records what the client asks of it, on its own clock, and emits the session signals on demand.
class TFakeGameSession : public zarno::game::TGameSessionBase
{
public:
    explicit TFakeGameSession(std::shared_ptr<::shared::IClockService> pClockService);

    void initialize(const std::shared_ptr<zarno::game::TGameSessionMetaInfo>& pMetaInfo) override
    {
        TGameSessionBase::initialize(pMetaInfo);
        pInitializedWith = pMetaInfo;
    }
    void start() override { ++starts; }
    void stop() override { ++stops; }
    void connectToGameserver() override { ++connects; }
    void update() override { ++updates; }
    void updateMovementIntent() override { ++movementWakeUps; }
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& Timestamp) override;
    void setMapDataStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
        std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage) override;
    void setWhiteBlacklist(const std::shared_ptr<zarno::chat::TWhiteBlacklist>& pWhiteBlacklist) override;
    void setPremiumTimeStorage(const std::shared_ptr<zarno::game::TPremiumTimeStorage>& pPremiumTimeStorage) override;
    // The character's stores a test chooses; the session base makes none without a live connection.
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return pCharacterConfigurationManager;
    }

    std::vector<::shared::TMilliseconds> preparedFrames;
    // Runs while a frame is prepared, so that a test can let the preparation take time.
    std::function<void()> whilePreparing;
    // Each withdrawal or lending of the client's storages, in order: true when the call handed empty pointers.
    std::vector<bool> mapDataStorageCalls;
    std::vector<bool> whiteBlacklistCalls;
    std::vector<bool> premiumTimeStorageCalls;
    std::atomic<int> movementWakeUps { 0 };
    int updates = 0;
    int starts = 0;
    int stops = 0;
    int connects = 0;
    std::shared_ptr<zarno::game::TGameSessionMetaInfo> pInitializedWith;
    bool throwOnPrepare = false;
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> pCharacterConfigurationManager;
};

} // namespace clienttest
