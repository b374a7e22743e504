#include "game/session/TNextFrameUpdater.h"

#include "chat/overlaytexts/TTextStorage.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "effects/TEffectStorage.h"
#include "effects/TSoundStorage.h"
#include "player/TCooldownStorage.h"
#include "worldmap/overlays/TAmbientLightStorage.h"
#include "worldmap/TWorldMapStorage.h"

namespace zarno::renderer {

TNextFrameUpdater::TNextFrameUpdater(std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage,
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
    std::shared_ptr<zarno::sound::TSoundStorage> pSoundStorage)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pCooldownStorage(std::move(pCooldownStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pItemTrackingStorage(std::move(pItemTrackingStorage))
    , m_pGainWasteStorage(std::move(pGainWasteStorage))
    , m_pImpactStorage(std::move(pImpactStorage))
    , m_pDamageInputStorage(std::move(pDamageInputStorage))
    , m_pProgressStorage(std::move(pProgressStorage))
    , m_pHuntingSessionStorage(std::move(pHuntingSessionStorage))
    , m_pSoundStorage(std::move(pSoundStorage))
{
}

TNextFrameUpdater::~TNextFrameUpdater() = default;

void TNextFrameUpdater::update(::shared::TMilliseconds Timestamp)
{
    const qint64 Now = Timestamp;
    // A session may lack some collaborators (no sound device, a replay without analysers): those are skipped.
    if (m_pWorldMapStorage)
        m_pWorldMapStorage->updateAnimations(Now);
    if (m_pEffectStorage)
        m_pEffectStorage->update(Now);
    if (m_pTextStorage)
        m_pTextStorage->update(Now);
    if (m_pCooldownStorage)
        m_pCooldownStorage->update(Now);
    if (m_pAmbientLightStorage)
        m_pAmbientLightStorage->update(Now);
    if (m_pItemTrackingStorage)
        m_pItemTrackingStorage->update(Now);
    if (m_pGainWasteStorage)
        m_pGainWasteStorage->update(Now);
    if (m_pImpactStorage)
        m_pImpactStorage->update(Now);
    if (m_pDamageInputStorage)
        m_pDamageInputStorage->update(Now);
    if (m_pProgressStorage)
        m_pProgressStorage->update(Now);
    if (m_pHuntingSessionStorage)
        m_pHuntingSessionStorage->update(Now);
    if (m_pSoundStorage)
        m_pSoundStorage->update(Now);
}

} // namespace zarno::renderer
