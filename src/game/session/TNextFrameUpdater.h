#pragma once

#include "shared/TMilliseconds.h"

#include <memory>

namespace zarno::worldmap {
class TWorldMapStorage;
class TAmbientLightStorage;
} // namespace zarno::worldmap
namespace zarno::effects {
class TEffectStorage;
}
namespace zarno::chat {
class TTextStorage;
}
namespace zarno::game {
class TCooldownStorage;
}
namespace zarno::cyclopedia {
class TItemTrackingStorage;
class TGainWasteStorage;
class TImpactStorage;
class TDamageInputStorage;
class TProgressStorage;
class THuntingSessionStorage;
} // namespace zarno::cyclopedia
namespace zarno::sound {
class TSoundStorage;
}

namespace zarno::renderer {

// Hands the predicted time of the next frame to every per-session object that changes with time, in a fixed
// order. A collaborator the session does not have (a session without sound) is skipped.
class TNextFrameUpdater
{
public:
    TNextFrameUpdater(std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<zarno::effects::TEffectStorage> pEffectStorage,
        std::shared_ptr<zarno::chat::TTextStorage> pTextStorage,
        std::shared_ptr<zarno::game::TCooldownStorage> pCooldownStorage,
        std::shared_ptr<zarno::worldmap::TAmbientLightStorage> pAmbientLightStorage,
        std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
        std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> pGainWasteStorage,
        std::shared_ptr<zarno::cyclopedia::TImpactStorage> pImpactStorage,
        std::shared_ptr<zarno::cyclopedia::TDamageInputStorage> pDamageInputStorage,
        std::shared_ptr<zarno::cyclopedia::TProgressStorage> pProgressStorage,
        std::shared_ptr<zarno::cyclopedia::THuntingSessionStorage> pHuntingSessionStorage,
        std::shared_ptr<zarno::sound::TSoundStorage> pSoundStorage);
    virtual ~TNextFrameUpdater();

    virtual void update(::shared::TMilliseconds Timestamp);

private:
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<zarno::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<zarno::chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<zarno::game::TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> m_pGainWasteStorage;
    std::shared_ptr<zarno::cyclopedia::TImpactStorage> m_pImpactStorage;
    std::shared_ptr<zarno::cyclopedia::TDamageInputStorage> m_pDamageInputStorage;
    std::shared_ptr<zarno::cyclopedia::TProgressStorage> m_pProgressStorage;
    std::shared_ptr<zarno::cyclopedia::THuntingSessionStorage> m_pHuntingSessionStorage;
    std::shared_ptr<zarno::sound::TSoundStorage> m_pSoundStorage;
};

} // namespace zarno::renderer
