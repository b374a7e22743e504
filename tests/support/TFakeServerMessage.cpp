/*
 * Builds the bytes of server messages for tests, one builder method per message layout. A builder
 * starts a message with its type byte, appends the fields through chained writers that return the
 * same object, and hands the result back by value. The order of the calls is the wire order, so
 * moving a call changes the layout. List counts are written before their entries and narrowed to 8
 * or 16 bits, so a list must fit its count field. Optional fields are left out entirely, and an
 * earlier flag, kind or name tells the reader whether to expect them.
 */
#include "support/TFakeServerMessage.h"

namespace testsupport {

// The type goes in first, so a message is never without its type byte, even when nothing else is
// appended.
TFakeServerMessage::TFakeServerMessage(quint8 Type)
{
    u8(Type);
}

TFakeServerMessage TFakeServerMessage::loginSuccess(
    const QByteArray& StoreImageUrl, quint16 CreditPacketSize, quint8 WorldType)
{
    // The writers return a reference to this temporary; returning by value copies the finished
    // message before the temporary is destroyed.
    return TFakeServerMessage(0x17)
        .u32(0x10000001)
        .u16(50)
        .scaled(0, 1)
        .scaled(0, 0)
        .scaled(0, 0)
        .boolean(false)
        .boolean(true)
        .string(StoreImageUrl)
        .u16(CreditPacketSize)
        .u8(WorldType);
}

TFakeServerMessage TFakeServerMessage::storeCategories(const std::vector<TFakeStoreCategory>& Categories)
{
    // Categories are counted in 16 bits but the images of each one in 8, so a category can
    // announce at most 255 images.
    TFakeServerMessage Message(251);
    Message.u16(static_cast<quint16>(Categories.size()));
    for (const TFakeStoreCategory& Category : Categories) {
        Message.string(Category.name).u8(Category.state).u8(static_cast<quint8>(Category.images.size()));
        for (const QByteArray& Image : Category.images)
            Message.string(Image);
        // The parent name is written for every category, so one without a parent still sends a
        // string, of length 0.
        Message.string(Category.parent);
    }
    return Message;
}

// The kind byte decides which fields follow, while sort order and source close every target. Kind
// 4 takes 7 bytes: kind, a 32-bit offer id and the two closing bytes. A kind the switch does not
// list takes 3, as it adds no fields of its own.
TFakeServerMessage& TFakeServerMessage::storeTarget(const TFakeStoreTarget& Target)
{
    u8(Target.kind);
    switch (Target.kind) {
    // Kinds 1 and 3 share a layout; only the kind byte already written tells them apart.
    case 1:
    case 3:
        u8(Target.value);
        break;
    case 2:
        string(Target.name).string(Target.filter);
        break;
    case 4:
        u32(Target.offerId);
        break;
    case 5:
        string(Target.name);
        break;
    default:
        break;
    }
    return u8(Target.sortOrder).u8(Target.source);
}

// Appends one offer to a message already begun; storeOffers calls it once per offer. The length
// varies with the quantities, their optional parts and the products, so a reader can find the next
// offer only by parsing this one completely.
TFakeServerMessage& TFakeServerMessage::storeOffer(const TFakeStoreOffer& Offer)
{
    string(Offer.name).u8(static_cast<quint8>(Offer.quantities.size()));
    for (const TFakeStoreQuantity& Quantity : Offer.quantities) {
        u32(Quantity.offerId).u16(Quantity.quantity).u32(Quantity.price).u8(Quantity.currency);
        boolean(Quantity.disabled);
        // The reason count is present only for a disabled quantity. An enabled one goes straight
        // on to the highlight byte, without a zero count. The reasons are 16-bit numbers rather
        // than texts.
        if (Quantity.disabled) {
            u8(static_cast<quint8>(Quantity.reasons.size()));
            for (const quint16 Reason : Quantity.reasons)
                u16(Reason);
        }
        u8(Quantity.highlight);
        // Only highlight 2 carries the sale end and base price, 8 bytes more; any other value ends
        // the quantity here.
        if (Quantity.highlight == 2)
            u32(Quantity.saleEnd).u32(Quantity.basePrice);
    }
    // Pictured by the store's own image (visualisation kind 0).
    u8(0).string(Offer.image);
    u8(Offer.tryOn).string(Offer.filterTag).u16(Offer.popularity).u32(Offer.newness).boolean(Offer.needsConfiguration);
    // Each product repeats the picture layout of the offer: a kind byte 0, then the image string.
    u16(static_cast<quint16>(Offer.products.size()));
    for (const auto& [Name, Image] : Offer.products)
        string(Name).u8(0).string(Image);
    return *this;
}

// Writes the offers of one category, then a tail that depends on the category name. FeaturedOffers
// and DisplayTime are used only for "Home" and MoreResults only for "Search"; for other names
// these arguments are ignored.
TFakeServerMessage TFakeServerMessage::storeOffers(const QByteArray& CategoryName,
    const std::vector<TFakeStoreOffer>& Offers, quint8 SortOrder, quint32 PreselectedOfferId,
    const std::vector<QByteArray>& FilterTags, const QByteArray& ActiveFilterTag,
    const std::vector<QByteArray>& ReasonTexts,
    const std::vector<std::pair<QByteArray, TFakeStoreTarget>>& FeaturedOffers, quint8 DisplayTime, bool MoreResults)
{
    TFakeServerMessage Message(252);
    Message.string(CategoryName).u32(PreselectedOfferId).u8(SortOrder).u8(static_cast<quint8>(FilterTags.size()));
    for (const QByteArray& Tag : FilterTags)
        Message.string(Tag);
    // The reason texts go through names and so get a 16-bit count, unlike the filter tags above
    // with their 8-bit one.
    Message.string(ActiveFilterTag).names(ReasonTexts).u16(static_cast<quint16>(Offers.size()));
    for (const TFakeStoreOffer& Offer : Offers)
        Message.storeOffer(Offer);
    // The comparison is exact and case-sensitive, so "home" gets no tail. The reader has to choose
    // by the same name, since no flag announces the tail.
    if (CategoryName == "Home") {
        Message.u8(static_cast<quint8>(FeaturedOffers.size()));
        for (const auto& [Image, Target] : FeaturedOffers)
            Message.string(Image).storeTarget(Target);
        Message.u8(DisplayTime);
    } else if (CategoryName == "Search") {
        Message.boolean(MoreResults);
    }
    return Message;
}

// Without a balance the message is 2 bytes long, type and flag, and the three amounts are dropped;
// with one it is 14 bytes.
TFakeServerMessage TFakeServerMessage::creditBalance(
    bool HasBalance, quint32 Total, quint32 Confirmed, quint32 Reserved)
{
    TFakeServerMessage Message(223);
    Message.boolean(HasBalance);
    if (HasBalance)
        Message.u32(Total).u32(Confirmed).u32(Reserved);
    return Message;
}

TFakeServerMessage TFakeServerMessage::updatingShopBalance(bool Updating)
{
    // The byte is inverted against the argument: 0 while the balance is updating, 1 once it is
    // settled.
    return TFakeServerMessage(242).u8(Updating ? 0 : 1);
}

TFakeServerMessage TFakeServerMessage::transactionHistory(
    quint32 Page, quint32 Pages, const std::vector<TFakeStoreHistoryEntry>& Entries)
{
    TFakeServerMessage Message(253);
    // Pages are 32-bit numbers, but the entries of one page are counted in 8 bits.
    Message.u32(Page).u32(Pages).u8(static_cast<quint8>(Entries.size()));
    for (const TFakeStoreHistoryEntry& Entry : Entries) {
        Message.u32(Entry.id).u32(Entry.time).u8(Entry.kind).u32(static_cast<quint32>(Entry.amount));
        Message.u8(Entry.currency).string(Entry.description).boolean(Entry.detailsAvailable);
    }
    return Message;
}

// The kind selects the rest of the message. Text is used only by kinds 4 and 6, and a kind without
// a branch ends after its own byte.
TFakeServerMessage TFakeServerMessage::requestPurchaseData(quint32 OfferId, quint8 Kind, const QByteArray& Text)
{
    TFakeServerMessage Message(225);
    Message.u32(OfferId).u8(Kind);
    if (Kind == 2) {
        // Kind 2 adds 7 bytes: a true flag, a zero byte and five false flags, making 13 bytes in
        // all.
        Message.boolean(true).u8(0);
        for (int Condition = 0; Condition < 5; ++Condition)
            Message.boolean(false);
    } else if (Kind == 4) {
        // Apart from Text these values are fixed, so tests that check them depend on the literals
        // here.
        Message.u8(1).string(Text).string("Brightmoor").string("Knight").u16(42);
    } else if (Kind == 6) {
        Message.string(Text);
    }
    return Message;
}

TFakeServerMessage TFakeServerMessage::storeSuccess(quint8 Kind, const QByteArray& Text)
{
    return TFakeServerMessage(254).u8(Kind).string(Text);
}

TFakeServerMessage TFakeServerMessage::storeError(quint8 Kind, const QByteArray& Text)
{
    return TFakeServerMessage(224).u8(Kind).string(Text);
}

TFakeServerMessage TFakeServerMessage::offerDescription(quint32 OfferId, const QByteArray& Text)
{
    return TFakeServerMessage(234).u32(OfferId).string(Text);
}

// The layout is the one used for featured offers, so a change in storeTarget alters both messages.
TFakeServerMessage TFakeServerMessage::setStoreButtonDeeplink(const TFakeStoreTarget& Target)
{
    return TFakeServerMessage(168).storeTarget(Target);
}

TFakeServerMessage TFakeServerMessage::storeButtonIndicators(bool Sale, bool New)
{
    return TFakeServerMessage(25).boolean(Sale).boolean(New);
}

// Kinds 0 and 1 add mostly fixed sample data, and other kinds end after the kind byte. CoinChange
// is used by kind 0 only.
TFakeServerMessage TFakeServerMessage::transactionDetails(quint32 TransactionId, quint8 Kind, qint32 CoinChange)
{
    TFakeServerMessage Message(203);
    Message.u32(TransactionId).u8(Kind);
    if (Kind == 0) {
        // Time, description, character name, coin change, price per coin, gold change.
        Message.u32(1800000000).string("Coins sold").string("Ada").u32(static_cast<quint32>(CoinChange));
        Message.u64(250).u64(static_cast<quint64>(-2500));
    } else if (Kind == 1) {
        // The sample figures agree with each other: 60 and 40 add up to 100, and 60 at a price of
        // 250 gives 15000.
        Message.string("Ada").u32(100).u32(60).u32(40).u64(250).u64(15000);
        Message.u16(1).u32(1800000000).string("Sold 60").u8(1).u64(15000);
    }
    return Message;
}

// The mode decides whether a position, a channel id or neither stands before the text. The
// argument that the mode does not use is silently ignored.
TFakeServerMessage TFakeServerMessage::talk(quint32 StatementId, const QByteArray& Speaker, quint16 Level,
    quint8 Mode, const QByteArray& Text, TFakeField Field, quint16 ChannelId, bool Traded)
{
    TFakeServerMessage Message(170);
    Message.u32(StatementId).string(Speaker);
    // The traded flag exists only for a non-zero statement id; with id 0 the level follows the
    // speaker directly and Traded has no effect.
    if (StatementId != 0)
        Message.boolean(Traded);
    Message.u16(Level).u8(Mode);
    switch (Mode) {
    // These modes add 5 bytes of position; the channel modes below add 2 bytes instead.
    case 1: case 2: case 3: case 9: case 10: case 36: case 37: case 52: case 53:
        Message.field(Field);
        break;
    case 7: case 8: case 14:
        Message.u16(ChannelId);
        break;
    default:
        break;
    }
    return Message.string(Text);
}

// Like talk, this puts mode-dependent fields between the mode and the text, and ignores arguments
// the mode has no place for. An unlisted mode sends just the mode and the text.
TFakeServerMessage TFakeServerMessage::message(quint8 Mode, const QByteArray& Text, quint16 ChannelId,
    TFakeField Field, qint64 Value, quint8 Color, qint32 SecondValue, quint8 SecondColor)
{
    TFakeServerMessage Message(180);
    Message.u8(Mode);
    switch (Mode) {
    case 6: case 33: case 34: case 35:
        Message.u16(ChannelId);
        break;
    case 23: case 24: case 27:
        // Two value and color pairs follow the position. Value is cut to its low 32 bits here, so
        // 5000000000 would arrive as 705032704.
        Message.field(Field).u32(static_cast<quint32>(Value)).u8(Color).u32(static_cast<quint32>(SecondValue))
            .u8(SecondColor);
        break;
    case 25: case 28: case 43:
        Message.field(Field).u32(static_cast<quint32>(Value)).u8(Color);
        break;
    case 26: case 29:
        // These modes carry the full 64 bits, low half first: 5000000000 is sent as 705032704
        // followed by 1. The result equals that of u64.
        Message.field(Field).u32(static_cast<quint32>(Value)).u32(static_cast<quint32>(Value >> 32)).u8(Color);
        break;
    default:
        break;
    }
    return Message.string(Text);
}

TFakeServerMessage TFakeServerMessage::channels(const std::vector<std::pair<quint16, QByteArray>>& Channels)
{
    TFakeServerMessage Message(171);
    // The count is 8 bits wide although the channel ids are 16.
    Message.u8(static_cast<quint8>(Channels.size()));
    for (const auto& Channel : Channels)
        Message.u16(Channel.first).string(Channel.second);
    return Message;
}

TFakeServerMessage TFakeServerMessage::openChannel(quint16 ChannelId, const QByteArray& Name,
    const std::vector<QByteArray>& Participants, const std::vector<QByteArray>& Invited)
{
    return TFakeServerMessage(172).u16(ChannelId).string(Name).names(Participants).names(Invited);
}

// Has the same fields as openChannel; only the type byte differs, so the two layouts must be
// changed together.
TFakeServerMessage TFakeServerMessage::openOwnChannel(quint16 ChannelId, const QByteArray& Name,
    const std::vector<QByteArray>& Participants, const std::vector<QByteArray>& Invited)
{
    return TFakeServerMessage(178).u16(ChannelId).string(Name).names(Participants).names(Invited);
}

TFakeServerMessage TFakeServerMessage::privateChannel(const QByteArray& PartnerName)
{
    return TFakeServerMessage(173).string(PartnerName);
}

TFakeServerMessage TFakeServerMessage::closeChannel(quint16 ChannelId)
{
    return TFakeServerMessage(179).u16(ChannelId);
}

TFakeServerMessage TFakeServerMessage::teamFinderTeamLeader(
    const TFakeTeamFinderSettings& Settings, const std::vector<TFakeTeamFinderMember>& Members)
{
    TFakeServerMessage Message(44);
    // The byte 0 after the type announces the full data; teamFinderTeamLeaderUpdate sends 1 there.
    Message.u8(0).teamFinderSettings(Settings).u16(static_cast<quint16>(Members.size()));
    for (const TFakeTeamFinderMember& Member : Members) {
        Message.u32(Member.characterId).string(Member.name).u16(Member.level).u8(Member.vocation).u8(Member.status);
    }
    return Message;
}

// Sends no settings or members, only the two bytes 44 and 1.
TFakeServerMessage TFakeServerMessage::teamFinderTeamLeaderUpdate()
{
    return TFakeServerMessage(44).u8(1);
}

TFakeServerMessage TFakeServerMessage::teamFinderTeamMember(const std::vector<TFakeTeamFinderTeam>& Teams)
{
    TFakeServerMessage Message(45);
    // The first byte separates full data from an update in the same way as for the leader message,
    // under type 45.
    Message.u8(0).u16(static_cast<quint16>(Teams.size()));
    for (const TFakeTeamFinderTeam& Team : Teams) {
        Message.u32(Team.teamId).string(Team.leaderName).teamFinderSettings(Team.settings).u8(Team.status);
    }
    return Message;
}

TFakeServerMessage TFakeServerMessage::teamFinderTeamMemberUpdate()
{
    return TFakeServerMessage(45).u8(1);
}

// The friend messages share type 116, and the byte after it names the layout that follows. This
// one uses 2; the builders below use other values, which must stay distinct for a reader to tell
// them apart.
TFakeServerMessage TFakeServerMessage::friendList(const std::vector<std::pair<TFakeFriendCharacter, quint8>>& Friends)
{
    TFakeServerMessage Message(116);
    Message.u8(2).u16(static_cast<quint16>(Friends.size()));
    for (const auto& Friend : Friends) {
        const TFakeFriendCharacter& C = Friend.first;
        Message.u32(C.accountId).u32(C.characterId).string(C.name).string(C.title).string(C.world).string(C.vocation);
        // The second half of the pair is sent after the outfit, and each entry closes with a fixed
        // 32-bit zero.
        Message.u16(C.level).friendOutfit(C).u8(Friend.second).u32(0);
    }
    return Message;
}

TFakeServerMessage TFakeServerMessage::friendInvites(const std::vector<TFakeFriendInvite>& Invites)
{
    TFakeServerMessage Message(116);
    Message.u8(3).u16(static_cast<quint16>(Invites.size()));
    for (const TFakeFriendInvite& Invite : Invites) {
        Message.boolean(Invite.sent).u32(Invite.accountId).string(Invite.name).string(Invite.title);
        Message.string(Invite.inviterName).u32(Invite.date);
    }
    return Message;
}

// The single Date is written into every entry, so accounts with different dates cannot be produced
// in one call.
TFakeServerMessage TFakeServerMessage::friendBlacklist(
    const std::vector<std::pair<quint32, QByteArray>>& Accounts, quint32 Date)
{
    TFakeServerMessage Message(116);
    Message.u8(4).u16(static_cast<quint16>(Accounts.size()));
    for (const auto& Account : Accounts) {
        Message.u32(Account.first).string(Account.second).u32(Date);
    }
    return Message;
}

TFakeServerMessage TFakeServerMessage::friendAccountSearch(const TFakeAccountSearch& Result)
{
    TFakeServerMessage Message(116);
    Message.u8(5).u32(Result.accountId).boolean(Result.friendOrInvited).boolean(Result.blacklisted);
    Message.boolean(Result.showAccount);
    // A hidden account leaves out everything from the online flag to the badges, including the
    // badge count. The character list follows in both cases.
    if (Result.showAccount) {
        Message.boolean(Result.online).u32(Result.lastLogin).boolean(Result.premium).string(Result.loyaltyTitle);
        Message.u8(static_cast<quint8>(Result.badges.size()));
        for (const auto& Badge : Result.badges) {
            Message.u32(Badge.first).string(Badge.second);
        }
    }
    Message.u8(static_cast<quint8>(Result.characters.size()));
    for (const TFakeFriendCharacter& C : Result.characters) {
        // The field order differs from friendList: the main flag comes before the title and the
        // online flag before the outfit, and no account id is repeated.
        Message.u32(C.characterId).string(C.name).boolean(C.isMain).string(C.title).string(C.world);
        Message.string(C.vocation).u16(C.level).boolean(C.isOnline).friendOutfit(C);
    }
    return Message;
}

TFakeServerMessage TFakeServerMessage::friendBadges(const std::vector<TFakeFriendBadge>& Badges)
{
    TFakeServerMessage Message(116);
    Message.u8(6).u8(static_cast<quint8>(Badges.size()));
    for (const TFakeFriendBadge& Badge : Badges) {
        Message.u32(Badge.id).string(Badge.name).string(Badge.description).boolean(Badge.unlocked);
        Message.boolean(Badge.visible);
    }
    return Message;
}

TFakeServerMessage TFakeServerMessage::friendSettings(
    const std::vector<std::pair<quint8, std::array<bool, 3>>>& Settings)
{
    TFakeServerMessage Message(116);
    Message.u8(8).u8(static_cast<quint8>(Settings.size()));
    for (const auto& Setting : Settings) {
        // Each setting takes 4 bytes, its id and three flags, so three settings take 12 bytes
        // after the count.
        Message.u8(Setting.first).boolean(Setting.second[0]).boolean(Setting.second[1]).boolean(Setting.second[2]);
    }
    return Message;
}

// Sends the kind without any data, so it fits only kinds for which the reader expects nothing
// more. Kind 2, for instance, would promise a friend list.
TFakeServerMessage TFakeServerMessage::friendNotice(quint8 Kind)
{
    return TFakeServerMessage(116).u8(Kind);
}

TFakeServerMessage TFakeServerMessage::friendError(quint8 ErrorKind, const QByteArray& Text)
{
    TFakeServerMessage Message(116);
    Message.u8(0).u8(ErrorKind);
    // Only error kind 1 carries a text; for other kinds Text is dropped and the message stays 3
    // bytes long.
    if (ErrorKind == 1) {
        Message.string(Text);
    }
    return Message;
}

// Appends the outfit inside a friend or character entry. Its length depends on the look: 4 bytes
// for look 0, otherwise 7.
TFakeServerMessage& TFakeServerMessage::friendOutfit(const TFakeFriendCharacter& Character)
{
    u16(Character.look);
    if (Character.look == 0) {
        // Look 0 is followed by a second 16-bit number, always 0 here, in place of the five color
        // and addon bytes.
        return u16(0);
    }
    return u8(Character.head).u8(Character.torso).u8(Character.legs).u8(Character.detail).u8(Character.addons);
}

// Shared by the leader and member messages. The fixed part takes 14 bytes; activity types 1 and 3
// add one 16-bit number, type 2 adds two, and other types add none.
TFakeServerMessage& TFakeServerMessage::teamFinderSettings(const TFakeTeamFinderSettings& Settings)
{
    u16(Settings.minimumLevel).u16(Settings.maximumLevel).u8(Settings.vocationMask);
    u16(Settings.teamSize).u16(Settings.freeSlots).u32(Settings.startTime).u8(Settings.activityType);
    if (Settings.activityType == 1 || Settings.activityType == 3) {
        u16(Settings.first);
    } else if (Settings.activityType == 2) {
        u16(Settings.first).u16(Settings.second);
    }
    return *this;
}

TFakeServerMessage TFakeServerMessage::channelEvent(quint16 ChannelId, const QByteArray& Name, quint8 Event)
{
    return TFakeServerMessage(243).u16(ChannelId).string(Name).u8(Event);
}

// Three fields are conditional, and the bytes before them say which are present. StreakLength
// always comes last.
TFakeServerMessage TFakeServerMessage::openRewardWall(bool AtShrine, quint32 UnlockTime, quint8 Position,
    quint8 Collectability, const QByteArray& CollectabilityText, quint8 StreakState, quint32 StreakEnd,
    quint16 JokersNeeded, quint16 StreakLength)
{
    TFakeServerMessage Message(226);
    Message.boolean(AtShrine).u32(UnlockTime).u8(Position).u8(Collectability);
    // The text is sent for every collectability except 0, so a text passed along with 0 is lost.
    if (Collectability != 0)
        Message.string(CollectabilityText);
    Message.u8(StreakState);
    // State 2 sends both the streak end and the jokers, 6 bytes; state 1 sends only the jokers, 2
    // bytes; other states send neither.
    if (StreakState == 2)
        Message.u32(StreakEnd);
    if (StreakState == 1 || StreakState == 2)
        Message.u16(JokersNeeded);
    return Message.u16(StreakLength);
}

TFakeServerMessage TFakeServerMessage::closeRewardWall()
{
    return TFakeServerMessage(227);
}

TFakeServerMessage TFakeServerMessage::dailyRewardBasic(
    const std::vector<std::pair<TFakeDailyReward, TFakeDailyReward>>& Sets,
    const std::vector<std::pair<QByteArray, quint8>>& Bonuses, quint8 MaxFreeStreak)
{
    TFakeServerMessage Message(228);
    Message.u8(static_cast<quint8>(Sets.size()));
    // The count is that of pairs, not of single rewards: 7 sets are announced as 7 but write 14
    // rewards.
    for (const auto& Set : Sets)
        Message.dailyReward(Set.first).dailyReward(Set.second);
    Message.u8(static_cast<quint8>(Bonuses.size()));
    for (const auto& Bonus : Bonuses)
        Message.string(Bonus.first).u8(Bonus.second);
    return Message.u8(MaxFreeStreak);
}

// Type 1 offers a choice and lists objects with their weight; type 2 lists tagged entries. Any
// other type writes its byte alone, which is still a complete reward for the reader.
TFakeServerMessage& TFakeServerMessage::dailyReward(const TFakeDailyReward& Reward)
{
    u8(Reward.type);
    if (Reward.type == 1) {
        u8(Reward.pickCount).u8(static_cast<quint8>(Reward.objects.size()));
        for (const auto& Object : Reward.objects)
            u16(Object.id).string(Object.name).u32(Object.weight);
    } else if (Reward.type == 2) {
        // Wildcards and the boost are entries of their own and must be counted. Two objects with 5
        // wildcards and no boost give 3 entries; a zero amount is neither counted nor written.
        const int Entries = static_cast<int>(Reward.objects.size()) + (Reward.preyWildcards != 0 ? 1 : 0)
            + (Reward.xpBoost != 0 ? 1 : 0);
        u8(static_cast<quint8>(Entries));
        // Each entry starts with a tag, 1 for an object, 2 for wildcards and 3 for the boost,
        // because their lengths differ.
        for (const auto& Object : Reward.objects)
            u8(1).u16(Object.id).string(Object.name).u8(Object.count);
        if (Reward.preyWildcards != 0)
            u8(2).u8(Reward.preyWildcards);
        if (Reward.xpBoost != 0)
            u8(3).u16(Reward.xpBoost);
    }
    return *this;
}

TFakeServerMessage TFakeServerMessage::dailyRewardHistory(const std::vector<TFakeDailyRewardHistoryEntry>& Entries)
{
    TFakeServerMessage Message(229);
    Message.u8(static_cast<quint8>(Entries.size()));
    for (const auto& Entry : Entries)
        Message.u32(Entry.time).u8(Entry.kind).string(Entry.description).u16(Entry.newStreakLength);
    return Message;
}

TFakeServerMessage TFakeServerMessage::dailyRewardCollectionState(bool Collectable)
{
    return TFakeServerMessage(222).boolean(Collectable);
}

TFakeServerMessage TFakeServerMessage::resourceBalance(quint8 Resource, quint64 Amount)
{
    // The amount is always 64 bits wide, whatever the resource.
    return TFakeServerMessage(238).u8(Resource).u64(Amount);
}

TFakeServerMessage TFakeServerMessage::showMessageDialog(quint8 DialogType, const QByteArray& Text)
{
    return TFakeServerMessage(237).u8(DialogType).string(Text);
}

TFakeServerMessage TFakeServerMessage::restingAreaState(bool InRestingArea, bool HasBonus, const QByteArray& BonusText)
{
    // The bonus text is sent even when HasBonus is false, so the layout does not depend on the
    // flags.
    return TFakeServerMessage(169).boolean(InRestingArea).boolean(HasBonus).string(BonusText);
}

TFakeServerMessage TFakeServerMessage::buddyData(quint32 CharacterId, const QByteArray& Name,
    const QByteArray& Description, quint32 Icon, bool NotifyLogin, quint8 State, const std::vector<quint8>& GroupIds)
{
    TFakeServerMessage Message(210);
    Message.u32(CharacterId).string(Name).string(Description).u32(Icon).boolean(NotifyLogin).u8(State);
    Message.u8(quint8(GroupIds.size()));
    for (const quint8 GroupId : GroupIds)
        Message.u8(GroupId);
    return Message;
}

TFakeServerMessage TFakeServerMessage::buddyStatusChange(quint32 CharacterId, quint8 State)
{
    return TFakeServerMessage(211).u32(CharacterId).u8(State);
}

TFakeServerMessage TFakeServerMessage::buddyGroupData(
    const std::vector<std::tuple<quint8, QByteArray, bool>>& Groups, quint8 FurtherGroups)
{
    TFakeServerMessage Message(212);
    Message.u8(quint8(Groups.size()));
    for (const auto& [Id, Name, Editable] : Groups)
        Message.u8(Id).string(Name).boolean(Editable);
    // FurtherGroups comes after the whole list and is independent of the number of groups sent.
    return Message.u8(FurtherGroups);
}

TFakeServerMessage TFakeServerMessage::updateExivaOptions(const std::vector<bool>& Switches,
    const std::vector<QByteArray>& CharacterAdditions, const std::vector<QByteArray>& CharacterRemovals,
    const std::vector<QByteArray>& GuildAdditions, const std::vector<QByteArray>& GuildRemovals)
{
    TFakeServerMessage Message(202);
    // Exactly six switches are written, without a count. A shorter vector is filled up with false,
    // so {true} becomes 1, 0, 0, 0, 0, 0; elements after the sixth are ignored.
    for (size_t Switch = 0; Switch < 6; ++Switch)
        Message.boolean(Switch < Switches.size() && Switches[Switch]);
    return Message.names(CharacterAdditions).names(CharacterRemovals).names(GuildAdditions).names(GuildRemovals);
}

// A position takes 5 bytes: 16 bits each for x and y, 8 for z.
TFakeServerMessage& TFakeServerMessage::field(TFakeField Field)
{
    return u16(Field.x).u16(Field.y).u8(Field.z);
}

// An empty list still writes its 16-bit zero count, which keeps lists that follow one another
// apart.
TFakeServerMessage& TFakeServerMessage::names(const std::vector<QByteArray>& Names)
{
    u16(static_cast<quint16>(Names.size()));
    for (const auto& Name : Names)
        string(Name);
    return *this;
}

TFakeServerMessage TFakeServerMessage::questLog(const std::vector<TQuestLineEntry>& Lines)
{
    TFakeServerMessage Message(240);
    Message.u16(static_cast<quint16>(Lines.size()));
    for (const auto& Line : Lines) {
        Message.u16(Line.id).string(Line.name).boolean(Line.completed);
    }
    return Message;
}

TFakeServerMessage TFakeServerMessage::questLine(quint16 QuestLineId, const std::vector<TQuestflagEntry>& Parts)
{
    TFakeServerMessage Message(241);
    // The parts are counted in 8 bits, whereas questLog counts its lines in 16.
    Message.u16(QuestLineId).u8(static_cast<quint8>(Parts.size()));
    for (const auto& Part : Parts) {
        Message.u16(Part.id).string(Part.name).string(Part.description);
    }
    return Message;
}

TFakeServerMessage TFakeServerMessage::trackedQuestflags(quint8 CanTrackMore, const std::vector<TQuestflagEntry>& Flags)
{
    TFakeServerMessage Message(208);
    // The leading true marks the complete list; trackedQuestflagUpdate sends false under the same
    // type.
    Message.boolean(true).u8(CanTrackMore).u8(static_cast<quint8>(Flags.size()));
    for (const auto& Flag : Flags) {
        Message.u16(Flag.id).string(Flag.questLineName).string(Flag.name).string(Flag.description);
    }
    return Message;
}

TFakeServerMessage TFakeServerMessage::trackedQuestflagUpdate(const TQuestflagEntry& Flag)
{
    TFakeServerMessage Message(208);
    // A single update has no count and omits the quest line name that the entries of the full list
    // carry.
    Message.boolean(false).u16(Flag.id).string(Flag.name).string(Flag.description);
    return Message;
}

TFakeServerMessage TFakeServerMessage::textForReport(
    quint32 TextId, const QByteArray& Text, const QByteArray& CharacterName)
{
    TFakeServerMessage Message(129);
    Message.u32(TextId).string(Text).string(CharacterName);
    return Message;
}

TFakeServerMessage TFakeServerMessage::screenshotEvent(quint8 Event)
{
    TFakeServerMessage Message(117);
    Message.u8(Event);
    return Message;
}

// The integer writers all end here, one byte at a time, so the byte order does not depend on the
// machine running the test.
TFakeServerMessage& TFakeServerMessage::u8(quint8 Value)
{
    m_Bytes.append(static_cast<char>(Value));
    return *this;
}

TFakeServerMessage& TFakeServerMessage::u16(quint16 Value)
{
    // The low byte goes first: 0x1234 is written as 34 12. The wider writers build on this and
    // keep the same order.
    return u8(Value & 0xFF).u8(Value >> 8);
}

TFakeServerMessage& TFakeServerMessage::u32(quint32 Value)
{
    return u16(Value & 0xFFFF).u16(Value >> 16);
}

TFakeServerMessage& TFakeServerMessage::u64(quint64 Value)
{
    // The first cast deliberately keeps only the low 32 bits; the shift then supplies the high
    // ones.
    return u32(static_cast<quint32>(Value)).u32(static_cast<quint32>(Value >> 32));
}

TFakeServerMessage& TFakeServerMessage::boolean(bool Value)
{
    return u8(Value ? 1 : 0);
}

// Writes a 16-bit byte count, then the bytes unchanged and without a terminator: "Ada" becomes 03
// 00 41 64 61. The length must not exceed 65535.
TFakeServerMessage& TFakeServerMessage::string(const QByteArray& Latin1)
{
    u16(static_cast<quint16>(Latin1.size()));
    return raw(Latin1);
}

// The value is shifted by 2147483647 so that negative offsets fit an unsigned field. Offset 0 is
// sent as 0x7FFFFFFF and 1 as 0x80000000; the range that fits runs from -2147483647 to 2147483648.
// Precision is only passed on, so the caller must scale Offset beforehand.
TFakeServerMessage& TFakeServerMessage::scaled(quint8 Precision, qint64 Offset)
{
    return u8(Precision).u32(static_cast<quint32>(Offset + 2147483647));
}

// Adds no length, so the reader must know from elsewhere where these bytes end.
TFakeServerMessage& TFakeServerMessage::raw(const QByteArray& Bytes)
{
    m_Bytes.append(Bytes);
    return *this;
}

} // namespace testsupport
