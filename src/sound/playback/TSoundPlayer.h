#pragma once

#include "sound/playback/TPlayableSound.h"
#include "sound/playback/TVolumeModifiers.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>
#include <variant>

namespace sf {
class Music;
class Sound;
class SoundBuffer;
class SoundSource;
} // namespace sf

namespace zarno::sound {

// One audio source of the pool: an SFML sound for decoded buffers or an SFML music for streams from a file or
// from encoded bytes, with the sound it plays, its volume modifiers, pitch and looping. SFML is only called when a
// value really changes.
class TSoundPlayer : public QObject
{
    Q_OBJECT

public:
    TSoundPlayer();
    ~TSoundPlayer() override;

    // True when the player's current sound is the handle's sound.
    virtual bool holdsSound(const TPlayableSound& Sound) const;
    // Throws std::bad_variant_access when the player holds no SFML object (a failed replacement).
    virtual sf::SoundSource& soundSource();
    virtual const sf::SoundSource& soundSource() const;

    // Replaces the current sound; the previous handle is released.
    void setSound(TPlayableSound Sound);
    // Brings the current sound's data into the SFML object.
    void loadSound();
    // Starts, or waits while the sound's data is being prepared and starts once it is ready.
    void play();
    void setLooping(bool Looping);
    void setVolumeModifiers(const TVolumeModifiers& Modifiers);
    void setPitch(float Pitch);
    // Stops the source and gives up waiting for data; the sound stays loaded.
    void stop();
    // Back to the defaults of a new player: silent, no sound, full volume, pitch 1, not looping.
    void reset();
    // Lets go of the sound without touching SFML, for a player whose SFML object failed.
    void forgetSound() noexcept;

    const std::optional<TPlayableSound>& currentSound() const { return m_CurrentSound; }
    bool isWaitingToPlay() const { return m_WaitingToPlay; }
    bool isPlaying() const;
    bool isLooping() const { return m_Looping; }
    const TVolumeModifiers& volumeModifiers() const { return m_VolumeModifiers; }
    float pitch() const { return m_Pitch; }
    bool holdsMusic() const { return std::holds_alternative<std::unique_ptr<sf::Music>>(m_Source); }
    // Milliseconds into the sound, and its length; 0 without data.
    qint64 playingOffset() const;
    void setPlayingOffset(qint64 Milliseconds);
    qint64 duration() const;

protected:
    // The SFML setters, one place each, so that a test can count the calls.
    virtual void setSourceVolume(float Volume);
    virtual void setSourcePitch(float Pitch);
    virtual void setSourceLoop(bool Looping);

private:
    friend class TSoundPlayerManager;

    void applyVolume();
    void useSound();
    void useMusic();
    void applyStoredValuesToNewSource();
    void emptySound();
    // Steps 1 to 3 of loading, also run when the cache reports new data for a waiting player.
    void loadCurrentSound();

    std::variant<std::unique_ptr<sf::Sound>, std::unique_ptr<sf::Music>> m_Source;
    std::optional<TPlayableSound> m_CurrentSound;
    bool m_WaitingToPlay = false;
    bool m_Looping = false;
    TVolumeModifiers m_VolumeModifiers;
    float m_Pitch = 1.0F;
    // What SFML plays from must outlive the cache entry's next change.
    QByteArray m_StreamBytes;
    std::shared_ptr<const sf::SoundBuffer> m_pBuffer;
};

} // namespace zarno::sound
