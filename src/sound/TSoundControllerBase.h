#pragma once

#include "shared/TMilliseconds.h"
#include "sound/TEffectRequest.h"
#include "gameactions/sound/TSoundEffectID.h"
#include "sound/playback/TSoundPlayerManager.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace shared {
class TRandomNumberGenerator;
}

namespace zarno::sound {

class TActiveSoundPlayer;
class TSoundConfiguration;
class TSoundManager;
class TSoundMetadataManager;
struct TNumericSound;

// What every sound controller shares: turning a numeric sound of the catalogue into a concrete sound with volume and
// pitch, playing it once on a pool player, and letting voices that fade out finish before they are deleted.
class TSoundControllerBase : public QObject
{
public:
    TSoundControllerBase(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
        std::shared_ptr<TSoundManager> pSoundManager, std::weak_ptr<TSoundPlayerManager> pPlayerManager,
        std::shared_ptr<TSoundConfiguration> pConfiguration, QObject* pParent = nullptr);
    ~TSoundControllerBase() override;

    // Once per frame with the current time: retired voices advance and go once silent, finished single players
    // return to the pool.
    virtual void update(::shared::TMilliseconds Now);
    virtual void setGameWindowState(bool BackgroundVisible);
    // Called whenever a sound option changes.
    virtual void onSoundOptionsChanged();

    TEffectRequest resolveNumericSound(const TNumericSound& Sound);
    // Plays the sound once; the caller keeps the token in its single-shot list.
    std::optional<TSoundPlayerToken> playSingleShotEffect(
        TSoundEffectID SoundId, const TVolumeModifiers& Modifiers, float Pitch);
    std::unique_ptr<TActiveSoundPlayer> createActiveSoundPlayer();

    // Tests draw from a generator whose numbers they know.
    virtual void setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator);

    ::shared::TMilliseconds now() const { return m_Now; }
    bool backgroundVisible() const { return m_BackgroundVisible; }
    std::vector<TSoundPlayerToken>& singleShotPlayers() { return m_SingleShotPlayers; }
    const std::vector<std::unique_ptr<TActiveSoundPlayer>>& retiredVoices() const { return m_RetiredVoices; }
    const std::shared_ptr<TSoundMetadataManager>& metadataManager() const { return m_pMetadataManager; }
    const std::shared_ptr<TSoundManager>& soundManager() const { return m_pSoundManager; }
    const std::shared_ptr<TSoundConfiguration>& configuration() const { return m_pConfiguration; }

protected:
    // Advances a voice; a voice whose players fail gives them back and falls silent instead of throwing.
    static void updateVoice(TActiveSoundPlayer& Voice, ::shared::TMilliseconds Now);
    static bool isVoiceActive(const TActiveSoundPlayer& Voice);
    // Keeps a voice until it has faded out.
    void retireVoice(std::unique_ptr<TActiveSoundPlayer> pVoice);
    // Every single-shot player stops at once; its token goes back at the next update.
    void stopSingleShotPlayers();
    // Gives back every single-shot player that neither waits nor plays.
    void releaseFinishedSingleShotPlayers();
    ::shared::TRandomNumberGenerator& random() const { return *m_pRandom; }
    std::shared_ptr<TSoundPlayerManager> lockPool() const { return m_pPlayerManager.lock(); }

private:
    std::shared_ptr<TSoundMetadataManager> m_pMetadataManager;
    std::shared_ptr<TSoundManager> m_pSoundManager;
    std::weak_ptr<TSoundPlayerManager> m_pPlayerManager;
    std::shared_ptr<TSoundConfiguration> m_pConfiguration;
    ::shared::TMilliseconds m_Now = 0;
    std::vector<std::unique_ptr<TActiveSoundPlayer>> m_RetiredVoices;
    std::vector<TSoundPlayerToken> m_SingleShotPlayers;
    bool m_BackgroundVisible = false;
    std::shared_ptr<::shared::TRandomNumberGenerator> m_pRandom;
};

} // namespace zarno::sound
