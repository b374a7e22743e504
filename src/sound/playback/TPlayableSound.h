#pragma once

#include "sound/playback/TSoundCacheEntry.h"
#include "sound/catalogue/TSoundRecord.h"

#include <QtGlobal>

#include <memory>

namespace zarno::sound {

// A player's hold on one sound of the playable sound cache: while a registered handle exists, the sound's playable
// data stays. Movable, not copyable; releasing or destroying it gives up the hold.
class TPlayableSound
{
public:
    TPlayableSound(qint32 Token, std::shared_ptr<TSoundCacheEntry> pEntry, TSoundRecord Record);
    ~TPlayableSound();
    TPlayableSound(TPlayableSound&& Other) noexcept;
    TPlayableSound& operator=(TPlayableSound&& Other) noexcept;
    TPlayableSound(const TPlayableSound&) = delete;
    TPlayableSound& operator=(const TPlayableSound&) = delete;

    // The next token of the process-wide counter: 1, 2, ... GUI thread only.
    static qint32 nextToken();

    qint32 token() const { return m_Token; }
    bool isRegistered() const { return m_Registered; }
    const TSoundRecord& record() const { return m_Record; }
    // The entry's playable data; a state when the handle has no entry.
    const TPlayableSoundData& playableData() const;
    // Whether a player can start: data to play, or data on its way.
    bool hasData() const;
    void release();

private:
    qint32 m_Token = 0;
    std::shared_ptr<TSoundCacheEntry> m_pEntry;
    bool m_Registered = false;
    TSoundRecord m_Record;
};

} // namespace zarno::sound
