// The market's server messages, and the player's own chat and market messages as recordings replay them.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

#include <string>
#include <utility>

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// Browse kinds the wire branches on.
constexpr quint8 ExpiredOfferBrowse = 1;
// Offers of this kind name their own type, as expired ones do, but end right after the price.
constexpr quint8 ActiveOfferBrowse = 2;
// The one kind that is followed by an object, both in the server's answer and in the player's
// recorded request.
constexpr quint8 SingleObjectBrowse = 3;
// Talk modes that name a receiver, and those that name a channel.
constexpr quint8 PrivateToTalk = 5;
constexpr quint8 GamemasterPrivateToTalk = 16;
constexpr quint8 ChannelTalk = 7;
constexpr quint8 GamemasterChannelTalk = 14;

using TAssetInfoSetter = void (*)(MarketAssetInfo&, std::string);

// The description strings' setters in wire order: the 16th and 17th strings arrive swapped.
const TAssetInfoSetter AssetInfoWireOrder[] = {
    [](MarketAssetInfo& Info, std::string Text) { Info.set_armor(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_attack(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_capacity(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_defence(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_description(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_expires_after(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_protection(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_minimum_level(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_minimum_magic_level(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_vocations(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_spell(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_skill_boost(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_charges(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_weapon_type(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_weight(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_augments(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_imbuement_slots(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_magic_shield_capacity(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_cleave(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_damage_reflection(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_maximum_range_bonus(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_classification(std::move(Text)); },
    [](MarketAssetInfo& Info, std::string Text) { Info.set_tier(std::move(Text)); },
};

} // namespace

// Reads nothing and adds nothing for a type outside the market group, and returns false so that
// the caller can look elsewhere.
bool TProtobufServerMessageTranslator::readMarketPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_MARKETENTER:
        readMarketEnter(addPayload<GameserverMessageMarketEnter>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MARKETDETAIL:
        readMarketDetail(addPayload<GameserverMessageMarketDetail>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MARKETBROWSE:
        readMarketBrowse(addPayload<GameserverMessageMarketBrowse>(Envelope));
        return true;
    default:
        return false;
    }
}

// Type is compared with the client's message types and the payload goes into a client envelope, so
// the caller must know the direction of a recorded message before choosing this method over the
// server readers.
bool TProtobufServerMessageTranslator::readRecordedClientPayload(quint8 Type, GameclientMessage& Envelope)
{
    switch (Type) {
    case GAMECLIENT_MESSAGE_TYPE_TALK:
        readClientTalk(addPayload<GameclientMessageTalk>(Envelope));
        return true;
    case GAMECLIENT_MESSAGE_TYPE_MARKETBROWSE:
        readClientMarketBrowse(addPayload<GameclientMessageMarketBrowse>(Envelope));
        return true;
    case GAMECLIENT_MESSAGE_TYPE_MARKETCREATE:
        readClientMarketCreate(addPayload<GameclientMessageMarketCreate>(Envelope));
        return true;
    case GAMECLIENT_MESSAGE_TYPE_MARKETCANCEL:
        readClientMarketCancel(addPayload<GameclientMessageMarketCancel>(Envelope));
        return true;
    case GAMECLIENT_MESSAGE_TYPE_MARKETACCEPT:
        readClientMarketAccept(addPayload<GameclientMessageMarketAccept>(Envelope));
        return true;
    default:
        return false;
    }
}

// One day takes a fixed 28 bytes: 4 for the count and 8 for each of the three prices, with the
// highest before the lowest.
void TProtobufServerMessageTranslator::readMarketTransactionStatistics(MarketTransactionStatisticsForOneDay& Statistics)
{
    Statistics.set_transaction_count(m_pDeviceReader->readUInt32());
    Statistics.set_total_price(m_pDeviceReader->readUInt64());
    Statistics.set_highest_price(m_pDeviceReader->readUInt64());
    Statistics.set_lowest_price(m_pDeviceReader->readUInt64());
}

// Timestamp and counter together name an offer in 6 bytes. Browsed offers, cancels and accepts
// share this reader, so an id has the same form wherever it appears.
void TProtobufServerMessageTranslator::readMarketOfferID(MarketOfferID& Id)
{
    Id.set_timestamp(m_pDeviceReader->readUInt32());
    Id.set_counter(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readMarketEnter(GameserverMessageMarketEnter& Message)
{
    Message.set_active_offer_count(m_pDeviceReader->readUInt8());
    // The count is read once, when the loop starts, and then runs down; 0 leaves the list empty.
    // The same pattern serves the other counted lists.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Entry = *Message.add_available_items();
        readAppearanceTypeUpgradeable(*Entry.mutable_object());
        Entry.set_count(m_pDeviceReader->readUInt16());
    }
}

// After the object come 23 strings with neither count nor tags, then the two statistics lists.
// What a string means depends purely on its place in the sequence.
void TProtobufServerMessageTranslator::readMarketDetail(GameserverMessageMarketDetail& Message)
{
    readAppearanceTypeUpgradeable(*Message.mutable_object());
    auto& Info = *Message.mutable_asset_info();
    // Each table entry takes one string off the stream, empty ones included. An entry added,
    // dropped or moved in the table would put later texts into the wrong fields, and a wrong
    // number of entries would also make the next count come from the middle of other data.
    for (const TAssetInfoSetter Set : AssetInfoWireOrder) {
        Set(Info, readString());
    }
    // Buying days come before selling days, each list with its own one-byte count, so at most 255
    // days apiece.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readMarketTransactionStatistics(*Message.add_buy_statistics());
    }
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readMarketTransactionStatistics(*Message.add_sell_statistics());
    }
}

// The browse kind decides both what stands before the offers and how each offer is laid out.
// Around the id, amount and price that all offers have, kind 1 adds a type and a state, kind 2 a
// type, and the remaining kinds a character name.
void TProtobufServerMessageTranslator::readMarketBrowse(GameserverMessageMarketBrowse& Message)
{
    // The raw byte is kept because it steers the rest of the layout, whether or not the enum knows
    // the value.
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageMarketBrowse::set_browse_type, EMarketBrowseType_IsValid, Kind,
        GameserverMessageMarketBrowse::kBrowseTypeFieldNumber);
    // The browsed type serves every offer of a single-object browse; other unnamed kinds leave offers at type 0.
    AppearanceTypeUpgradeable Browsed;
    Browsed.set_type_id(0);
    // The object stands on the wire once, ahead of both lists. It is read into a local so that it
    // can be copied into the message and into each offer.
    if (Kind == SingleObjectBrowse) {
        readAppearanceTypeUpgradeable(Browsed);
        *Message.mutable_object() = Browsed;
    }
    const bool OfferNamesItsType = Kind == ExpiredOfferBrowse || Kind == ActiveOfferBrowse;
    // Reads one offer in place, the same way for buying and selling. It captures by reference,
    // which is fine as it is called just inside this method, while kind and browsed type are
    // alive.
    const auto ReadOffer = [&](MarketOffer& Offer) {
        readMarketOfferID(*Offer.mutable_offer_id());
        if (OfferNamesItsType) {
            readAppearanceTypeUpgradeable(*Offer.mutable_object());
        } else {
            *Offer.mutable_object() = Browsed;
        }
        Offer.set_amount(m_pDeviceReader->readUInt16());
        Offer.set_piece_price(m_pDeviceReader->readUInt64());
        // The last part of an offer differs: one state byte for expired offers, nothing for active
        // ones, a name otherwise. Reading the wrong tail would start the next offer at the wrong
        // byte.
        if (Kind == ExpiredOfferBrowse) {
            setOrKeepEnum(Offer, &MarketOffer::set_state, EMarketOffer_IsValid, m_pDeviceReader->readUInt8(),
                MarketOffer::kStateFieldNumber);
        } else if (Kind != ActiveOfferBrowse) {
            Offer.set_character_name(readString());
        }
    };
    // Signed 32-bit counts: 0 or negative reads no offers. Nothing is reserved, a lying count ends at the data's end.
    for (qint32 Count = m_pDeviceReader->readInt32(); Count > 0; --Count) {
        ReadOffer(*Message.add_buy_offers());
    }
    // This count stands directly behind the last buy offer, so it can be read correctly only once
    // that list has been consumed in full.
    for (qint32 Count = m_pDeviceReader->readInt32(); Count > 0; --Count) {
        ReadOffer(*Message.add_sell_offers());
    }
}

// Between mode and text stands a receiver, a channel or nothing. Mode 5 is followed by a name and
// the text, mode 7 by a 16-bit channel and the text, and a mode outside the four constants by the
// text at once.
void TProtobufServerMessageTranslator::readClientTalk(GameclientMessageTalk& Message)
{
    const quint8 Mode = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameclientMessageTalk::set_mode, EChatmessageMode_IsValid, Mode,
        GameclientMessageTalk::kModeFieldNumber);
    // Tests the raw mode byte and not the stored enum, so the layout doesn't depend on which modes
    // the enum accepts.
    if (Mode == PrivateToTalk || Mode == GamemasterPrivateToTalk) {
        Message.set_receiver(readString());
    } else if (Mode == ChannelTalk || Mode == GamemasterChannelTalk) {
        Message.set_channel_id(m_pDeviceReader->readUInt16());
    }
    Message.set_text(readString());
}

// A request for a kind other than a single object is just the one kind byte; the object message
// then stays unset.
void TProtobufServerMessageTranslator::readClientMarketBrowse(GameclientMessageMarketBrowse& Message)
{
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameclientMessageMarketBrowse::set_browse_type, EMarketBrowseType_IsValid, Kind,
        GameclientMessageMarketBrowse::kBrowseTypeFieldNumber);
    if (Kind == SingleObjectBrowse) {
        readAppearanceTypeUpgradeable(*Message.mutable_object());
    }
}

// The offer type comes first, then the object, 2 bytes of amount, 8 bytes of piece price and the
// anonymous flag. The calls must keep this order.
void TProtobufServerMessageTranslator::readClientMarketCreate(GameclientMessageMarketCreate& Message)
{
    setOrKeepEnum(Message, &GameclientMessageMarketCreate::set_offer_type, EOfferType_IsValid,
        m_pDeviceReader->readUInt8(), GameclientMessageMarketCreate::kOfferTypeFieldNumber);
    readAppearanceTypeUpgradeable(*Message.mutable_object());
    Message.set_amount(m_pDeviceReader->readUInt16());
    Message.set_piece_price(m_pDeviceReader->readUInt64());
    Message.set_anonymous(m_pDeviceReader->readBool());
}

// The offer id is the whole payload, so nothing else about the offer is known from this message.
void TProtobufServerMessageTranslator::readClientMarketCancel(GameclientMessageMarketCancel& Message)
{
    readMarketOfferID(*Message.mutable_offer_id());
}

// An offer id and an amount, 8 bytes together. Neither object nor price is repeated, so a consumer
// must look them up by the id.
void TProtobufServerMessageTranslator::readClientMarketAccept(GameclientMessageMarketAccept& Message)
{
    readMarketOfferID(*Message.mutable_offer_id());
    Message.set_amount(m_pDeviceReader->readUInt16());
}

} // namespace zarno::protocol
