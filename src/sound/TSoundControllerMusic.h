#pragma once

#include "sound/catalogue/TMusicTemplate.h"
#include "sound/TSoundControllerBase.h"

#include <QHash>

#include <memory>
#include <optional>

namespace zarno::sound {

class TActiveSoundPlayer;

// The background music: plays the template the game asks for through one voice, waits a random pause between
// tracks, keeps a random earliest time before a template plays again, cross-fades on a change of template, and
// gives way to the battle sign. Counts in whole seconds of the clock update receives.
class TSoundControllerMusic : public TSoundControllerBase
{
public:
    enum EMusicType { MUSIC_TYPE_UNKNOWN = 0, MUSIC_TYPE_MUSIC = 1, MUSIC_TYPE_MUSIC_IMMEDIATE = 2, MUSIC_TYPE_MUSIC_TITLE = 3 };
    enum EMusicPause { PauseImmediate = 0, PauseFirstTrack = 1, PauseBetweenMusic = 2 };

    TSoundControllerMusic(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
        std::shared_ptr<TSoundManager> pSoundManager, std::weak_ptr<TSoundPlayerManager> pPlayerManager,
        std::shared_ptr<TSoundConfiguration> pConfiguration, QObject* pParent = nullptr);
    ~TSoundControllerMusic() override;

    void update(::shared::TMilliseconds Now) override;
    void setGameWindowState(bool BackgroundVisible) override;
    void onSoundOptionsChanged() override;

    // For every music trigger of the server (0 when it names none) and for the title music.
    void setCurrentMusicTemplate(quint16 TemplateId);
    void setMusicPause(int Kind);
    void setBattleSign(bool BattleSign);

    const std::optional<TMusicTemplate>& currentMusic() const { return m_CurrentMusic; }
    const std::optional<TMusicTemplate>& nextMusic() const { return m_NextMusic; }
    const std::optional<TMusicTemplate>& currentTemplate() const { return m_CurrentTemplate; }
    qint64 nowSeconds() const { return m_NowSeconds; }
    qint64 pauseEnd() const { return m_PauseEnd; }
    const QHash<quint16, qint64>& earliestTimes() const { return m_EarliestTimes; }
    TActiveSoundPlayer& voice() const { return *m_pVoice; }
    bool battleSign() const { return m_BattleSign; }

private:
    void tick();
    void startMusic(TSoundEffectID SoundId);
    void stopMusic(bool Immediately);
    void onMusicStopped();
    bool musicAllowed() const;
    void chooseNextMusic();
    QString currentMusicDescription() const;

    std::optional<TMusicTemplate> m_CurrentMusic;
    std::optional<TMusicTemplate> m_NextMusic;
    std::optional<TMusicTemplate> m_CurrentTemplate;
    qint64 m_NowSeconds = 0;
    qint64 m_PauseEnd = 0;
    QHash<quint16, qint64> m_EarliestTimes;
    std::unique_ptr<TActiveSoundPlayer> m_pVoice;
    bool m_Playing = false;
    bool m_BattleSign = false;
};

} // namespace zarno::sound
