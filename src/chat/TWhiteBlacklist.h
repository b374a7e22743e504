#pragma once

#include "chat/TWhiteBlacklistEntry.h"
#include "protocol/types/EChatmessageMode.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
}

namespace zarno::chat {

// The player's ignore list: a black list of names whose messages are dropped, a white list of names never dropped,
// and switches for ignoring all yelling and all private messages. Names compare without regard to letter case,
// whole names only. One object lives as long as the client and is lent each primary session for its VIP list;
// permanent names are kept in the client options, the switches only while the program runs. GUI thread only.
class TWhiteBlacklist : public QObject
{
    Q_OBJECT

public:
    explicit TWhiteBlacklist(std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TWhiteBlacklist() override;

    // The session whose VIPs count as white-listed; may be empty.
    virtual void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
    // Adds the name, or replaces the entry of the same name, and saves.
    virtual void addBlacklistEntry(const QString& Name, bool Permanently);
    virtual void removeBlacklistEntry(const QString& Name);
    virtual std::vector<TWhiteBlacklistEntry> blacklistEntries() const;
    virtual void addWhitelistEntry(const QString& Name, bool Permanently);
    virtual std::vector<TWhiteBlacklistEntry> whitelistEntries() const;
    // Replaces both lists and saves.
    virtual void setEntries(const std::vector<TWhiteBlacklistEntry>& WhitelistEntries,
        const std::vector<TWhiteBlacklistEntry>& BlacklistEntries);
    // Both lists from the permanent names in the options; empty names are skipped.
    virtual void loadFromOptions();
    // The permanent names of both lists, in list order, to the options.
    virtual void saveToOptions();
    // Each filter emits messageFiltered when it answers true (drop).
    virtual bool isNameFiltered(const QString& Speaker);
    virtual bool isYellFiltered(const QString& Speaker);
    virtual bool isPrivateMessageFiltered(const QString& Speaker);
    // Whether the name is on the black list, whatever the switches say.
    virtual bool isBlacklisted(const QString& Name) const;
    // On the white list, or a VIP of the session while VIPs are allowed; never while the white list is off.
    virtual bool isWhitelisted(const QString& Name) const;
    // NPCs, gamemasters and creature barks are never filtered.
    virtual bool isModeExemptFromFiltering(const EChatmessageMode& Mode) const;
    virtual bool blacklistActive() const;
    virtual void setBlacklistActive(bool Active);
    virtual bool whitelistActive() const;
    virtual void setWhitelistActive(bool Active);
    virtual bool ignoreYelling() const;
    virtual void setIgnoreYelling(bool Ignore);
    virtual bool ignorePrivateMessages() const;
    virtual void setIgnorePrivateMessages(bool Ignore);
    virtual bool allowVips() const;
    virtual void setAllowVips(bool Allow);

    const std::shared_ptr<zarno::game::IGameSession>& gameSession() const { return m_pGameSession; }

Q_SIGNALS:
    void messageFiltered();

private:
    bool filtered(bool Drop);

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::vector<TWhiteBlacklistEntry> m_Blacklist;
    std::vector<TWhiteBlacklistEntry> m_Whitelist;
    bool m_BlacklistActive = true;
    bool m_WhitelistActive = true;
    bool m_IgnoreYelling = false;
    bool m_IgnorePrivateMessages = false;
    bool m_AllowVips = false;
};

} // namespace zarno::chat
