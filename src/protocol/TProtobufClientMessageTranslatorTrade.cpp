// The client messages of NPC and player trade, the market, the store, currency transfers and the character-trade
// configuration.

#include "protocol/TProtobufClientMessageTranslator.h"

#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protocol/TClientMessageBytes.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// An object type id, then the tier when the id names an upgradeable object and there is a tier to send.
void writeTradeUpgradeable(
    TClientMessageBytes& Out, const AppearanceTypeUpgradeable& Object, const char* pTypeField, const char* pTierField)
{
    Out.uint16(Object.type_id(), pTypeField);
    // Presence decides, not the value: a tier that was set to 0 is still sent as a byte, while an
    // unset one sends nothing. writeCharacterTradeConfigurationAction decides by the type's
    // membership in a set instead.
    if (Object.has_upgrade_tier()) {
        Out.uint8(Object.upgrade_tier(), pTierField);
    }
}

} // namespace

// Checking and confirming a configuration send the same full request: bid, end time, items, item
// highlights and highlight ids. They differ in the action byte alone.
void TProtobufClientMessageTranslator::writeCharacterTradeConfigurationAction(
    const GameclientMessageCharacterTradeConfigurationAction& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Action = Message.action();
    Out.uint8(TClientMessageBytes::unsignedValue(Action), "field 1");
    // Other actions carry no request, so the message ends with the action byte.
    if (Action != CHECK_CONFIGURATION && Action != CONFIRM_CONFIGURATION) {
        return;
    }
    const CharacterTradeConfigurationRequest& Request = Message.request();
    Out.uint32(Request.minimum_bid(), "field 2.1");
    Out.uint32(Request.auction_end_timestamp(), "field 2.2");
    // The tier byte follows only an upgradeable type: the server reads by the same sets.
    const auto writeEntries
        = [this, &Out](const auto& Entries, const char* pField, const char* pTypeField, const char* pTierField) {
              // The count covers entries, not bytes, as an entry takes two or three bytes
              // depending on its type.
              Out.count(Entries.size(), 8, pField);
              for (const HighlightsItemType& Entry : Entries) {
                  Out.uint16(Entry.appearance_type_id(), pTypeField);
                  // The type decides and the entry's own tier field is not asked. An upgradeable
                  // type with no tier set still sends that field's default, and a tier on a type
                  // outside the set is dropped. Without this byte rule a reader would take the
                  // tier for the start of the next type id.
                  if (m_AppearanceTypeSets.contains(
                          TAppearanceTypeSets::Upgradeable, static_cast<quint16>(Entry.appearance_type_id()))) {
                      Out.uint8(Entry.upgrade_tier(), pTierField);
                  }
              }
          };
    // Both lists share one entry layout and differ in their labels. The items must come before the
    // highlights, since nothing in the bytes names the list.
    writeEntries(Request.selected_items(), "field 2.3", "field 2.3 entry .1", "field 2.3 entry .2");
    writeEntries(Request.selected_item_highlights(), "field 2.4", "field 2.4 entry .1", "field 2.4 entry .2");
    // These are plain 16-bit ids with no tier. Ids 3 and 9 go out as the count 2 and two values of
    // two bytes each.
    Out.count(Request.selected_highlight_ids_size(), 8, "field 2.5");
    for (const quint32 HighlightId : Request.selected_highlight_ids()) {
        Out.uint16(HighlightId, "field 2.5 entry");
    }
}

// Three bytes, type id and then subtype, which is also how writeBuyObject and writeSellObject
// begin.
void TProtobufClientMessageTranslator::writeLookNPCTrade(const GameclientMessageLookNPCTrade& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint16(Message.object().type_id(), "field 1.1");
    Out.uint8(Message.object().subtype(), "field 1.2");
}

// After object and amount come two flags, ignoring capacity first and backpacks second. They are
// unlabelled, so their order here is the one thing that tells them apart.
void TProtobufClientMessageTranslator::writeBuyObject(const GameclientMessageBuyObject& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint16(Message.object().type_id(), "field 1.1");
    Out.uint8(Message.object().subtype(), "field 1.2");
    Out.uint16(Message.amount(), "field 2");
    Out.boolean(Message.ignore_capacity());
    Out.boolean(Message.buy_in_backpacks());
}

// Shares its first three values with writeBuyObject but ends with a single flag, so the two cannot
// use one common tail.
void TProtobufClientMessageTranslator::writeSellObject(const GameclientMessageSellObject& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint16(Message.object().type_id(), "field 1.1");
    Out.uint8(Message.object().subtype(), "field 1.2");
    Out.uint16(Message.amount(), "field 2");
    Out.boolean(Message.keep_equipped());
}

// The position and object must be written before the creature id. The writer for the id is a
// temporary made after writeObject returns, and it works on the same m_Message.
void TProtobufClientMessageTranslator::writeTradeObject(const GameclientMessageTradeObject& Message)
{
    writeObject(Message.position(), Message.object(), "fields 1,2");
    TClientMessageBytes(m_Message).uint32(Message.creature_id(), "field 3");
}

// Two bytes, the side of the trade and then the index within it.
void TProtobufClientMessageTranslator::writeLookTrade(const GameclientMessageLookTrade& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint8(TClientMessageBytes::unsignedValue(Message.trade_side()), "field 1");
    Out.uint8(Message.index(), "field 2");
}

void TProtobufClientMessageTranslator::writeGetTransactionDetails(const GameclientMessageGetTransactionDetails& Message)
{
    TClientMessageBytes(m_Message).uint32(Message.transaction_id(), "field 1");
}

void TProtobufClientMessageTranslator::writeGetOfferDescription(const GameclientMessageGetOfferDescription& Message)
{
    TClientMessageBytes(m_Message).uint32(Message.offer_id(), "field 1");
}

// The event byte is followed by at most one value, whose width depends on the event: 32 bits for
// an offer id or an open duration, one byte for a sort order, a string for a filter.
void TProtobufClientMessageTranslator::writeStoreEvent(const GameclientMessageStoreEvent& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Event = Message.event_type();
    Out.uint8(TClientMessageBytes::unsignedValue(Event), "field 1");
    // The fields are one choice: one that is not the chosen one reads as 0 or the empty string.
    switch (Event) {
    case STORE_EVENT_TYPE_VIEWOFFER:
        Out.uint32(Message.offer_id(), "field 2");
        break;
    case STORE_EVENT_TYPE_FILTER_USED:
        Out.string(Message.filter(), "field 3");
        break;
    case STORE_EVENT_TYPE_SORT_USED:
        Out.uint8(TClientMessageBytes::unsignedValue(Message.sort_order()), "field 4");
        break;
    case STORE_EVENT_TYPE_STORECLOSED:
        Out.uint32(Message.open_duration(), "field 6");
        break;
    // An event with no case is complete with its byte.
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeRequestResourceBalance(
    const GameclientMessageRequestResourceBalance& Message)
{
    TClientMessageBytes(m_Message).uint8(TClientMessageBytes::unsignedValue(Message.resource_type()), "field 1");
}

// The receiver's name precedes the amount, so the amount has no fixed offset in the message.
void TProtobufClientMessageTranslator::writeTransferCurrency(const GameclientMessageTransferCurrency& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.string(Message.receiver(), "field 1");
    Out.uint32(Message.amount(), "field 2");
}

void TProtobufClientMessageTranslator::writeMarketBrowse(const GameclientMessageMarketBrowse& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Kind = Message.browse_type();
    Out.uint8(TClientMessageBytes::unsignedValue(Kind), "field 1");
    // Just this browse type names an object; for the others the type byte is the whole request,
    // and an object set in the record is ignored.
    if (Kind == SINGLE_OBJECT) {
        writeTradeUpgradeable(Out, Message.object(), "field 2.1", "field 2.2");
    }
}

// The offer type is followed by an object of two or three bytes, depending on whether a tier was
// set. That shifts the amount, price and flag after it by one byte.
void TProtobufClientMessageTranslator::writeMarketCreate(const GameclientMessageMarketCreate& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint8(TClientMessageBytes::unsignedValue(Message.offer_type()), "field 1");
    writeTradeUpgradeable(Out, Message.object(), "field 2.1", "field 2.2");
    Out.uint16(Message.amount(), "field 3");
    // The price for one piece takes 64 bits, while the amount above has 16. The total is not sent.
    Out.uint64(Message.piece_price());
    Out.boolean(Message.anonymous());
}

// An offer is named by two values together, a 32-bit timestamp and a 16-bit counter, so both have
// to be sent, six bytes in all.
void TProtobufClientMessageTranslator::writeMarketCancel(const GameclientMessageMarketCancel& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint32(Message.offer_id().timestamp(), "field 1.1");
    Out.uint16(Message.offer_id().counter(), "field 1.2");
}

// Begins with the same timestamp and counter as writeMarketCancel, then adds the amount, which
// makes eight bytes.
void TProtobufClientMessageTranslator::writeMarketAccept(const GameclientMessageMarketAccept& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint32(Message.offer_id().timestamp(), "field 1.1");
    Out.uint16(Message.offer_id().counter(), "field 1.2");
    Out.uint16(Message.amount(), "field 2");
}

// The kind selects what stands between it and a fixed tail of two bytes. An STORE_OFFERID_DEEPLINK
// request is kind, four bytes of id, sort order, source, seven bytes in all.
void TProtobufClientMessageTranslator::writeRequestStoreOffers(const GameclientMessageRequestStoreOffers& Message)
{
    TClientMessageBytes Out(m_Message);
    const StoreOpenParameters& Parameters = Message.open_parameters();
    const int Kind = Parameters.type();
    Out.uint8(TClientMessageBytes::unsignedValue(Kind), "field 1.1");
    // The parameters are one choice: one that is not the chosen one reads as 0 or the empty string.
    switch (Kind) {
    case STORE_CATEGORY_DEEPLINK:
        Out.uint8(TClientMessageBytes::unsignedValue(Parameters.category_deeplink()), "field 1.2");
        break;
    // This kind alone sends two strings, the category and then the filter. Both are written even
    // when one is empty, so that the second is not read as the first.
    case STORE_CATEGORY_NAME_DEEPLINK:
        Out.string(Parameters.category_and_filter().category_name(), "field 1.3.1");
        Out.string(Parameters.category_and_filter().filter_name(), "field 1.3.2");
        break;
    // An offer deeplink is an enum value of one byte, unlike the 32-bit offer id of the next case.
    case STORE_OFFER_DEEPLINK:
        Out.uint8(TClientMessageBytes::unsignedValue(Parameters.offer_deeplink()), "field 1.4");
        break;
    case STORE_OFFERID_DEEPLINK:
        Out.uint32(Parameters.offer_id(), "field 1.5");
        break;
    case STORE_OFFER_NAME_SEARCH_DEEPLINK:
        Out.string(Parameters.search_text(), "field 1.6");
        break;
    default:
        break;
    }
    // The sort order and the source follow for every kind, including one with no case above, so
    // they stay outside the switch.
    Out.uint8(TClientMessageBytes::unsignedValue(Parameters.sort_order()), "field 1.7");
    Out.uint8(TClientMessageBytes::unsignedValue(Parameters.deeplink_source()), "field 1.8");
}

// Here the offer id precedes the selector. The offer type then tells which extra input the
// purchase needs, and a type without a case sends none.
void TProtobufClientMessageTranslator::writeBuyStoreOffer(const GameclientMessageBuyStoreOffer& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint32(Message.offer_id(), "field 1");
    const int Kind = Message.offer_type();
    Out.uint8(TClientMessageBytes::unsignedValue(Kind), "field 2");
    switch (Kind) {
    case CHARACTER_NAME_CHANGE:
        Out.string(Message.name(), "field 3");
        break;
    case CHARACTER_WORLD_CHANGE:
        Out.string(Message.world(), "field 4");
        break;
    // A hireling uses the same name field as a character name change but adds the sex byte, so the
    // two cases cannot be merged.
    case HIRELING:
        Out.string(Message.name(), "field 3");
        Out.uint8(TClientMessageBytes::unsignedValue(Message.sex()), "field 5");
        break;
    case MAIN_CHARACTER_CHANGE:
        Out.string(Message.main_character(), "field 9");
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeOpenTransactionHistory(
    const GameclientMessageOpenTransactionHistory& Message)
{
    TClientMessageBytes(m_Message).uint8(Message.entries_per_page(), "field 1");
}

// The page takes 32 bits and the page size one byte. writeOpenTransactionHistory sends the page
// size alone, without a page number.
void TProtobufClientMessageTranslator::writeGetTransactionHistory(const GameclientMessageGetTransactionHistory& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint32(Message.page(), "field 1");
    Out.uint8(Message.entries_per_page(), "field 2");
}

} // namespace zarno::protocol
