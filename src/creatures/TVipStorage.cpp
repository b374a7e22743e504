/*
 * Keeps the VIP entries and groups in maps ordered by identifier and signals their changes. Most
 * setters write first and signal afterwards, so a receiver that reads back sees the new data.
 * setVipState differs: it compares the old state with the new one and sends its login signals
 * before it stores the new state. Lookups return copies, so callers change the list only through
 * the setters.
 */
#include "creatures/TVipStorage.h"

#include "creatures/EmptyVipEntry.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"

#include <QColor>

namespace zarno::creatures {

namespace {

// Valid icons are 0 to 10, so 11 is the first number replaced by 0.
constexpr quint8 VipStorageIconCount = 11;
// The system message of the chat for a VIP's login has this colour as well.
const QColor VipLoginAnnouncementColor(240, 240, 240);

// Not the plain opposite of vipStateIsOffline: a state named by neither function would count as
// neither online nor offline.
bool vipStateIsOnline(EVipState State)
{
    return State == EVipState::Online || State == EVipState::InitialLogin;
}

bool vipStateIsOffline(EVipState State)
{
    return State == EVipState::Offline || State == EVipState::Logout;
}

} // namespace

TVipStorage::TVipStorage() = default;

TVipStorage::~TVipStorage() = default;

int TVipStorage::getVipCount() const
{
    return int(m_Entries.size());
}

TVipData TVipStorage::getVipDataByName(const QString& Name) const
{
    for (const auto& [CharacterID, VipData] : m_Entries) {
        if (VipData.Name == Name)
            return VipData;
    }
    return emptyVipEntry();
}

TVipData TVipStorage::getVipData(TCharacterID CharacterID) const
{
    const auto Found = m_Entries.find(CharacterID);
    return Found == m_Entries.end() ? emptyVipEntry() : Found->second;
}

// The entries come in ascending identifier order, the order of the map.
std::vector<TVipData> TVipStorage::getAllVipData() const
{
    std::vector<TVipData> All;
    All.reserve(m_Entries.size());
    for (const auto& Entry : m_Entries)
        All.push_back(Entry.second);
    return All;
}

void TVipStorage::addOrUpdateVip(TCharacterID CharacterID, const QString& Name, const QString& Description,
    quint8 IconID, bool NotifyLogin, EVipState State, const std::vector<uint8_t>& GroupIDs)
{
    TVipData VipData;
    VipData.CharacterID = CharacterID;
    VipData.Name = Name;
    VipData.Description = Description;
    VipData.IconID = IconID < VipStorageIconCount ? IconID : 0;
    VipData.NotifyLogin = NotifyLogin;
    VipData.State = State;
    VipData.GroupIDs = GroupIDs;
    setVipData(VipData);
}

// Inserts or overwrites the whole record, so the caller must fill every field. Taking the key from
// the record keeps the two in agreement. The icon is stored as given; addOrUpdateVip limits it
// before calling here.
void TVipStorage::setVipData(const TVipData& VipData)
{
    m_Entries[VipData.CharacterID] = VipData;
    Q_EMIT vipDataChangedOrAdded(VipData);
}

void TVipStorage::setVipState(TCharacterID CharacterID, EVipState State)
{
    const auto Found = m_Entries.find(CharacterID);
    if (Found == m_Entries.end())
        return;
    // Sent for listed characters whether or not NotifyLogin is set, and while the entry still
    // holds its old state.
    if (State == EVipState::InitialLogin || State == EVipState::Logout)
        Q_EMIT loginOrLogoutStateUpdate(State);
    // Only a change from offline to online is announced, so the old state must be read before it
    // is overwritten. Going from Offline to InitialLogin announces; the following step from
    // InitialLogin to Online stays silent, because the stored state already counts as online.
    const TVipData& VipData = Found->second;
    if (VipData.NotifyLogin && vipStateIsOffline(VipData.State) && vipStateIsOnline(State))
        announceLogin(VipData.Name);
    // The announcement's receivers may have changed the list: look the entry up again.
    const auto Entry = m_Entries.find(CharacterID);
    if (Entry != m_Entries.end())
        Entry->second.State = State;
    Q_EMIT vipStateChanged(CharacterID, State);
}

// Publishes the same text and colour twice: once for the status line, once as a system message in
// the chat.
void TVipStorage::announceLogin(QString Name)
{
    const QString Text = qtTrId("speech_volume_vip_has_logged_in").arg(Name);
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetStatusLine>(Text, VipLoginAnnouncementColor));
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionAddTextMessage>(
        input::GAMEACTION_AddSystemTextMessage, Text, VipLoginAnnouncementColor));
}

void TVipStorage::removeVip(TCharacterID CharacterID)
{
    // erase returns the number of entries removed, so an unknown identifier causes no signal and a
    // repeated removal is harmless.
    if (m_Entries.erase(CharacterID) > 0)
        Q_EMIT vipDataRemoved(CharacterID);
}

// The count and the groups are both replaced before the signal, so receivers see them matching.
// The GroupIDs of the entries are not touched, even when a group is gone.
void TVipStorage::setGroups(const std::vector<TVipGroupEntry>& Groups, qint32 NumberOfAddableGroups)
{
    m_NumberOfAddableGroups = NumberOfAddableGroups;
    m_Groups.clear();
    for (const TVipGroupEntry& Group : Groups)
        m_Groups[Group.GroupID] = Group;
    Q_EMIT vipGroupDataChanged();
}

std::vector<TVipGroupEntry> TVipStorage::getGroups() const
{
    std::vector<TVipGroupEntry> All;
    All.reserve(m_Groups.size());
    for (const auto& Group : m_Groups)
        All.push_back(Group.second);
    return All;
}

std::map<uint8_t, TVipGroupEntry> TVipStorage::getGroupMap() const
{
    return m_Groups;
}

TVipGroupEntry TVipStorage::getGroupByName(const QString& Name) const
{
    for (const auto& [GroupID, Group] : m_Groups) {
        if (Group.Name == Name)
            return Group;
    }
    // Has the identifier 255 and Editable false, so a caller that tests only Editable treats an
    // unknown group like a fixed one.
    return TVipGroupEntry {};
}

int TVipStorage::getNumberOfAddableGroups() const
{
    return m_NumberOfAddableGroups;
}

} // namespace zarno::creatures
