// Creature messages: a creature in full, or one changed property beside the creature's identifier.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

// Translates creature messages from the device reader into protobuf payloads, with the message
// type choosing the reader. Most messages name the creature by its identifier and then give one
// changed property, leaving the other fields of the creature unset so that a consumer can tell
// what was sent. Full creature blocks go through readCreature, which needs a marker that either
// comes from the stream or is supplied by the caller. An unmatched type returns false without
// adding a payload or reading a byte. The readers share one stream position, so each must read its
// fields in wire order and in full.
bool TProtobufServerMessageTranslator::readCreaturePayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_CREATUREDATA:
        readCreatureData(addPayload<GameserverMessageCreatureData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE:
        readCreatureUpdate(addPayload<GameserverMessageCreatureUpdate>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATUREHEALTH:
        readCreatureHealth(addPayload<GameserverMessageCreatureHealth>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATURELIGHT:
        readCreatureLight(addPayload<GameserverMessageCreatureLight>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATUREOUTFIT:
        readCreatureOutfit(addPayload<GameserverMessageCreatureOutfit>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATURESPEED:
        readCreatureSpeed(addPayload<GameserverMessageCreatureSpeed>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATURESKULL:
        readCreatureSkull(addPayload<GameserverMessageCreatureSkull>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATUREPARTY:
        readCreatureParty(addPayload<GameserverMessageCreatureParty>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATUREUNPASS:
        readCreatureUnpass(addPayload<GameserverMessageCreatureUnpass>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_INSPECTIONSTATE:
        readInspectionState(addPayload<GameserverMessageInspectionState>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATUREMARKS:
        readCreatureMarks(addPayload<GameserverMessageCreatureMarks>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATURETYPE:
        readCreatureType(addPayload<GameserverMessageCreatureType>(Envelope));
        return true;
    default:
        return false;
    }
}

// Stores the one identifier of a property message in both fields: 700 on the wire gives id 700 and
// replaced_id 700, so the creature replaces none but itself. Callers run it first, as the
// identifier leads their messages.
void TProtobufServerMessageTranslator::readCreatureIdentifier(CreatureData& Creature)
{
    const quint32 Id = m_pDeviceReader->readUInt32();
    Creature.set_replaced_id(Id);
    Creature.set_id(Id);
}

void TProtobufServerMessageTranslator::readCreatureData(GameserverMessageCreatureData& Message)
{
    // The message type itself says that a full creature follows; no marker precedes the block.
    readCreature(*Message.mutable_creature_data(), FullCreatureMarker);
}

// Reads the identifier and a kind byte, and the kind decides what follows. The identifier is
// consumed for every kind, including those that bring no further data.
void TProtobufServerMessageTranslator::readCreatureUpdate(GameserverMessageCreatureUpdate& Message)
{
    auto& Creature = *Message.mutable_creature_data();
    readCreatureIdentifier(Creature);
    const quint8 Kind = m_pDeviceReader->readUInt8();
    switch (Kind) {
    case 0: {
        // A whole creature block follows, which brings its own identifiers.
        Creature.clear_replaced_id();
        // Here the marker is on the wire and has to be read first, since readCreature takes it as
        // an argument. In readCreatureData the caller supplies the constant instead.
        const quint16 Marker = m_pDeviceReader->readUInt16();
        // For a value that is no creature marker, nothing after these two bytes is read, and the
        // creature keeps the id set above but no replaced_id.
        if (isCreatureMarker(Marker)) {
            readCreature(Creature, Marker);
        }
        break;
    }
    case 11:
        Creature.set_creature_value(m_pDeviceReader->readUInt8());
        break;
    case 12:
        Creature.set_creature_flag(m_pDeviceReader->readBool());
        break;
    case 13:
        // The remainder folds the byte into 0 to 9 before it is checked: 14 becomes 4, the same
        // vocation as a plain 4. The check and the value kept for an undeclared vocation both see
        // the folded number, not the byte sent.
        setOrKeepEnum(Creature, &CreatureData::set_vocation, EVocation_IsValid, m_pDeviceReader->readUInt8() % 10,
            CreatureData::kVocationFieldNumber);
        break;
    case 14:
        // Set before the count is known, so that an empty list still counts as sent. With a count
        // of 0 the icons are empty and this flag is what separates "no icons now" from "icons not
        // mentioned".
        Creature.set_icons_sent(true);
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            readCreatureIcon(*Creature.add_other_icons());
        }
        break;
    default:
        // 1 to 10 and above 14 carry nothing more.
        break;
    }
}

void TProtobufServerMessageTranslator::readCreatureHealth(GameserverMessageCreatureHealth& Message)
{
    auto& Creature = *Message.mutable_creature_data();
    readCreatureIdentifier(Creature);
    // Stored as the byte arrives, without limiting it to 100.
    Creature.set_health_percent(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureLight(GameserverMessageCreatureLight& Message)
{
    auto& Creature = *Message.mutable_creature_data();
    readCreatureIdentifier(Creature);
    // Intensity comes before colour. Both are single bytes, so swapping the two reads would keep
    // the stream in step and go unnoticed except in the values.
    Creature.set_light_intensity(m_pDeviceReader->readUInt8());
    Creature.set_light_color(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureOutfit(GameserverMessageCreatureOutfit& Message)
{
    auto& Creature = *Message.mutable_creature_data();
    readCreatureIdentifier(Creature);
    // Outfit and mount are two consecutive blocks read by the same helper with different switches.
    // The switches select what the helper reads, so they have to match the wire; a wrong one on
    // the outfit would also shift the mount.
    readOutfitData(*Creature.mutable_outfit(), true, true, true);
    readOutfitData(*Creature.mutable_mount(), true, false, false);
}

void TProtobufServerMessageTranslator::readCreatureSpeed(GameserverMessageCreatureSpeed& Message)
{
    auto& Creature = *Message.mutable_creature_data();
    readCreatureIdentifier(Creature);
    // The base speed is sent first and goes into the message itself, while the current speed goes
    // into the creature. Both are two bytes, so the order of these reads is all that keeps them
    // apart.
    Message.set_base_speed(m_pDeviceReader->readUInt16());
    Creature.set_speed(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readCreatureSkull(GameserverMessageCreatureSkull& Message)
{
    auto& Creature = *Message.mutable_creature_data();
    readCreatureIdentifier(Creature);
    // An undeclared flag is kept under its field number, so it does not pass for the default flag.
    // readCreatureParty treats its flag the same way.
    setOrKeepEnum(Creature, &CreatureData::set_player_killer_flag, EPlayerKillerFlag_IsValid,
        m_pDeviceReader->readUInt8(), CreatureData::kPlayerKillerFlagFieldNumber);
}

void TProtobufServerMessageTranslator::readCreatureParty(GameserverMessageCreatureParty& Message)
{
    auto& Creature = *Message.mutable_creature_data();
    readCreatureIdentifier(Creature);
    setOrKeepEnum(Creature, &CreatureData::set_party_flag, EPartyFlag_IsValid, m_pDeviceReader->readUInt8(),
        CreatureData::kPartyFlagFieldNumber);
}

void TProtobufServerMessageTranslator::readCreatureUnpass(GameserverMessageCreatureUnpass& Message)
{
    auto& Creature = *Message.mutable_creature_data();
    readCreatureIdentifier(Creature);
    // The flag says that the creature blocks the way: true means it cannot be walked through.
    Creature.set_unpassable(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readInspectionState(GameserverMessageInspectionState& Message)
{
    // The creature sits in a field called creature here, not creature_data as in the property
    // messages above, though it is filled in the same way.
    auto& Creature = *Message.mutable_creature();
    readCreatureIdentifier(Creature);
    Creature.set_inspection_state(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureMarks(GameserverMessageCreatureMarks& Message)
{
    // The identifier goes straight into the message, with no CreatureData around it, so
    // readCreatureIdentifier is not used here or in readCreatureType.
    Message.set_creature_id(m_pDeviceReader->readUInt32());
    Message.set_mark_kind(m_pDeviceReader->readUInt8());
    Message.set_mark_color(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureType(GameserverMessageCreatureType& Message)
{
    Message.set_creature_id(m_pDeviceReader->readUInt32());
    // Held as a raw byte because it also decides whether a summoner follows, which must not depend
    // on how the enumeration field was stored.
    const quint8 Type = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageCreatureType::set_creature_type, ECreatureType_IsValid, Type,
        GameserverMessageCreatureType::kCreatureTypeFieldNumber);
    // Four more bytes are present for a player's summon alone. For other types the message ends
    // after 4 + 1 = 5 bytes and summoner_id stays unset; reading it regardless would take bytes
    // from whatever comes next.
    if (Type == PlayerSummonCreatureType) {
        Message.set_summoner_id(m_pDeviceReader->readUInt32());
    }
}

} // namespace zarno::protocol
