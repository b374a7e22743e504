#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zarno::sound {

class TSoundPlayer;

// Owns every audio source the client plays game sounds through: a fixed number of players, lent out through tokens.
// When all are lent out a request fails; there is no eviction and no priority.
class TSoundPlayerManager : public QObject
{
    Q_OBJECT

    struct TPoolEntry
    {
        qint32 id = 0;
        bool inUse = false;
        std::unique_ptr<TSoundPlayer> pPlayer;
    };

public:
    // Ownership of one lent player; giving it back resets the player to its defaults. Move-only.
    class TSoundPlayerToken
    {
    public:
        TSoundPlayerToken() = default;
        ~TSoundPlayerToken();
        TSoundPlayerToken(TSoundPlayerToken&& Other) noexcept;
        TSoundPlayerToken& operator=(TSoundPlayerToken&& Other) noexcept;
        TSoundPlayerToken(const TSoundPlayerToken&) = delete;
        TSoundPlayerToken& operator=(const TSoundPlayerToken&) = delete;

        explicit operator bool() const { return m_pEntry != nullptr; }
        qint32 id() const;
        TSoundPlayer& player() const;
        TSoundPlayer* operator->() const { return &player(); }
        // Gives the player back; the token is empty afterwards.
        void reset();

    private:
        friend class TSoundPlayerManager;
        explicit TSoundPlayerToken(TPoolEntry* pEntry);

        TPoolEntry* m_pEntry = nullptr;
    };

    // Makes a player; tests give one that counts its SFML calls.
    using TPlayerFactory = std::function<std::unique_ptr<TSoundPlayer>()>;

    // At least one player; ids 1 to NumberOfSoundStreams in creation order.
    explicit TSoundPlayerManager(qint32 NumberOfSoundStreams, TPlayerFactory Factory = {});
    ~TSoundPlayerManager() override;

    // The first free player, or nothing when all are lent out.
    std::optional<TSoundPlayerToken> acquirePlayer();
    int countFreePlayers() const;
    qint32 numberOfSoundStreams() const { return qint32(m_Entries.size()); }

    // Tokens given back by the 100 ms check once their player neither waits nor plays.
    std::vector<TSoundPlayerToken>& watchedTokens() { return m_WatchedTokens; }

public Q_SLOTS:
    void onCheckPlayers();
    void onSoundManagerPlayableSoundsChanged();

private:
    std::vector<std::unique_ptr<TPoolEntry>> m_Entries;
    std::vector<TSoundPlayerToken> m_WatchedTokens;
    QTimer m_CheckTimer;
};

using TSoundPlayerToken = TSoundPlayerManager::TSoundPlayerToken;

} // namespace zarno::sound
