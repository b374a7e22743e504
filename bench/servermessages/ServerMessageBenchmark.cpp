// A full map at (100, 200, 7) from its bytes to its record, beside building the same record directly. The full map
// holds ground and one to three objects on every field, some of them containers and stackables, and 10 creatures.
// Goal: at most 2 ms per map on one core, and within twice the direct build.

#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "shared/io/TIODeviceReader.h"

#include <benchmark/benchmark.h>

#include <QDataStream>

#include <memory>

using namespace zarno::protobuf::protocol;
using zarno::protocol::TAppearanceTypeSets;

namespace {

constexpr quint16 Ground = 0x0400;
constexpr quint16 Plain = 0x0500;
// Ids whose objects carry extra bytes in fullMapBytes: Stackable a count, Container a flag byte
// and a content count. Ground and Plain are written as bare ids.
constexpr quint16 Stackable = 3031;
constexpr quint16 Container = 1988;
// 18 x 14 x 8 gives 2,016 fields, the loop count of both benchmarks.
constexpr int Width = 18;
constexpr int Height = 14;
constexpr int Floors = 8;
constexpr int CreatureCount = 10;

// The translator under test gets its object types from these sets, so they have to agree with the
// extra bytes fullMapBytes writes after Stackable and Container. An id added to one place belongs
// in the other too.
TAppearanceTypeSets appearanceTypeSets()
{
    std::array<TAppearanceTypeSets::TTypeIdSet, TAppearanceTypeSets::SetCount> Sets;
    Sets[TAppearanceTypeSets::Cumulative] = { Stackable };
    Sets[TAppearanceTypeSets::Container] = { Container };
    return TAppearanceTypeSets(Sets);
}

// Low byte first, to match the little-endian reader in readMap: 3031 (0x0BD7) becomes D7 0B.
void put16(QByteArray& Bytes, quint16 Value)
{
    Bytes.append(static_cast<char>(Value & 0xFF));
    Bytes.append(static_cast<char>(Value >> 8));
}

// The low half goes first, so the whole value is little-endian as well: 0x10000000 becomes 00 00
// 00 10.
void put32(QByteArray& Bytes, quint32 Value)
{
    put16(Bytes, Value & 0xFFFF);
    put16(Bytes, Value >> 16);
}

// What each field holds besides its ground: field i gets a plain object, a stackable every third field and a
// container with a content count every fifth; the first fields hold one creature each.
QByteArray fullMapBytes()
{
    QByteArray Bytes;
    // This 100 is the message type byte; the x coordinate is the next 100, written in two bytes.
    Bytes.append(static_cast<char>(100));
    put16(Bytes, 100);
    put16(Bytes, 200);
    Bytes.append(static_cast<char>(7));
    for (int Index = 0; Index < Width * Height * Floors; ++Index) {
        put16(Bytes, Ground);
        put16(Bytes, Plain);
        if (Index % 3 == 0) {
            put16(Bytes, Stackable);
            // Counts run from 1 to 100, so none is zero and each fits its byte: field 99 gets 100,
            // field 102 gets 3.
            Bytes.append(static_cast<char>(Index % 100 + 1));
        }
        if (Index % 5 == 0) {
            // Flag byte 2 comes with a four-byte content count, here the field index.
            put16(Bytes, Container);
            Bytes.append(static_cast<char>(2));
            put32(Bytes, static_cast<quint32>(Index));
        }
        if (Index < CreatureCount) {
            put16(Bytes, 97);
            put32(Bytes, 0);
            // Adding the index gives each of the creatures its own id.
            put32(Bytes, 0x10000000 + Index);
            Bytes.append(static_cast<char>(1));
            // The name's length, 4 in two little-endian bytes, stands before its letters; another
            // name needs both changed.
            Bytes.append(QByteArray::fromHex("0400") + "Wolf");
            // QByteArray::fromHex skips the spaces. These bytes and the setters in
            // buildMapDirectly describe the same creature, so a change to one belongs in the
            // other.
            Bytes.append(QByteArray::fromHex("64 02 8000 01020304 00 0000 00 00 6E00 00 00 00 00 01 00 00 00 01"));
        }
        // Each field is closed by its own marker, as none is empty.
        put16(Bytes, 0xFF00);
    }
    return Bytes;
}

void readMap(benchmark::State& State)
{
    const QByteArray Bytes = fullMapBytes();
    auto pStream = std::make_shared<zarno::network::TUnencryptedRawMessageStream>();
    pStream->open(QIODevice::ReadWrite);
    auto pDeviceReader = std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pStream);
    // Built once before the loop, so its construction is not timed and the same translator serves
    // every pass.
    zarno::protocol::TProtobufServerMessageTranslator Translator(
        appearanceTypeSets(), std::make_shared<zarno::protocol::TProtocolReader>(pDeviceReader));
    for (auto _ : State) {
        // Clearing first leaves exactly one message in the stream, whatever the pass before left
        // unread. Both this and the copy in appendData are part of the measured time.
        pStream->discardAllData();
        pStream->appendData(Bytes);
        const auto pEnvelope = Translator.translate();
        benchmark::DoNotOptimize(pEnvelope.get());
    }
    // One item is one map, so the item rates of the two benchmarks compare directly.
    State.SetItemsProcessed(State.iterations());
    State.SetBytesProcessed(State.iterations() * Bytes.size());
}
BENCHMARK(readMap)->Unit(benchmark::kMicrosecond);

// The same record built field by field without any reading: the floor the reader is measured against.
void buildMapDirectly(benchmark::State& State)
{
    for (auto _ : State) {
        // A fresh record per pass: its allocations and its release at the end of the loop body are
        // both timed.
        auto pEnvelope = std::make_shared<GameserverMessage>();
        pEnvelope->set_type(GAMESERVER_MESSAGE_TYPE_FULLMAP);
        auto& Message = *pEnvelope->MutableExtension(GameserverMessageFullMap::payload);
        Message.mutable_position()->set_x(100);
        Message.mutable_position()->set_y(200);
        Message.mutable_position()->set_z(7);
        auto& Fields = *Message.mutable_area()->mutable_field_data()->mutable_fields();
        for (int Index = 0; Index < Width * Height * Floors; ++Index) {
            auto& Field = *Fields.add_fields();
            // Floors run downwards from 7: fields 0 to 251 lie on floor 7, field 252 starts floor
            // 6 and field 2015 is on floor 0.
            const int Floor = Floors - 1 - Index / (Width * Height);
            auto& Position = *Field.MutableExtension(MapFieldExtraData::payload)->mutable_coordinate();
            // Within a floor y runs fastest, 14 fields to a column, and each lower z shifts x and
            // y by one. Field 0 is (92, 194, 7), field 14 is (93, 194, 7), field 252 is (93, 195,
            // 6) and field 2015 is (116, 214, 0). The smallest x is 92, so the cast to unsigned
            // does not wrap.
            Position.set_x(static_cast<quint32>(99 + (Index / Height) % Width - Floor));
            Position.set_y(static_cast<quint32>(201 + Index % Height - Floor));
            Position.set_z(static_cast<quint32>(Floor));
            Field.add_instances()->set_id(Ground);
            Field.add_instances()->set_id(Plain);
            // Same conditions and order as in fullMapBytes, to keep the two records alike. Field
            // 15, for example, holds ground, plain, a stackable of 16 and a container with content
            // count 15.
            if (Index % 3 == 0) {
                auto& Object = *Field.add_instances();
                Object.set_id(Stackable);
                Object.MutableExtension(CumulativeObject::payload)->set_count(static_cast<quint32>(Index % 100 + 1));
            }
            if (Index % 5 == 0) {
                auto& Object = *Field.add_instances();
                Object.set_id(Container);
                auto& Extension = *Object.MutableExtension(ContainerObject::payload);
                Extension.set_flags(2);
                Extension.set_content_count(static_cast<quint32>(Index));
            }
            if (Index < CreatureCount) {
                auto& Object = *Field.add_instances();
                Object.set_id(97);
                auto& Creature = *Object.MutableExtension(CreatureData::payload);
                Creature.set_id(0x10000000 + Index);
                Creature.set_creature_type(CREATURE_TYPE_MONSTER);
                Creature.set_name("Wolf");
                Creature.set_health_percent(100);
                Creature.set_direction(CREATURE_DIRECTION_SOUTH);
                Creature.mutable_outfit()->set_outfit_id(128);
                auto& Colors = *Creature.mutable_outfit()->mutable_colors();
                Colors.set_head(1);
                Colors.set_torso(2);
                Colors.set_legs(3);
                Colors.set_detail(4);
                // Called for its effect alone: it makes the mount present in the record with none
                // of its fields set.
                Creature.mutable_mount();
                Creature.set_light_intensity(0);
                Creature.set_light_color(0);
                Creature.set_speed(110);
                Creature.set_icons_sent(true);
                Creature.set_player_killer_flag(PLAYER_KILLER_FLAG_NONE);
                Creature.set_party_flag(PARTY_FLAG_NONE);
                Creature.set_guild_flag(GUILD_FLAG_NONE);
                Creature.set_npc_speech_flag(NPC_SPEECH_FLAG_NONE);
                Creature.set_mark_color(0);
                Creature.set_inspection_state(0);
                Creature.set_unpassable(true);
            }
        }
        benchmark::DoNotOptimize(pEnvelope.get());
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(buildMapDirectly)->Unit(benchmark::kMicrosecond);

} // namespace
