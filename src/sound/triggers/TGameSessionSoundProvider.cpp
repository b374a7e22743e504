/*
 * Passes the sound storage's change signal on as the provider's own, so listeners need not connect
 * to the storage itself.
 */
#include "sound/triggers/TGameSessionSoundProvider.h"

#include "effects/TSoundStorage.h"

namespace zarno::sound {

TGameSessionSoundProvider::TGameSessionSoundProvider(std::shared_ptr<TSoundStorage> pSoundStorage)
    : m_pSoundStorage(std::move(pSoundStorage))
{
    // A null storage is accepted; the provider then has nothing to forward.
    if (m_pSoundStorage) {
        m_Connections.add(connect(m_pSoundStorage.get(), &TSoundStorage::soundsToPlayChanged, this,
            &TGameSessionSoundProvider::onSoundsToPlayChanged));
    }
}

TGameSessionSoundProvider::~TGameSessionSoundProvider() = default;

void TGameSessionSoundProvider::onSoundsToPlayChanged()
{
    Q_EMIT soundsToPlayChanged();
}

} // namespace zarno::sound
