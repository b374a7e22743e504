/*
 * Plays one sound at a time through an SFML source that is swapped to fit the data: sf::Music
 * streams files and bytes, sf::Sound plays decoded buffers. setSound() only stores the handle.
 * play() loads and starts it or, while the data is being prepared, notes the wish in
 * m_WaitingToPlay for a later loadSound() to fulfil. Looping, volume and pitch are kept in members
 * and given to each new source. m_StreamBytes and m_pBuffer hold what the source reads and must
 * outlast its use.
 */
#include "sound/playback/TSoundPlayer.h"

#include "shared/SoundLogCategories.h"
#include "sound/playback/TMp3SoundFileReader.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <QFileInfo>

namespace zarno::sound {

namespace {

bool playerDataBeingPrepared(const TPlayableSoundData& Data)
{
    const auto* pState = std::get_if<ESoundDataState>(&Data);
    return pState && *pState == ESoundDataState::BeingPrepared;
}

} // namespace

TSoundPlayer::TSoundPlayer()
    : m_Source(std::make_unique<sf::Sound>())
{
    // sf::Music decodes by itself while it streams, so the MP3 reader has to be known here too.
    TMp3SoundFileReader::registerReader();
}

TSoundPlayer::~TSoundPlayer()
{
    // The SFML object goes before the data it may still read from.
    m_Source = std::unique_ptr<sf::Sound>();
}

sf::SoundSource& TSoundPlayer::soundSource()
{
    // The const overload does the lookup; the cast is allowed because the source object itself is
    // not const.
    return const_cast<sf::SoundSource&>(static_cast<const TSoundPlayer*>(this)->soundSource());
}

const sf::SoundSource& TSoundPlayer::soundSource() const
{
    const sf::SoundSource* pSource = nullptr;
    if (const auto* pSound = std::get_if<std::unique_ptr<sf::Sound>>(&m_Source)) {
        pSource = pSound->get();
    } else if (const auto* pMusic = std::get_if<std::unique_ptr<sf::Music>>(&m_Source)) {
        pSource = pMusic->get();
    }
    if (pSource == nullptr) {
        throw std::bad_variant_access();
    }
    return *pSource;
}

bool TSoundPlayer::holdsSound(const TPlayableSound& Sound) const
{
    // Compares sound ids, not tokens, so two handles on the same sound match.
    return m_CurrentSound && m_CurrentSound->record().id == Sound.record().id;
}

bool TSoundPlayer::isPlaying() const
{
    return soundSource().getStatus() == sf::SoundSource::Playing;
}

void TSoundPlayer::setSound(TPlayableSound Sound)
{
    // Sound already holds its entry, so setting the same sound again never leaves that entry
    // without a user.
    m_CurrentSound.reset();
    m_CurrentSound.emplace(std::move(Sound));
}

void TSoundPlayer::setSourceVolume(float Volume)
{
    soundSource().setVolume(Volume);
}

void TSoundPlayer::setSourcePitch(float Pitch)
{
    soundSource().setPitch(Pitch);
}

void TSoundPlayer::setSourceLoop(bool Looping)
{
    // setLoop() is declared by sf::Sound and sf::Music's stream base, not by sf::SoundSource,
    // hence the two branches. The playing offset below needs them for the same reason.
    if (auto* pSound = std::get_if<std::unique_ptr<sf::Sound>>(&m_Source); pSound && *pSound) {
        (*pSound)->setLoop(Looping);
    } else if (auto* pMusic = std::get_if<std::unique_ptr<sf::Music>>(&m_Source); pMusic && *pMusic) {
        (*pMusic)->setLoop(Looping);
    } else {
        throw std::bad_variant_access();
    }
}

void TSoundPlayer::applyVolume()
{
    const quint8 Volume = m_VolumeModifiers.sourceVolume();
    // Compares with the source itself, so a new source, which SFML starts at 100, is adjusted as
    // well.
    if (float(Volume) != soundSource().getVolume()) {
        setSourceVolume(float(Volume));
    }
}

void TSoundPlayer::setLooping(bool Looping)
{
    if (Looping != m_Looping) {
        m_Looping = Looping;
        setSourceLoop(Looping);
    }
}

void TSoundPlayer::setVolumeModifiers(const TVolumeModifiers& Modifiers)
{
    if (Modifiers != m_VolumeModifiers) {
        m_VolumeModifiers = Modifiers;
        applyVolume();
    }
}

void TSoundPlayer::setPitch(float Pitch)
{
    if (Pitch != m_Pitch) {
        m_Pitch = Pitch;
        setSourcePitch(Pitch);
    }
}

void TSoundPlayer::applyStoredValuesToNewSource()
{
    setSourceLoop(m_Looping);
    applyVolume();
    if (soundSource().getPitch() != m_Pitch) {
        setSourcePitch(m_Pitch);
    }
}

void TSoundPlayer::useSound()
{
    if (!std::holds_alternative<std::unique_ptr<sf::Sound>>(m_Source)) {
        // The assignment destroys the music and ends its streaming; only then may the bytes it
        // read from be cleared.
        m_Source = std::make_unique<sf::Sound>();
        m_StreamBytes.clear();
        applyStoredValuesToNewSource();
    }
}

void TSoundPlayer::useMusic()
{
    if (!std::holds_alternative<std::unique_ptr<sf::Music>>(m_Source)) {
        m_Source = std::make_unique<sf::Music>();
        m_pBuffer.reset();
        applyStoredValuesToNewSource();
    }
}

void TSoundPlayer::emptySound()
{
    if (auto* pSound = std::get_if<std::unique_ptr<sf::Sound>>(&m_Source); pSound && *pSound) {
        (*pSound)->resetBuffer();
        m_pBuffer.reset();
    }
}

void TSoundPlayer::loadCurrentSound()
{
    if (!m_CurrentSound || !m_CurrentSound->hasData()) {
        if (m_WaitingToPlay || isPlaying()) {
            soundSource().stop();
        }
        emptySound();
        return;
    }
    // While a play request is waiting, the old sound may go on until the new data takes its place;
    // without one it stops here.
    if (!m_WaitingToPlay && isPlaying()) {
        soundSource().stop();
    }
    const TPlayableSoundData& Data = m_CurrentSound->playableData();
    const TSoundEffectID SoundId = m_CurrentSound->record().id;
    if (const auto* pFile = std::get_if<QFileInfo>(&Data)) {
        useMusic();
        const QString Path = pFile->absoluteFilePath();
        if (!std::get<std::unique_ptr<sf::Music>>(m_Source)->openFromFile(Path.toStdString())) {
            qCDebug(logCategorySound) << "Can't load sound stream" << SoundId << "from" << Path;
        }
    } else if (const auto* pBytes = std::get_if<QByteArray>(&Data)) {
        useMusic();
        auto& pMusic = std::get<std::unique_ptr<sf::Music>>(m_Source);
        // The music reads from the bytes while it plays: stop it before its bytes change.
        pMusic->stop();
        // openFromMemory() makes no copy. This member shares the bytes and keeps them alive even
        // when the cache drops its own.
        m_StreamBytes = *pBytes;
        if (!pMusic->openFromMemory(m_StreamBytes.constData(), std::size_t(m_StreamBytes.size()))) {
            qCDebug(logCategorySound) << "Can't load sound stream" << SoundId << "from memory";
        }
    } else if (const auto* pBuffer = std::get_if<std::shared_ptr<const sf::SoundBuffer>>(&Data)) {
        useSound();
        // sf::Sound only points at its buffer, so the player keeps a share. hasData() has ruled
        // out a null pointer above.
        m_pBuffer = *pBuffer;
        std::get<std::unique_ptr<sf::Sound>>(m_Source)->setBuffer(*m_pBuffer);
    }
    // Data still being prepared matches none of the branches above, so the wish stays set for the
    // next call.
    if (m_WaitingToPlay && !playerDataBeingPrepared(Data)) {
        soundSource().play();
        m_WaitingToPlay = false;
    }
}

void TSoundPlayer::loadSound()
{
    loadCurrentSound();
}

void TSoundPlayer::play()
{
    if (m_CurrentSound && playerDataBeingPrepared(m_CurrentSound->playableData())) {
        m_WaitingToPlay = true;
        return;
    }
    // With data at hand, each call loads again, so a paused or playing sound starts from its
    // beginning.
    loadSound();
    soundSource().play();
}

void TSoundPlayer::stop()
{
    // Without this, a later loadSound() would start a sound that was stopped while it waited.
    m_WaitingToPlay = false;
    soundSource().stop();
}

void TSoundPlayer::reset()
{
    m_WaitingToPlay = false;
    soundSource().stop();
    if (m_Pitch != 1.0F) {
        m_Pitch = 1.0F;
        setSourcePitch(1.0F);
    }
    // The defaults go in first, because applyVolume() computes the volume from them.
    m_VolumeModifiers = TVolumeModifiers();
    applyVolume();
    emptySound();
    if (m_Looping) {
        m_Looping = false;
        setSourceLoop(false);
    }
    // The hold on the cache entry ends last, after the source was stopped.
    m_CurrentSound.reset();
}

void TSoundPlayer::forgetSound() noexcept
{
    // Leaves the source untouched, neither stopped nor emptied: soundSource() can throw, which
    // this noexcept method must not.
    m_WaitingToPlay = false;
    m_CurrentSound.reset();
}

qint64 TSoundPlayer::playingOffset() const
{
    if (const auto* pSound = std::get_if<std::unique_ptr<sf::Sound>>(&m_Source); pSound && *pSound) {
        return (*pSound)->getPlayingOffset().asMilliseconds();
    }
    if (const auto* pMusic = std::get_if<std::unique_ptr<sf::Music>>(&m_Source); pMusic && *pMusic) {
        return (*pMusic)->getPlayingOffset().asMilliseconds();
    }
    return 0;
}

void TSoundPlayer::setPlayingOffset(qint64 Milliseconds)
{
    // SFML takes 32-bit milliseconds here, so the offset must not exceed 2147483647, about 24
    // days.
    if (auto* pSound = std::get_if<std::unique_ptr<sf::Sound>>(&m_Source); pSound && *pSound) {
        (*pSound)->setPlayingOffset(sf::milliseconds(sf::Int32(Milliseconds)));
    } else if (auto* pMusic = std::get_if<std::unique_ptr<sf::Music>>(&m_Source); pMusic && *pMusic) {
        (*pMusic)->setPlayingOffset(sf::milliseconds(sf::Int32(Milliseconds)));
    }
}

qint64 TSoundPlayer::duration() const
{
    if (const auto* pMusic = std::get_if<std::unique_ptr<sf::Music>>(&m_Source); pMusic && *pMusic) {
        return (*pMusic)->getDuration().asMilliseconds();
    }
    // sf::Sound has no duration of its own, so the buffer gives it, or 0 when none is loaded.
    return m_pBuffer ? m_pBuffer->getDuration().asMilliseconds() : 0;
}

} // namespace zarno::sound
