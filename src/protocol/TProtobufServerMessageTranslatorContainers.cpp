// Containers, inventory slots, inspection and the offers of a trade.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// The inspection type byte that adds an inventory slot to each entry and the player's own entry at the end.
constexpr quint8 InspectPlayerType = 1;

} // namespace

// Matches the type to a reader and gives that reader a payload newly added to the envelope. An
// unmatched type returns false with the envelope unchanged and nothing read, while true says just
// that the type was handled here. Each reader must consume its message to the last byte, because
// no length is checked in this function and a leftover byte would be taken for the start of what
// follows.
bool TProtobufServerMessageTranslator::readContainerPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_CONTAINER:
        readContainer(addPayload<GameserverMessageContainer>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER:
        readCloseContainer(addPayload<GameserverMessageCloseContainer>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER:
        readCreateInContainer(addPayload<GameserverMessageCreateInContainer>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CHANGEINCONTAINER:
        readChangeInContainer(addPayload<GameserverMessageChangeInContainer>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER:
        readDeleteInContainer(addPayload<GameserverMessageDeleteInContainer>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SETINVENTORY:
        readSetInventory(addPayload<GameserverMessageSetInventory>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY:
        readDeleteInventory(addPayload<GameserverMessageDeleteInventory>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST:
        readInspectionList(addPayload<GameserverMessageInspectionList>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_NPCOFFER:
        readNPCOffer(addPayload<GameserverMessageNPCOffer>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PLAYERGOODS:
        readPlayerGoods(addPayload<GameserverMessagePlayerGoods>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_OWNOFFER:
        readOwnOffer(addPayload<GameserverMessageOwnOffer>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_COUNTEROFFER:
        readCounterOffer(addPayload<GameserverMessageCounterOffer>(Envelope));
        return true;
    default:
        return false;
    }
}

void TProtobufServerMessageTranslator::readContainer(GameserverMessageContainer& Message)
{
    Message.set_container_id(m_pDeviceReader->readUInt8());
    // The object that stands for the container itself, not one of its contents. Passing 0 makes
    // readObject fetch the identifier from the stream; a caller that has already read it passes it
    // in, as readCreateInContainer does.
    readObject(*Message.mutable_container_object(), 0);
    Message.set_name(readString());
    Message.set_number_of_slots(m_pDeviceReader->readUInt8());
    Message.set_has_parent(m_pDeviceReader->readBool());
    Message.set_has_search(m_pDeviceReader->readBool());
    Message.set_is_updatable(m_pDeviceReader->readBool());
    Message.set_has_pages(m_pDeviceReader->readBool());
    // The total is two bytes wide while the count of objects sent below is one byte. A container
    // with 600 objects therefore cannot be listed in one message, and the first index tells where
    // the listed part begins.
    Message.set_total_object_count(m_pDeviceReader->readUInt16());
    Message.set_first_index(m_pDeviceReader->readUInt16());
    // Objects are appended in wire order, so their place in the list counts from the first index:
    // with first index 20, the third object listed belongs to index 22. A count of 0 leaves the
    // list empty.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readObject(*Message.add_objects(), 0);
    }
    // The active filter precedes the list of options and is present even if that list is empty.
    Message.set_active_filter(m_pDeviceReader->readUInt8());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readByteAndText(*Message.add_filter_options());
    }
}

// Carries the one-byte container identifier and nothing else, the same width the other container
// messages use.
void TProtobufServerMessageTranslator::readCloseContainer(GameserverMessageCloseContainer& Message)
{
    Message.set_container_id(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreateInContainer(GameserverMessageCreateInContainer& Message)
{
    Message.set_container_id(m_pDeviceReader->readUInt8());
    // The slot takes two bytes, unlike the one-byte container identifier before it, matching the
    // two-byte indexes of readContainer.
    Message.set_slot(m_pDeviceReader->readUInt16());
    // Identifier 0 names no object, and nothing follows it.
    if (const quint16 Id = m_pDeviceReader->readUInt16()) {
        // The identifier has already left the stream, so it is handed on. Passing 0 here would
        // make readObject take the next two bytes of the object's data for an identifier.
        readObject(*Message.mutable_object(), Id);
    }
}

void TProtobufServerMessageTranslator::readChangeInContainer(GameserverMessageChangeInContainer& Message)
{
    Message.set_container_id(m_pDeviceReader->readUInt8());
    Message.set_slot(m_pDeviceReader->readUInt16());
    // Unlike creation and deletion, a change has no form without an object, so the identifier is
    // left for readObject to read.
    readObject(*Message.mutable_object(), 0);
}

void TProtobufServerMessageTranslator::readDeleteInContainer(GameserverMessageDeleteInContainer& Message)
{
    Message.set_container_id(m_pDeviceReader->readUInt8());
    Message.set_slot(m_pDeviceReader->readUInt16());
    // An object may come with a deletion. If the identifier is 0 the object field stays unset,
    // which has_object can tell apart from an object that was sent.
    if (const quint16 Id = m_pDeviceReader->readUInt16()) {
        readObject(*Message.mutable_object(), Id);
    }
}

void TProtobufServerMessageTranslator::readSetInventory(GameserverMessageSetInventory& Message)
{
    // The slot is one byte on the wire. A value that EInventoryPosition does not declare is kept
    // under the slot's field number instead of being lost, and the object after it is read either
    // way.
    setOrKeepEnum(Message, &GameserverMessageSetInventory::set_slot, EInventoryPosition_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageSetInventory::kSlotFieldNumber);
    readObject(*Message.mutable_object(), 0);
}

void TProtobufServerMessageTranslator::readDeleteInventory(GameserverMessageDeleteInventory& Message)
{
    // The slot is the entire message: no object follows, in contrast to readSetInventory.
    setOrKeepEnum(Message, &GameserverMessageDeleteInventory::set_slot, EInventoryPosition_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageDeleteInventory::kSlotFieldNumber);
}

// Reads a header, a counted list of entries and, for the player type, one more entry that the
// count does not include. With type 1 and a count of 2, the message ends up with three entries,
// the last holding an outfit; with another type and the same count it has two.
void TProtobufServerMessageTranslator::readInspectionList(GameserverMessageInspectionList& Message)
{
    // Kept as a raw byte because it decides the layout twice below, and that decision must not
    // depend on whether the enumeration declares the value.
    const quint8 InspectionType = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageInspectionList::set_inspection_type, INSPECTION_TYPE_IsValid,
        InspectionType, GameserverMessageInspectionList::kInspectionTypeFieldNumber);
    setOrKeepEnum(Message, &GameserverMessageInspectionList::set_window, INSPECT_WINDOW_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageInspectionList::kWindowFieldNumber);
    Message.set_player_id(m_pDeviceReader->readUInt32());
    // Both kinds of entry end with this block: a one-byte count, then that many pairs of key and
    // value. Pairs are appended as they come, so repeated keys all survive in wire order.
    const auto ReadDetails = [this](InspectObjectInformation& Entry) {
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Detail = *Entry.add_details();
            Detail.set_key(readString());
            Detail.set_value(readString());
        }
    };
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Entry = *Message.add_objects();
        // The slot byte comes before the name and exists for the player type alone. Reading it for
        // other types would swallow the first byte of the name.
        if (InspectionType == InspectPlayerType) {
            setOrKeepEnum(Entry, &InspectObjectInformation::set_inventory_position, EInventoryPosition_IsValid,
                m_pDeviceReader->readUInt8(), InspectObjectInformation::kInventoryPositionFieldNumber);
        }
        Entry.set_name(readString());
        readObject(*Entry.mutable_object(), 0);
        // The icon count is always sent, so an object without imbuements still has a 0 byte here.
        // The identifiers are two bytes each.
        for (quint8 Icons = m_pDeviceReader->readUInt8(); Icons > 0; --Icons) {
            Entry.add_imbuement_icon_ids(m_pDeviceReader->readUInt16());
        }
        ReadDetails(Entry);
    }
    // This must stay after the loop, as the entry is last on the wire. It has neither a slot byte
    // nor icons, so consumers can recognise it by its outfit.
    if (InspectionType == InspectPlayerType) {
        // The inspected player's own entry: an outfit instead of an object.
        auto& Player = *Message.add_objects();
        Player.set_name(readString());
        readOutfitData(*Player.mutable_outfit(), true, true, true);
        ReadDetails(Player);
    }
}

// Reads the trader's name and currency, then the offers. The objects are put together by hand, not
// through readObject, because an offer always sends identifier and amount as a fixed three bytes.
void TProtobufServerMessageTranslator::readNPCOffer(GameserverMessageNPCOffer& Message)
{
    Message.set_npc_name(readString());
    Message.set_currency_type_id(m_pDeviceReader->readUInt16());
    Message.set_currency_name(readString());
    // The count is two bytes wide here and in readPlayerGoods, while the two offers between
    // players use a single byte.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Offer = *Message.add_offers();
        auto& Object = *Offer.mutable_object();
        const quint16 Id = m_pDeviceReader->readUInt16();
        const quint8 Amount = m_pDeviceReader->readUInt8();
        Object.set_id(Id);
        // The amount byte has two meanings, chosen by the appearance type. A 5 becomes a count of
        // 5 for a cumulative type and liquid type 5 for a liquid one. For other types it is
        // dropped, but it must still be read so that the name starts at the right byte. The
        // cumulative set is asked first and wins if a type is in both.
        if (m_AppearanceTypeSets.contains(TAppearanceTypeSets::Cumulative, Id)) {
            Object.MutableExtension(CumulativeObject::payload)->set_count(Amount);
        } else if (m_AppearanceTypeSets.contains(TAppearanceTypeSets::Liquid, Id)) {
            Object.MutableExtension(LiquidObject::payload)->set_liquid_type(Amount);
        }
        Offer.set_name(readString());
        // The wire order is weight, buy price, sell price.
        Offer.set_weight(m_pDeviceReader->readUInt32());
        Offer.set_buy_price(m_pDeviceReader->readUInt32());
        Offer.set_sell_price(m_pDeviceReader->readUInt32());
    }
}

void TProtobufServerMessageTranslator::readPlayerGoods(GameserverMessagePlayerGoods& Message)
{
    // Each entry is four bytes, type and count. Entries of the same type are not merged but stay
    // separate.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Goods = *Message.add_goods();
        Goods.set_type_id(m_pDeviceReader->readUInt16());
        Goods.set_count(m_pDeviceReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readOwnOffer(GameserverMessageOwnOffer& Message)
{
    Message.set_character_name(readString());
    // The character's name comes first, then up to 255 objects. A count of 0 gives an offer with a
    // name and no objects.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readObject(*Message.add_objects(), 0);
    }
}

// Reads the same layout as readOwnOffer. The payload type alone tells whose side of the trade it
// is, so a change of format has to be made in both.
void TProtobufServerMessageTranslator::readCounterOffer(GameserverMessageCounterOffer& Message)
{
    Message.set_character_name(readString());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readObject(*Message.add_objects(), 0);
    }
}

} // namespace zarno::protocol
