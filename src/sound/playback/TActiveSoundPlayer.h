#pragma once

#include "shared/TMilliseconds.h"
#include "sound/playback/TPlayableSound.h"
#include "gameactions/sound/TSoundEffectID.h"
#include "sound/playback/TSoundPlayerManager.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace zarno::sound {

// One voice whose sound changes over time (the music, an ambience loop, the loop of one kind of object): it borrows
// pool players as it needs them and cross-fades, the new sound fading in while earlier ones fade out and go back
// to the pool. Driven by its owner's update with the current time.
class TActiveSoundPlayer : public QObject
{
    Q_OBJECT

public:
    // A lent player with its fade. Move-only because of its token.
    class TFadingSoundPlayer
    {
    public:
        enum EDirection { FadeIn = 0, FadeOut = 1 };

        // A new silent player for the sound, when the pool exists, the sound has data and a player is free.
        static std::optional<TFadingSoundPlayer> request(
            const std::weak_ptr<TSoundPlayerManager>& pPool, const TPlayableSound& Sound);

        bool isFinished(::shared::TMilliseconds Now) const;
        // Fades out from the level reached so far.
        void startFadeOut(::shared::TMilliseconds Now);
        // Moves the player's fade level to where the fade stands at Now, in the fade's equal steps.
        void update(::shared::TMilliseconds Now);
        // The fade level Now gives: 0 to 100.
        quint8 levelAt(::shared::TMilliseconds Now) const;

        TSoundPlayerToken token;
        EDirection direction = FadeIn;
        qint64 duration = 0;
        quint8 steps = 100;
        ::shared::TMilliseconds start = 0;

    private:
        explicit TFadingSoundPlayer(TSoundPlayerToken Token);
    };

    explicit TActiveSoundPlayer(std::weak_ptr<TSoundPlayerManager> pPool, QObject* pParent = nullptr);
    ~TActiveSoundPlayer() override;

    void setFadeSettings(qint64 Duration, quint8 Steps);
    void setCurrentSound(TPlayableSound Sound);
    void playCurrentSound();
    // Keeps the sound for the next update, which starts it fading in.
    void setSoundToPlay(TPlayableSound Sound);
    // Gives every player back to the pool (stopped and reset), drops the sound to play and sets volume and distance
    // modifier back to 100. Also the way out for a voice whose players failed.
    void releasePlayers() noexcept;
    void fadeOut();
    void stopImmediately();
    // Clamped to 0 to 100.
    void setVolume(int Volume);
    void setDistanceModifier(quint8 DistanceModifier);
    // Only ever switches looping on.
    void setLooping(bool Looping);
    void update(::shared::TMilliseconds Now);

    bool isActive() const;
    TSoundEffectID currentSoundId() const;
    // Milliseconds; -1 while the voice neither waits nor plays.
    qint64 playingOffset() const;
    void setPlayingOffset(qint64 Milliseconds);
    qint64 duration() const;

    quint8 volume() const { return m_Volume; }
    quint8 distanceModifier() const { return m_DistanceModifier; }
    float pitch() const { return m_Pitch; }
    bool isLooping() const { return m_Looping; }
    qint64 fadeDuration() const { return m_FadeDuration; }
    quint8 fadeSteps() const { return m_FadeSteps; }
    const std::optional<TFadingSoundPlayer>& currentPlayer() const { return m_CurrentPlayer; }
    const std::vector<TFadingSoundPlayer>& fadingOutPlayers() const { return m_FadingOutPlayers; }

Q_SIGNALS:
    void volumeChanged();
    void pitchChanged();
    void loopingChanged();
    void finished();
    void playingOffsetChanged();
    void currentSoundChanged();
    void playingChanged();

private:
    void updateVolume();
    void updateDistanceModifier();
    void giveFadeSettingsToPlayers();
    bool currentPlayerWaitingOrPlaying() const;

    std::weak_ptr<TSoundPlayerManager> m_pPool;
    std::optional<TFadingSoundPlayer> m_CurrentPlayer;
    std::vector<TFadingSoundPlayer> m_FadingOutPlayers;
    qint64 m_FadeDuration = 0;
    quint8 m_FadeSteps = 20;
    std::optional<TPlayableSound> m_SoundToPlay;
    float m_Pitch = 1.0F;
    quint8 m_DistanceModifier = 100;
    quint8 m_Volume = 100;
    ::shared::TMilliseconds m_Now = 0;
    bool m_Looping = false;
};

} // namespace zarno::sound
