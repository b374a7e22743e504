/*
 * Translates between the market's protocol messages and its own types. The request methods fill a
 * client message and emit it as a signal; the handle methods convert a server message, put the
 * result into the storage or ask for a dialog through a signal. Both directions share
 * m_MarketLeft: a leave from either side sets it, a browse request or an enter message clears it,
 * and details and browse answers are stored only while it is clear. Without a storage the signals
 * still go out, but nothing is kept.
 */
#include "market/TMarketProtocolMessageHandler.h"

#include "market/EMarketBrowseKind.h"
#include "market/TMarketStorage.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_map_metatypes.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_market_store_metatypes.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include <stdexcept>
#include <utility>

namespace zarno::market {

namespace {

namespace protocol = zarno::protobuf::protocol;

// The chat message mode of the market's own notices.
constexpr int MarketMessageMode = 42;

TMarketItemKey marketItemKeyOf(const protocol::AppearanceTypeUpgradeable& Object)
{
    // Presence of the tier is kept apart from its value: a sent tier of 0 gives hasTier true and
    // tier 0, which sameItem tells apart from an object sent without a tier.
    return { static_cast<quint16>(Object.type_id()), Object.has_upgrade_tier(),
        static_cast<quint8>(Object.has_upgrade_tier() ? Object.upgrade_tier() : 0) };
}

void fillMarketObject(const TMarketItemKey& Key, protocol::AppearanceTypeUpgradeable& Object)
{
    Object.set_type_id(Key.typeId);
    // Left unset for a key without a tier, so that marketItemKeyOf would read the same key back.
    if (Key.hasTier)
        Object.set_upgrade_tier(Key.tier);
}

void fillMarketOfferId(const TMarketOfferId& Id, protocol::MarketOfferID& Record)
{
    Record.set_timestamp(Id.terminationTimestamp);
    // The identifier is signed here and unsigned in the record: -1 goes out as 4294967295, and the
    // cast in marketOffersOf turns that back into -1.
    Record.set_counter(static_cast<quint32>(Id.terminationTimestampUniqueIdentifier));
}

protocol::EMarketBrowseType browseTypeOf(EMarketBrowseKind Kind)
{
    // The number passes through unchanged, so renumbering EMarketBrowseKind would change what is
    // requested; Item goes out as 3.
    return static_cast<protocol::EMarketBrowseType>(static_cast<qint32>(Kind));
}

EMarketOfferState marketOfferStateOf(const protocol::MarketOffer& Offer)
{
    // As sent: an undeclared state is refused, not taken for an active offer.
    if (!zarno::protobuf::protocol::hasEnumValue(Offer, Offer.has_state(), Offer.kStateFieldNumber))
        return EMarketOfferState::Active;
    switch (zarno::protobuf::protocol::rawEnumValue(Offer, Offer.has_state(), Offer.state(), Offer.kStateFieldNumber)) {
    case 1:
        return EMarketOfferState::Canceled;
    case 2:
        return EMarketOfferState::Expired;
    case 3:
        return EMarketOfferState::Accepted;
    default:
        // The exception leaves through marketOffersOf and handleMarketBrowseMessage before any
        // list is updated, so one refused state discards the whole answer.
        throw std::runtime_error("unhandled enum value");
    }
}

std::vector<TMarketOffer> marketOffersOf(
    const google::protobuf::RepeatedPtrField<protocol::MarketOffer>& Records, EMarketOfferType Type)
{
    std::vector<TMarketOffer> Offers;
    Offers.reserve(static_cast<std::size_t>(Records.size()));
    for (const auto& Record : Records) {
        TMarketOffer Offer;
        Offer.terminationTimestamp = Record.offer_id().timestamp();
        Offer.terminationTimestampUniqueIdentifier = static_cast<qint32>(Record.offer_id().counter());
        // The record's type comes from the list it arrived in, not from a field of its own.
        Offer.offerType = Type;
        Offer.item = marketItemKeyOf(Record.object());
        Offer.amount = Record.amount();
        Offer.piecePrice = Record.piece_price();
        Offer.state = marketOfferStateOf(Record);
        Offer.characterName = QString::fromStdString(Record.character_name());
        Offers.push_back(std::move(Offer));
    }
    return Offers;
}

TMarketTransactionStatistics marketStatisticsOf(
    const google::protobuf::RepeatedPtrField<protocol::MarketTransactionStatisticsForOneDay>& Records)
{
    TMarketTransactionStatistics Statistics;
    for (const auto& Record : Records) {
        Statistics.days.push_back(
            { Record.transaction_count(), Record.total_price(), Record.lowest_price(), Record.highest_price() });
    }
    // Must follow the loop, as the totals are to cover all the days just added.
    Statistics.computeTotals();
    return Statistics;
}

// The server's field order puts the imbuement slots before the augments; the detail texts have them the other way.
std::array<QString, TMarketItemDetails::DetailTextCount> marketDetailTextsOf(const protocol::MarketAssetInfo& Info)
{
    // The position decides which text is which: augments are at index 15, imbuement slots at 16.
    // The pointers avoid copying and stay valid while Info lives. A missing entry would leave a
    // null pointer at the end, which the loop below dereferences.
    const std::string* Fields[TMarketItemDetails::DetailTextCount] = { &Info.armor(), &Info.attack(), &Info.capacity(),
        &Info.defence(), &Info.description(), &Info.expires_after(), &Info.protection(), &Info.minimum_level(),
        &Info.minimum_magic_level(), &Info.vocations(), &Info.spell(), &Info.skill_boost(), &Info.charges(),
        &Info.weapon_type(), &Info.weight(), &Info.augments(), &Info.imbuement_slots(), &Info.magic_shield_capacity(),
        &Info.cleave(), &Info.damage_reflection(), &Info.maximum_range_bonus(), &Info.classification(), &Info.tier() };
    std::array<QString, TMarketItemDetails::DetailTextCount> Texts;
    for (int Index = 0; Index < TMarketItemDetails::DetailTextCount; ++Index)
        Texts[static_cast<std::size_t>(Index)] = QString::fromStdString(*Fields[Index]);
    return Texts;
}

} // namespace

TMarketProtocolMessageHandler::TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TMarketProtocolMessageHandler::~TMarketProtocolMessageHandler() = default;

void TMarketProtocolMessageHandler::requestBrowseItem(const TMarketItemKey& Key)
{
    // Type 0 is no object to browse: nothing is sent and m_MarketLeft stays as it was.
    if (Key.typeId == 0)
        return;
    protocol::GameclientMessageMarketBrowse Message;
    Message.set_browse_type(browseTypeOf(EMarketBrowseKind::Item));
    fillMarketObject(Key, *Message.mutable_object());
    // A browse can start a new visit without an enter message, so answers are let in again. This
    // comes before the emit because a directly connected receiver runs inside it.
    m_MarketLeft = false;
    Q_EMIT sendMarketBrowse(Message);
}

void TMarketProtocolMessageHandler::requestBrowseOwnOffers()
{
    protocol::GameclientMessageMarketBrowse Message;
    Message.set_browse_type(browseTypeOf(EMarketBrowseKind::OwnOffers));
    m_MarketLeft = false;
    Q_EMIT sendMarketBrowse(Message);
}

void TMarketProtocolMessageHandler::requestBrowseHistory()
{
    protocol::GameclientMessageMarketBrowse Message;
    Message.set_browse_type(browseTypeOf(EMarketBrowseKind::History));
    m_MarketLeft = false;
    Q_EMIT sendMarketBrowse(Message);
}

void TMarketProtocolMessageHandler::requestLeaveMarket()
{
    // Set at once, without waiting for the server's own leave message, so answers still under way
    // are dropped from here on.
    m_MarketLeft = true;
    Q_EMIT sendMarketLeave(protocol::GameclientMessageMarketLeave());
}

void TMarketProtocolMessageHandler::requestCancelOffer(const TMarketOfferId& OfferId)
{
    protocol::GameclientMessageMarketCancel Message;
    fillMarketOfferId(OfferId, *Message.mutable_offer_id());
    Q_EMIT sendMarketCancel(Message);
}

void TMarketProtocolMessageHandler::requestAcceptOffer(const TMarketOfferId& OfferId, quint32 Amount)
{
    protocol::GameclientMessageMarketAccept Message;
    fillMarketOfferId(OfferId, *Message.mutable_offer_id());
    Message.set_amount(Amount);
    Q_EMIT sendMarketAccept(Message);
}

void TMarketProtocolMessageHandler::requestCreateOffer(const TMarketOfferCreation& Offer)
{
    protocol::GameclientMessageMarketCreate Message;
    Message.set_offer_type(
        Offer.offerType == EMarketOfferType::Sell ? protocol::OFFER_TYPE_SELL : protocol::OFFER_TYPE_BUY);
    fillMarketObject(Offer.item, *Message.mutable_object());
    Message.set_amount(Offer.amount);
    Message.set_piece_price(Offer.piecePrice);
    Message.set_anonymous(Offer.anonymous);
    Q_EMIT sendMarketCreate(Message);
}

void TMarketProtocolMessageHandler::handleMarketEnterMessage(
    zarno::protobuf::protocol::GameserverMessageMarketEnter MarketEnterMessage)
{
    zarno::container::TObjectCountStorage::TObjectCounts Counts;
    for (const auto& Entry : MarketEnterMessage.available_items()) {
        const TMarketItemKey Key = marketItemKeyOf(Entry.object());
        // Counts are kept under countTier, so an object without a tier and the same object at tier
        // 0 share one key; a later entry replaces the earlier count.
        Counts[zarno::container::TObjectCountKey(Key.typeId, Key.countTier())] = static_cast<qint32>(Entry.count());
    }
    m_MarketLeft = false;
    // Filled before the signal below, so a dialog opened directly by it finds the new counts.
    if (m_pStorage) {
        m_pStorage->setActiveOfferCount(static_cast<TActiveOfferCount>(MarketEnterMessage.active_offer_count()));
        m_pStorage->setObjectCounts(Counts);
    }
    Q_EMIT requestOpenMarketDialog();
}

void TMarketProtocolMessageHandler::handleMarketDetailMessage(
    zarno::protobuf::protocol::GameserverMessageMarketDetail MarketDetailMessage)
{
    TMarketItemDetails Details;
    Details.item = marketItemKeyOf(MarketDetailMessage.object());
    Details.detailTexts = marketDetailTextsOf(MarketDetailMessage.asset_info());
    Details.buyStatistics = marketStatisticsOf(MarketDetailMessage.buy_statistics());
    Details.sellStatistics = marketStatisticsOf(MarketDetailMessage.sell_statistics());
    // Details that arrive after the market was left are dropped, like late browse answers.
    if (m_pStorage && !m_MarketLeft)
        m_pStorage->setItemDetails(Details);
}

void TMarketProtocolMessageHandler::handleMarketLeaveMessage(
    zarno::protobuf::protocol::GameserverMessageMarketLeave /*MarketLeaveMessage*/)
{
    // Set before the emit, so whatever runs while the dialog closes already sees the visit as
    // ended.
    m_MarketLeft = true;
    Q_EMIT requestCloseMarketDialog();
}

void TMarketProtocolMessageHandler::handleMarketBrowseMessage(
    zarno::protobuf::protocol::GameserverMessageMarketBrowse MarketBrowseMessage)
{
    // The order matters: TMarketOfferList holds the buy offers first and the sell offers second.
    const TMarketOfferList Offers { marketOffersOf(MarketBrowseMessage.buy_offers(), EMarketOfferType::Buy),
        marketOffersOf(MarketBrowseMessage.sell_offers(), EMarketOfferType::Sell) };
    // An answer still on its way when the market closed belongs to the visit that ended: the next visit must not
    // find it in its lists, nor merge its own answer into it.
    if (!m_pStorage || m_MarketLeft)
        return;
    // As sent: an undeclared kind updates nothing rather than the history.
    switch (static_cast<EMarketBrowseKind>(
        zarno::protobuf::protocol::rawEnumValue(MarketBrowseMessage, MarketBrowseMessage.has_browse_type(),
            MarketBrowseMessage.browse_type(), MarketBrowseMessage.kBrowseTypeFieldNumber))) {
    case EMarketBrowseKind::Item:
        // Only this kind passes the object on, since the other two lists are not about a single
        // item.
        m_pStorage->updateOffers(marketItemKeyOf(MarketBrowseMessage.object()), Offers);
        break;
    case EMarketBrowseKind::OwnOffers:
        m_pStorage->updateOwnOffers(Offers);
        break;
    case EMarketBrowseKind::History:
        m_pStorage->updateHistory(Offers);
        break;
    default:
        break;
    }
}

void TMarketProtocolMessageHandler::handleMessageMessage(
    zarno::protobuf::protocol::GameserverMessageMessage MessageMessage)
{
    // Messages of other modes are ignored here. m_MarketLeft is not consulted, so a notice is
    // shown even after the market was left.
    if (static_cast<int>(MessageMessage.mode()) == MarketMessageMode)
        Q_EMIT requestMarketMessageDialog(QString::fromStdString(MessageMessage.text()));
}

} // namespace zarno::market

#include "moc_TMarketProtocolMessageHandler.cpp"
