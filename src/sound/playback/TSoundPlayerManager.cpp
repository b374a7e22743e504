/*
 * Keeps a fixed pool of players and lends them out through move-only tokens that point into the
 * pool. acquirePlayer() marks an entry as used; the token's reset(), which its destructor and move
 * assignment also run, resets the player and then frees the entry. A timer drops watched tokens
 * whose players have finished, and a change of the playable sounds makes waiting players load
 * again. Tokens must not outlive the manager, because it owns the entries they point to.
 */
#include "sound/playback/TSoundPlayerManager.h"

#include "sound/SoundLogging.h"
#include "sound/playback/TSoundPlayer.h"

#include <algorithm>
#include <exception>

namespace zarno::sound {

namespace {

constexpr int PlayerCheckIntervalMilliseconds = 100;

} // namespace

TSoundPlayerManager::TSoundPlayerToken::TSoundPlayerToken(TPoolEntry* pEntry)
    : m_pEntry(pEntry)
{
}

TSoundPlayerManager::TSoundPlayerToken::~TSoundPlayerToken()
{
    reset();
}

TSoundPlayerManager::TSoundPlayerToken::TSoundPlayerToken(TSoundPlayerToken&& Other) noexcept
    : m_pEntry(Other.m_pEntry)
{
    Other.m_pEntry = nullptr;
}

TSoundPlayerManager::TSoundPlayerToken& TSoundPlayerManager::TSoundPlayerToken::operator=(
    TSoundPlayerToken&& Other) noexcept
{
    // Without this check a self-move would give the player back and leave the token empty.
    if (this != &Other) {
        reset();
        m_pEntry = Other.m_pEntry;
        Other.m_pEntry = nullptr;
    }
    return *this;
}

qint32 TSoundPlayerManager::TSoundPlayerToken::id() const
{
    // Pool ids start at 1, so 0 can only mean an empty token.
    return m_pEntry ? m_pEntry->id : 0;
}

TSoundPlayer& TSoundPlayerManager::TSoundPlayerToken::player() const
{
    // The token must hold a player; callers that are not sure test it with operator bool first.
    return *m_pEntry->pPlayer;
}

void TSoundPlayerManager::TSoundPlayerToken::reset()
{
    if (m_pEntry == nullptr) {
        return;
    }
    TPoolEntry* pEntry = m_pEntry;
    m_pEntry = nullptr;
    // A player that cannot be reset is still given back: the pool must not shrink by a broken sound.
    try {
        pEntry->pPlayer->reset();
    } catch (const std::exception& Exception) {
        qCWarning(lcSound) << "A sound player could not be reset:" << Exception.what();
        pEntry->pPlayer->forgetSound();
    }
    // Marked free last, on the failure path too, so the entry is not on offer while its player is
    // still being reset.
    pEntry->inUse = false;
}

TSoundPlayerManager::TSoundPlayerManager(qint32 NumberOfSoundStreams, TPlayerFactory Factory)
{
    if (!Factory) {
        Factory = [] { return std::make_unique<TSoundPlayer>(); };
    }
    // A count of 0 or less still makes one player; a count of 3 makes ids 1, 2 and 3.
    for (qint32 Id = 1; Id <= std::max(NumberOfSoundStreams, 1); ++Id) {
        auto pEntry = std::make_unique<TPoolEntry>();
        pEntry->id = Id;
        pEntry->pPlayer = Factory();
        m_Entries.push_back(std::move(pEntry));
    }
    m_CheckTimer.setInterval(PlayerCheckIntervalMilliseconds);
    connect(&m_CheckTimer, &QTimer::timeout, this, &TSoundPlayerManager::onCheckPlayers);
    m_CheckTimer.start();
}

TSoundPlayerManager::~TSoundPlayerManager()
{
    m_WatchedTokens.clear();
}

std::optional<TSoundPlayerToken> TSoundPlayerManager::acquirePlayer()
{
    for (const auto& pEntry : m_Entries) {
        if (!pEntry->inUse) {
            pEntry->inUse = true;
            return TSoundPlayerToken(pEntry.get());
        }
    }
    return std::nullopt;
}

int TSoundPlayerManager::countFreePlayers() const
{
    return int(std::count_if(m_Entries.begin(), m_Entries.end(), [](const auto& pEntry) { return !pEntry->inUse; }));
}

void TSoundPlayerManager::onCheckPlayers()
{
    for (auto Token = m_WatchedTokens.begin(); Token != m_WatchedTokens.end();) {
        // Stays true when the queries below throw, so a broken player's token is erased as well.
        bool Done = true;
        try {
            Done = !Token->player().isWaitingToPlay() && !Token->player().isPlaying();
        } catch (const std::exception& Exception) {
            // A player without its SFML object cannot play any more: give it back.
            qCWarning(lcSound) << "A sound player is released after an error:" << Exception.what();
        }
        // Erasing gives the player back through its token and yields the next position, so the
        // iterator steps on by itself only when the token stays.
        Token = Done ? m_WatchedTokens.erase(Token) : Token + 1;
    }
}

void TSoundPlayerManager::onSoundManagerPlayableSoundsChanged()
{
    for (const auto& pEntry : m_Entries) {
        if (!pEntry->inUse || !pEntry->pPlayer->isWaitingToPlay()) {
            continue;
        }
        try {
            // Caught for each player separately, so one failing load does not keep the other
            // waiting players from theirs.
            pEntry->pPlayer->loadCurrentSound();
        } catch (const std::exception& Exception) {
            qCWarning(lcSound) << "A waiting sound player could not load its sound:" << Exception.what();
        }
    }
}

} // namespace zarno::sound
