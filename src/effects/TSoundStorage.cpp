/*
 * Keeps sounds in two lists: those ready to play and those waiting for a due time. update() moves
 * due sounds from the second to the first and signals the change, so waiting sounds come out only
 * as long as it keeps being called.
 */
#include "effects/TSoundStorage.h"

#include <algorithm>

namespace zarno::sound {

TSoundStorage::TSoundStorage(qint64 DelayMilliseconds)
    : m_Delay(DelayMilliseconds)
{
}

TSoundStorage::~TSoundStorage() = default;

void TSoundStorage::setSoundsToPlay(std::vector<TEffectSoundEntry> Sounds, qint64 Timestamp)
{
    m_SoundsToPlay = std::move(Sounds);
    m_Timestamp = Timestamp;
    Q_EMIT soundsToPlayChanged();
}

void TSoundStorage::addDelayedSounds(const std::vector<TEffectSoundEntry>& Sounds, qint64 Timestamp)
{
    m_Timestamp = Timestamp;
    m_DelayedSounds.insert(m_DelayedSounds.end(), Sounds.begin(), Sounds.end());
}

void TSoundStorage::update(const qint64& Now)
{
    if (m_DelayedSounds.empty())
        return;
    // A sound due at exactly Now counts as due; both groups keep their order.
    const auto Waiting = std::stable_partition(m_DelayedSounds.begin(), m_DelayedSounds.end(),
        [Now](const TEffectSoundEntry& Entry) { return Entry.dueTime > Now; });
    if (Waiting == m_DelayedSounds.end())
        return;
    m_SoundsToPlay.insert(m_SoundsToPlay.end(), Waiting, m_DelayedSounds.end());
    m_DelayedSounds.erase(Waiting, m_DelayedSounds.end());
    Q_EMIT soundsToPlayChanged();
}

} // namespace zarno::sound
