#pragma once

#include <QObject>
#include <QString>

#include <set>

namespace zarno::exivaoptions {

// The session's mirror of the server's exiva options: who may locate the character with "exiva", and the
// character and guild whitelists.
class TExivaOptionsStorage : public QObject
{
    Q_OBJECT

public:
    using TNameSet = std::set<QString>;

    TExivaOptionsStorage();
    ~TExivaOptionsStorage() override;

    virtual bool allowEveryone() const;
    virtual void setAllowEveryone(bool AllowEveryone);
    virtual bool allowGuild() const;
    virtual bool allowParty() const;
    virtual bool allowVIPs() const;
    virtual bool allowCharacterWhitelist() const;
    virtual bool allowGuildWhitelist() const;
    // One signal for the five group flags, and none when all five stay as they are.
    virtual void setAllowedGroups(
        bool AllowGuild, bool AllowParty, bool AllowVIPs, bool AllowCharacterWhitelist, bool AllowGuildWhitelist);
    virtual TNameSet characterWhitelist() const;
    virtual void addToCharacterWhitelist(const TNameSet& Names);
    virtual void removeFromCharacterWhitelist(const TNameSet& Names);
    virtual TNameSet guildWhitelist() const;
    virtual void addToGuildWhitelist(const TNameSet& Names);
    virtual void removeFromGuildWhitelist(const TNameSet& Names);

Q_SIGNALS:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();

private:
    bool m_AllowEveryone = false;
    bool m_AllowGuild = true;
    bool m_AllowParty = true;
    bool m_AllowVIPs = false;
    bool m_AllowCharacterWhitelist = false;
    bool m_AllowGuildWhitelist = false;
    TNameSet m_CharacterWhitelist;
    TNameSet m_GuildWhitelist;
};

} // namespace zarno::exivaoptions
