/*
 * Ties a player's handle to a cache entry by writing the handle's token into the entry's user
 * list, and takes it out again on release, on destruction or when another handle is moved in. The
 * entry is shared with the cache, whose sweep passes over entries with users. A move hands the
 * registration on without touching the list.
 */
#include "sound/playback/TPlayableSound.h"

#include <SFML/Audio/SoundBuffer.hpp>

#include <QFileInfo>

#include <algorithm>

namespace zarno::sound {

namespace {

qint32 PlayableSoundTokenCounter = 0;

// Needs static storage, because playableData() returns a reference to it.
const TPlayableSoundData NoPlayableSoundData = ESoundDataState::Unavailable;

} // namespace

qint32 TPlayableSound::nextToken()
{
    return ++PlayableSoundTokenCounter;
}

TPlayableSound::TPlayableSound(qint32 Token, std::shared_ptr<TSoundCacheEntry> pEntry, TSoundRecord Record)
    : m_Token(Token)
    , m_pEntry(std::move(pEntry))
    , m_Registered(m_pEntry != nullptr)
    , m_Record(std::move(Record))
{
    if (m_Registered) {
        m_pEntry->users.push_back(m_Token);
    }
}

TPlayableSound::~TPlayableSound()
{
    release();
}

TPlayableSound::TPlayableSound(TPlayableSound&& Other) noexcept
    : m_Token(Other.m_Token)
    , m_pEntry(std::move(Other.m_pEntry))
    , m_Registered(Other.m_Registered)
    , m_Record(std::move(Other.m_Record))
{
    // The move empties the other handle's pointer but only copies its flag; uncleared,
    // isRegistered() would still answer true there.
    Other.m_Registered = false;
}

TPlayableSound& TPlayableSound::operator=(TPlayableSound&& Other) noexcept
{
    if (this != &Other) {
        // Must come first: it needs the old token and entry, which the next lines overwrite.
        release();
        m_Token = Other.m_Token;
        m_pEntry = std::move(Other.m_pEntry);
        m_Registered = Other.m_Registered;
        m_Record = std::move(Other.m_Record);
        Other.m_Registered = false;
    }
    return *this;
}

void TPlayableSound::release()
{
    if (m_Registered && m_pEntry) {
        auto& Users = m_pEntry->users;
        Users.erase(std::remove(Users.begin(), Users.end(), m_Token), Users.end());
    }
    // A second call does nothing. The entry pointer stays, so playableData() still answers after a
    // release.
    m_Registered = false;
}

const TPlayableSoundData& TPlayableSound::playableData() const
{
    return m_pEntry ? m_pEntry->playableData : NoPlayableSoundData;
}

bool TPlayableSound::hasData() const
{
    if (m_Record.id == 0 || !m_pEntry) {
        return false;
    }
    const TPlayableSoundData& Data = m_pEntry->playableData;
    if (const auto* pFile = std::get_if<QFileInfo>(&Data)) {
        return QFileInfo::exists(pFile->absoluteFilePath());
    }
    if (const auto* pBytes = std::get_if<QByteArray>(&Data)) {
        return !pBytes->isEmpty();
    }
    if (const auto* pBuffer = std::get_if<std::shared_ptr<const sf::SoundBuffer>>(&Data)) {
        return *pBuffer && (*pBuffer)->getSampleCount() > 0;
    }
    return std::get<ESoundDataState>(Data) == ESoundDataState::BeingPrepared;
}

} // namespace zarno::sound
