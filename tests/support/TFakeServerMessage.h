#pragma once

#include <QByteArray>

#include <array>
#include <tuple>
#include <utility>
#include <vector>

namespace testsupport {

// A map field as the server writes it: x and y as uint16, the floor as uint8.
struct TFakeField
{
    quint16 x = 0;
    quint16 y = 0;
    quint8 z = 0;
};

// One object of a daily reward: its type id and name; a pick-items reward sends the weight of one (hundredths of an
// ounce), a fixed reward the count.
struct TFakeDailyRewardObject
{
    quint16 id = 0;
    QByteArray name;
    quint32 weight = 0;
    quint8 count = 0;
};

// One daily reward: 1 pick items (pickCount of objects), 2 fixed items (objects, prey wildcards and an XP boost,
// each non-zero sum as its own entry), any other type alone.
struct TFakeDailyReward
{
    quint8 type = 2;
    quint8 pickCount = 0;
    std::vector<TFakeDailyRewardObject> objects;
    quint8 preyWildcards = 0;
    quint16 xpBoost = 0;
};

// One entry of the daily reward history.
struct TFakeDailyRewardHistoryEntry
{
    quint32 time = 0;
    quint8 kind = 0;
    QByteArray description;
    quint16 newStreakLength = 0;
};

// A team's settings as the team finder's messages write them; the activity type selects which identifiers follow
// (1 boss: first; 2 hunt: first area, second subarea; 3 quest: first).
struct TFakeTeamFinderSettings
{
    quint16 minimumLevel = 0;
    quint16 maximumLevel = 0;
    quint8 vocationMask = 0;
    quint16 teamSize = 0xFFFF;
    quint16 freeSlots = 0xFFFF;
    quint32 startTime = 0;
    quint8 activityType = 0;
    quint16 first = 0;
    quint16 second = 0;
};

struct TFakeTeamFinderMember
{
    quint32 characterId = 0;
    QByteArray name;
    quint16 level = 0;
    quint8 vocation = 0;
    quint8 status = 0;
};

struct TFakeTeamFinderTeam
{
    quint32 teamId = 0;
    QByteArray leaderName;
    TFakeTeamFinderSettings settings;
    quint8 status = 0;
};

// A character as the friend system's messages write it; a look of 0 is written as an empty object look.
struct TFakeFriendCharacter
{
    quint32 accountId = 0;
    quint32 characterId = 0;
    QByteArray name;
    QByteArray title;
    QByteArray world;
    QByteArray vocation;
    quint16 level = 0;
    quint16 look = 0;
    quint8 head = 0;
    quint8 torso = 0;
    quint8 legs = 0;
    quint8 detail = 0;
    quint8 addons = 0;
    bool isMain = false;
    bool isOnline = false;
};

struct TFakeFriendInvite
{
    bool sent = false;
    quint32 accountId = 0;
    QByteArray name;
    QByteArray title;
    QByteArray inviterName;
    quint32 date = 0;
};

// An account search's answer; the account part (online to badges) is written only when shown.
struct TFakeAccountSearch
{
    quint32 accountId = 0;
    bool friendOrInvited = false;
    bool blacklisted = false;
    bool showAccount = false;
    bool online = false;
    quint32 lastLogin = 0;
    bool premium = false;
    QByteArray loyaltyTitle;
    std::vector<std::pair<quint32, QByteArray>> badges;
    std::vector<TFakeFriendCharacter> characters;
};

struct TFakeFriendBadge
{
    quint32 id = 0;
    QByteArray name;
    QByteArray description;
    bool unlocked = false;
    bool visible = false;
};

// Where the store is to open, as the store's messages write it: the kind (0 main page, 1 category kind, 2 category
// name and filter, 3 service kind, 4 offer identifier, 5 search text) chooses which of the values follow.
struct TFakeStoreTarget
{
    quint8 kind = 0;
    quint8 value = 0;
    QByteArray name;
    QByteArray filter;
    quint32 offerId = 0;
    quint8 sortOrder = 0;
    quint8 source = 0;
};

// One quantity of a store offer; the reasons go out only when it is disabled, the sale end and base price only
// with the sale state 2.
struct TFakeStoreQuantity
{
    quint32 offerId = 0;
    quint16 quantity = 1;
    quint32 price = 0;
    quint8 currency = 0;
    bool disabled = false;
    std::vector<quint16> reasons;
    quint8 highlight = 0;
    quint32 saleEnd = 0;
    quint32 basePrice = 0;
};

// A store offer pictured by an image of the store's own; its products likewise.
struct TFakeStoreOffer
{
    QByteArray name;
    std::vector<TFakeStoreQuantity> quantities;
    QByteArray image;
    quint8 tryOn = 0;
    QByteArray filterTag;
    quint16 popularity = 0;
    quint32 newness = 0;
    bool needsConfiguration = false;
    std::vector<std::pair<QByteArray, QByteArray>> products;
};

struct TFakeStoreCategory
{
    QByteArray name;
    quint8 state = 0;
    std::vector<QByteArray> images;
    QByteArray parent;
};

struct TFakeStoreHistoryEntry
{
    quint32 id = 0;
    quint32 time = 0;
    quint8 kind = 0;
    qint32 amount = 0;
    quint8 currency = 0;
    QByteArray description;
    bool detailsAvailable = false;
};

// Builds the bytes of one server message as the game server writes them: the type byte, then little-endian
// fields and Latin-1 strings behind a uint16 count. Independent of the client's writer, so that a mistake in one
// cannot cancel itself out in the other.
class TFakeServerMessage
{
public:
    explicit TFakeServerMessage(quint8 Type);

    // A plain LoginSuccess for the player creature 0x10000001: beat 50, speed formula (1, 0, 0), store URL "store"
    // unless another is given, coins transferred in packets of 25 and world type 1 unless told otherwise.
    static TFakeServerMessage loginSuccess(
        const QByteArray& StoreImageUrl = "store", quint16 CreditPacketSize = 25, quint8 WorldType = 1);

    // The store's messages. Offers carry the featured offers and their display time only on the page named "Home"
    // and the more-results flag only on the one named "Search".
    static TFakeServerMessage storeCategories(const std::vector<TFakeStoreCategory>& Categories);
    static TFakeServerMessage storeOffers(const QByteArray& CategoryName, const std::vector<TFakeStoreOffer>& Offers,
        quint8 SortOrder = 0, quint32 PreselectedOfferId = 0, const std::vector<QByteArray>& FilterTags = {},
        const QByteArray& ActiveFilterTag = QByteArray(), const std::vector<QByteArray>& ReasonTexts = {},
        const std::vector<std::pair<QByteArray, TFakeStoreTarget>>& FeaturedOffers = {}, quint8 DisplayTime = 0,
        bool MoreResults = false);
    // Without a balance only the flag travels.
    static TFakeServerMessage creditBalance(
        bool HasBalance, quint32 Total = 0, quint32 Confirmed = 0, quint32 Reserved = 0);
    // The wire byte is 0 while the balance is being updated.
    static TFakeServerMessage updatingShopBalance(bool Updating);
    static TFakeServerMessage transactionHistory(
        quint32 Page, quint32 Pages, const std::vector<TFakeStoreHistoryEntry>& Entries);
    // Kind 2 (world transfer) writes an express flag, no worlds and five false conditions; kind 4 one character
    // (name, world "Brightmoor", vocation "Knight", level 42); kind 6 the text to confirm.
    static TFakeServerMessage requestPurchaseData(
        quint32 OfferId, quint8 Kind, const QByteArray& Text = QByteArray());
    static TFakeServerMessage storeSuccess(quint8 Kind, const QByteArray& Text);
    static TFakeServerMessage storeError(quint8 Kind, const QByteArray& Text);
    static TFakeServerMessage offerDescription(quint32 OfferId, const QByteArray& Text);
    static TFakeServerMessage setStoreButtonDeeplink(const TFakeStoreTarget& Target);
    static TFakeServerMessage storeButtonIndicators(bool Sale, bool New);
    // A single transaction (kind 0) with a coin change, or a multi transaction (kind 1) with one gold child.
    static TFakeServerMessage transactionDetails(quint32 TransactionId, quint8 Kind, qint32 CoinChange = 0);

    // The chat's messages as the server writes them. A talk carries its field for the modes that speak at a place
    // (1 to 3, 9, 10, 36, 37, 52, 53), its channel for the channel modes (7, 8, 14), neither for any other number,
    // so that modes the client does not know (41, 55) can be sent too; a statement id other than 0 brings the
    // traded flag.
    static TFakeServerMessage talk(quint32 StatementId, const QByteArray& Speaker, quint16 Level, quint8 Mode,
        const QByteArray& Text, TFakeField Field = {}, quint16 ChannelId = 0, bool Traded = false);
    // The channel for the channel modes (6, 33 to 35), the field and values for the numbers (23 to 29, 43).
    static TFakeServerMessage message(quint8 Mode, const QByteArray& Text, quint16 ChannelId = 0,
        TFakeField Field = {}, qint64 Value = 0, quint8 Color = 0, qint32 SecondValue = 0, quint8 SecondColor = 0);
    static TFakeServerMessage channels(const std::vector<std::pair<quint16, QByteArray>>& Channels);
    static TFakeServerMessage openChannel(quint16 ChannelId, const QByteArray& Name,
        const std::vector<QByteArray>& Participants = {}, const std::vector<QByteArray>& Invited = {});
    static TFakeServerMessage openOwnChannel(quint16 ChannelId, const QByteArray& Name,
        const std::vector<QByteArray>& Participants = {}, const std::vector<QByteArray>& Invited = {});
    static TFakeServerMessage privateChannel(const QByteArray& PartnerName);
    static TFakeServerMessage closeChannel(quint16 ChannelId);
    // The team finder's own team (type 44) and team list (type 45), as data or as the notice of new data.
    static TFakeServerMessage teamFinderTeamLeader(
        const TFakeTeamFinderSettings& Settings, const std::vector<TFakeTeamFinderMember>& Members);
    static TFakeServerMessage teamFinderTeamLeaderUpdate();
    static TFakeServerMessage teamFinderTeamMember(const std::vector<TFakeTeamFinderTeam>& Teams);
    static TFakeServerMessage teamFinderTeamMemberUpdate();
    static TFakeServerMessage channelEvent(quint16 ChannelId, const QByteArray& Name, quint8 Event);

    // The friend system's data (type 116), one kind each: the friend list with each friend's group (0 to 3), the
    // invites, the blacklist of (account, name) with one date, an account search's answer, the own badges, the
    // visibility settings (group and three flags), the notices (1 invite, 7 friendship) and the errors (0 no main
    // character, 1 the server's text, 2 no search results).
    static TFakeServerMessage friendList(const std::vector<std::pair<TFakeFriendCharacter, quint8>>& Friends);
    static TFakeServerMessage friendInvites(const std::vector<TFakeFriendInvite>& Invites);
    static TFakeServerMessage friendBlacklist(const std::vector<std::pair<quint32, QByteArray>>& Accounts, quint32 Date);
    static TFakeServerMessage friendAccountSearch(const TFakeAccountSearch& Result);
    static TFakeServerMessage friendBadges(const std::vector<TFakeFriendBadge>& Badges);
    static TFakeServerMessage friendSettings(const std::vector<std::pair<quint8, std::array<bool, 3>>>& Settings);
    static TFakeServerMessage friendNotice(quint8 Kind);
    static TFakeServerMessage friendError(quint8 ErrorKind, const QByteArray& Text = QByteArray());

    // The daily rewards' messages. The wall's opening carries the text only when the reward is not fully
    // collectable, the jokers for a running or expired streak and the end for a running one.
    static TFakeServerMessage openRewardWall(bool AtShrine, quint32 UnlockTime, quint8 Position,
        quint8 Collectability, const QByteArray& CollectabilityText, quint8 StreakState, quint32 StreakEnd,
        quint16 JokersNeeded, quint16 StreakLength);
    static TFakeServerMessage closeRewardWall();
    // Free and premium reward of each day, then the bonuses (text and needed streak) and the highest free streak.
    static TFakeServerMessage dailyRewardBasic(const std::vector<std::pair<TFakeDailyReward, TFakeDailyReward>>& Sets,
        const std::vector<std::pair<QByteArray, quint8>>& Bonuses, quint8 MaxFreeStreak);
    static TFakeServerMessage dailyRewardHistory(const std::vector<TFakeDailyRewardHistoryEntry>& Entries);
    static TFakeServerMessage dailyRewardCollectionState(bool Collectable);
    // A resource with an unsigned 64-bit amount (not the signed ones 30, 60, 80).
    static TFakeServerMessage resourceBalance(quint8 Resource, quint64 Amount);
    static TFakeServerMessage showMessageDialog(quint8 DialogType, const QByteArray& Text);
    static TFakeServerMessage restingAreaState(bool InRestingArea, bool HasBonus, const QByteArray& BonusText);
    // The quest log: lines of (identifier, name, completed).
    struct TQuestLineEntry
    {
        quint16 id;
        QByteArray name;
        bool completed;
    };
    static TFakeServerMessage questLog(const std::vector<TQuestLineEntry>& Lines);
    // A mission of a quest line or of the tracker: its quest flag, the quest line's name (only in a complete tracked
    // list), its name and its description.
    struct TQuestflagEntry
    {
        quint16 id;
        QByteArray questLineName;
        QByteArray name;
        QByteArray description;
    };
    static TFakeServerMessage questLine(quint16 QuestLineId, const std::vector<TQuestflagEntry>& Parts);
    // The complete tracked list with the can-track byte.
    static TFakeServerMessage trackedQuestflags(quint8 CanTrackMore, const std::vector<TQuestflagEntry>& Flags);
    // A partial update of one tracked flag.
    static TFakeServerMessage trackedQuestflagUpdate(const TQuestflagEntry& Flag);
    static TFakeServerMessage textForReport(quint32 TextId, const QByteArray& Text, const QByteArray& CharacterName);
    static TFakeServerMessage screenshotEvent(quint8 Event);
    // The VIP list's messages: one buddy (state 0 offline to 5 logged out, its group ids), a buddy's new state, and
    // the groups with the number of further groups the player may add.
    static TFakeServerMessage buddyData(quint32 CharacterId, const QByteArray& Name, const QByteArray& Description,
        quint32 Icon, bool NotifyLogin, quint8 State, const std::vector<quint8>& GroupIds);
    static TFakeServerMessage buddyStatusChange(quint32 CharacterId, quint8 State);
    // Each group: id, name, editable.
    static TFakeServerMessage buddyGroupData(
        const std::vector<std::tuple<quint8, QByteArray, bool>>& Groups, quint8 FurtherGroups);
    // The six exiva switches in their order, then additions and removals of the character and guild whitelists.
    static TFakeServerMessage updateExivaOptions(const std::vector<bool>& Switches,
        const std::vector<QByteArray>& CharacterAdditions, const std::vector<QByteArray>& CharacterRemovals,
        const std::vector<QByteArray>& GuildAdditions, const std::vector<QByteArray>& GuildRemovals);

    TFakeServerMessage& u8(quint8 Value);
    TFakeServerMessage& u16(quint16 Value);
    TFakeServerMessage& u32(quint32 Value);
    TFakeServerMessage& u64(quint64 Value);
    TFakeServerMessage& boolean(bool Value);
    // uint16 count, then the bytes as given (Latin-1 on the wire).
    TFakeServerMessage& string(const QByteArray& Latin1);
    // uint8 precision, uint32 raw = Offset + 2147483647.
    TFakeServerMessage& scaled(quint8 Precision, qint64 Offset);
    TFakeServerMessage& raw(const QByteArray& Bytes);
    TFakeServerMessage& field(TFakeField Field);
    // uint16 count, then each name as a string.
    TFakeServerMessage& names(const std::vector<QByteArray>& Names);
    TFakeServerMessage& teamFinderSettings(const TFakeTeamFinderSettings& Settings);
    // A look with colours and add-ons, or 0 and an empty object look.
    TFakeServerMessage& friendOutfit(const TFakeFriendCharacter& Character);
    TFakeServerMessage& storeTarget(const TFakeStoreTarget& Target);

    QByteArray bytes() const { return m_Bytes; }
    operator QByteArray() const { return m_Bytes; }

private:
    TFakeServerMessage& storeOffer(const TFakeStoreOffer& Offer);
    TFakeServerMessage& dailyReward(const TFakeDailyReward& Reward);

    QByteArray m_Bytes;
};

} // namespace testsupport
