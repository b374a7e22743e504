#pragma once

#include "creatures/TVipData.h"
#include "creatures/TVipGroupEntry.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace zarno::input {
class IGameAction;
}

namespace zarno::creatures {

// The VIP list of the session: the entries by character identifier and the groups, as the server last sent them
// plus the player's own removals and edits. Tells the VIP widget about every change.
class TVipStorage : public QObject
{
    Q_OBJECT

public:
    TVipStorage();
    ~TVipStorage() override;

    virtual int getVipCount() const;
    // The first entry in identifier order with exactly this name; the empty record when there is none.
    virtual TVipData getVipDataByName(const QString& Name) const;
    // The empty record for an unknown identifier.
    virtual TVipData getVipData(TCharacterID CharacterID) const;
    virtual std::vector<TVipData> getAllVipData() const;
    // An icon outside 0 to 10 becomes 0.
    virtual void addOrUpdateVip(TCharacterID CharacterID, const QString& Name, const QString& Description,
        quint8 IconID, bool NotifyLogin, EVipState State, const std::vector<uint8_t>& GroupIDs);
    virtual void setVipData(const TVipData& VipData);
    // Does nothing for an unknown identifier; announces a watched character's login.
    virtual void setVipState(TCharacterID CharacterID, EVipState State);
    virtual void removeVip(TCharacterID CharacterID);
    // Replaces every group; of two groups with one identifier the later wins.
    virtual void setGroups(const std::vector<TVipGroupEntry>& Groups, qint32 NumberOfAddableGroups);
    virtual std::vector<TVipGroupEntry> getGroups() const;
    virtual std::map<uint8_t, TVipGroupEntry> getGroupMap() const;
    // The first group in identifier order with exactly this name; the no-group value when there is none.
    virtual TVipGroupEntry getGroupByName(const QString& Name) const;
    virtual int getNumberOfAddableGroups() const;

Q_SIGNALS:
    void vipDataChangedOrAdded(zarno::creatures::TVipData NewVipData);
    void vipStateChanged(zarno::creatures::TCharacterID CharacterID, zarno::creatures::EVipState State);
    void vipDataRemoved(zarno::creatures::TCharacterID CharacterID);
    void vipGroupDataChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void loginOrLogoutStateUpdate(zarno::creatures::EVipState State);

private:
    // Takes a copy of the name: a receiver may remove the entry.
    void announceLogin(QString Name);

    std::map<TCharacterID, TVipData> m_Entries;
    std::map<uint8_t, TVipGroupEntry> m_Groups;
    qint32 m_NumberOfAddableGroups = 0;
};

} // namespace zarno::creatures
