/*
 * Checks how single objects, creature blocks and the object list of one map field are decoded,
 * calling the reader's methods directly without a surrounding message. Objects come first, since
 * their identifier decides which extra bytes follow; creature blocks are chosen by a marker, and a
 * field is a run of objects closed by a terminator. The tables compare the result and the number
 * of bytes consumed. Two spare EE bytes follow the input there, so reading too far shows up as a
 * wrong count and not as an end of data.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace zarno::protobuf::protocol;

namespace {

// Builds an expected object; without Fill it carries the bare identifier and no extension.
AppearanceInstance instance(quint32 Id, const std::function<void(AppearanceInstance&)>& Fill = {})
{
    AppearanceInstance Object;
    Object.set_id(Id);
    // Calling an empty std::function throws std::bad_function_call, so the default argument must
    // not be invoked.
    if (Fill) {
        Fill(Object);
    }
    return Object;
}

// Fill is called unconditionally here, so it must hold a function.
CreatureData creature(const std::function<void(CreatureData&)>& Fill)
{
    CreatureData Creature;
    Fill(Creature);
    return Creature;
}

} // namespace

// The wire doesn't say which extra data follows an identifier; the set containing the identifier
// does. If an object is in several sets, the first one that applies decides, and the others add no
// bytes.
TEST(MapDataReaders, ObjectsCarryTheExtraDataOfTheirFirstSet)
{
    struct TCase
    {
        const char* pName;
        const char* pWire;
        AppearanceInstance Expected;
        // Counts the two identifier bytes as well, so a bare object consumes 2.
        int Consumed;
    };
    const TCase Cases[] = {
        { "in no set: the bare identifier", "6400", instance(testids::Plain), 2 },
        { "cumulative: the amount", "D70B 05",
            instance(testids::Cumulative,
                [](AppearanceInstance& O) { O.MutableExtension(CumulativeObject::payload)->set_count(5); }),
            3 },
        { "liquid: the liquid type", "D610 07",
            instance(testids::Liquid,
                [](AppearanceInstance& O) { O.MutableExtension(LiquidObject::payload)->set_liquid_type(7); }),
            3 },
        { "container with flag byte 0: one byte, no extension", "C407 00", instance(testids::Container), 3 },
        { "container with flags 0x0B: three values", "C407 0B 01000000 02000000 08000000",
            instance(testids::Container,
                [](AppearanceInstance& O) {
                    // 0x0B is 1 + 2 + 8, and three 32-bit values follow the flag byte: 3 + 12 = 15
                    // bytes. The highlight flag 4 has no value of its own, as the next case shows.
                    auto& Container = *O.MutableExtension(ContainerObject::payload);
                    Container.set_flags(0x0B);
                    Container.set_loot_categories(1);
                    Container.set_content_count(2);
                    Container.set_obtain_categories(8);
                }),
            3 + 12 },
        { "container with the highlight flag alone: no value", "C407 04",
            instance(testids::Container,
                [](AppearanceInstance& O) { O.MutableExtension(ContainerObject::payload)->set_flags(4); }),
            3 },
        { "in the cumulative and the container set: the amount alone", "D80B 09",
            instance(testids::CumulativeContainer,
                [](AppearanceInstance& O) { O.MutableExtension(CumulativeObject::payload)->set_count(9); }),
            3 },
        { "show-off socket: an empty outfit loses its zero look", "9D13 0000 0000 0000 02 01",
            instance(testids::ShowOffSocket,
                [](AppearanceInstance& O) {
                    auto& Socket = *O.MutableExtension(ShowOffSocketObject::payload);
                    // Calling the mutable accessor creates an empty but present outfit. The zero
                    // look is dropped here, whereas a creature block keeps it as outfit_id 0.
                    Socket.mutable_outfit();
                    Socket.mutable_mount();
                    Socket.set_direction(CREATURE_DIRECTION_SOUTH);
                    Socket.set_show_socket(true);
                }),
            2 + 4 + 2 + 2 },
        { "show-off socket with outfit and mount", "9D13 8000 01020304 01 9000 00000000 07 00",
            instance(testids::ShowOffSocket,
                [](AppearanceInstance& O) {
                    // A look other than zero, here 8000 for 128, is followed by four colours and
                    // the addons: 7 bytes. A zero look is followed by a 16-bit object identifier
                    // instead.
                    auto& Socket = *O.MutableExtension(ShowOffSocketObject::payload);
                    Socket.mutable_outfit()->set_outfit_id(128);
                    auto& Colors = *Socket.mutable_outfit()->mutable_colors();
                    Colors.set_head(1);
                    Colors.set_torso(2);
                    Colors.set_legs(3);
                    Colors.set_detail(4);
                    Socket.mutable_outfit()->set_addons(1);
                    // A mount other than zero is followed by four more bytes. They have to be
                    // consumed, although nothing of them appears in the result: 2 + 4 = 6 bytes.
                    Socket.mutable_mount()->set_outfit_id(144);
                    Socket.set_show_socket(false);
                    // Direction 7 names no direction: kept as it came.
                    appendUnknownVarint(
                        *Socket.mutable_unknown_fields(), ShowOffSocketObject::kDirectionFieldNumber, 7);
                }),
            2 + 7 + 6 + 2 },
        { "upgradeable: the tier", "E40C 02",
            instance(testids::Upgradeable,
                [](AppearanceInstance& O) { O.MutableExtension(UpgradeableObject::payload)->set_upgrade_tier(2); }),
            3 },
        { "wearout: remaining and hidden", "480D 10270000 01",
            instance(testids::Wearout,
                [](AppearanceInstance& O) {
                    // 10270000 is 0x2710, or 10000, and the byte after it is the hidden flag.
                    O.MutableExtension(WearoutObject::payload)->set_remaining(10000);
                    O.MutableExtension(WearoutObject::payload)->set_hidden_by_default(true);
                }),
            7 },
        { "expiring: not stopped", "AC0D 3C000000 00",
            instance(testids::Expire,
                [](AppearanceInstance& O) {
                    auto& Expire = *O.MutableExtension(ExpireObject::payload);
                    Expire.set_remaining_seconds(60);
                    Expire.set_hidden_by_default(false);
                    // No byte on the wire says this. It follows from the set the identifier is in,
                    // so the next case yields true from the same five bytes.
                    Expire.set_stopped(false);
                }),
            7 },
        { "expire-stop: the same bytes, stopped", "AD0D 3C000000 00",
            instance(testids::ExpireStop,
                [](AppearanceInstance& O) {
                    auto& Expire = *O.MutableExtension(ExpireObject::payload);
                    Expire.set_remaining_seconds(60);
                    Expire.set_hidden_by_default(false);
                    Expire.set_stopped(true);
                }),
            7 },
        { "deco kit: the decoration", "100E 3930",
            instance(testids::DecoKit,
                [](AppearanceInstance& O) {
                    O.MutableExtension(DecoItemKitObject::payload)->set_decoration_id(0x3039);
                }),
            4 },
        { "a creature marker reads a creature block", "6300 78563412 02 01",
            instance(99,
                [](AppearanceInstance& O) {
                    // Identifier 99 doubles as the marker of the direction-only creature block, so
                    // the object holds a creature in place of item data.
                    auto& Creature = *O.MutableExtension(CreatureData::payload);
                    // This form has one identifier on the wire, and it fills both replaced_id and
                    // id.
                    Creature.set_replaced_id(0x12345678);
                    Creature.set_id(0x12345678);
                    Creature.set_direction(CREATURE_DIRECTION_SOUTH);
                    Creature.set_unpassable(true);
                }),
            8 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TReaderBench Bench;
        Bench.feed(wireBytes(Case.pWire) + QByteArray::fromHex("EEEE"));
        AppearanceInstance Object;
        // The 0 asks the reader to take the identifier from the wire.
        Bench.pProbe->readObject(Object, 0);
        // Comparing serialised bytes also checks presence and unknown fields: a field set to zero
        // differs from one left out.
        EXPECT_EQ(recordHex(Object.SerializeAsString()), recordHex(Case.Expected.SerializeAsString()));
        EXPECT_EQ(Bench.consumed(), Case.Consumed);
    }
}

// A caller may have read the identifier already to find out what comes next. Passing it on must
// make the reader start at the extra data, here the single amount byte 05.
TEST(MapDataReaders, AGivenIdentifierIsNotReadAgain)
{
    TReaderBench Bench;
    Bench.feed(QByteArray::fromHex("05 EE"));
    AppearanceInstance Object;
    Bench.pProbe->readObject(Object, testids::Cumulative);
    EXPECT_EQ(Object.id(), testids::Cumulative);
    EXPECT_EQ(Object.GetExtension(CumulativeObject::payload).count(), 5u);
    EXPECT_EQ(Bench.consumed(), 1);
}

// Marker 99 selects the direction-only block, 98 the short form and 97 the full form. The marker
// is passed in, so the wire bytes begin after it.
TEST(MapDataReaders, CreatureBlocksInTheirThreeForms)
{
    struct TCase
    {
        const char* pName;
        quint16 Marker;
        const char* pWire;
        CreatureData Expected;
        int Consumed;
    };
    const TCase Cases[] = {
        { "direction only: identifier, direction, bool", 99, "78563412 02 01", creature([](CreatureData& C) {
             C.set_replaced_id(0x12345678);
             C.set_id(0x12345678);
             C.set_direction(CREATURE_DIRECTION_SOUTH);
             C.set_unpassable(true);
         }),
            6 },
        { "short form of a player", 98,
            "0A000000 32 01 8000 01020304 02 0000 05 D7 2C01 02 03000201 04020700 01 02 00 0D 03 09 01 00",
            creature([](CreatureData& C) {
                // Like the direction-only form, the short form has a single identifier, which
                // fills both fields. It carries no name, so none is expected.
                C.set_replaced_id(10);
                C.set_id(10);
                C.set_health_percent(50);
                C.set_direction(CREATURE_DIRECTION_EAST);
                C.mutable_outfit()->set_outfit_id(128);
                auto& Colors = *C.mutable_outfit()->mutable_colors();
                Colors.set_head(1);
                Colors.set_torso(2);
                Colors.set_legs(3);
                Colors.set_detail(4);
                C.mutable_outfit()->set_addons(2);
                // A mount of 0 takes two bytes and leaves an empty mount, without the four bytes
                // that follow a real one.
                C.mutable_mount();
                C.set_light_intensity(5);
                C.set_light_color(0xD7);
                C.set_speed(300);
                // Set even when the icon count is zero, as in the two full forms below.
                C.set_icons_sent(true);
                // An icon takes four bytes: icon, kind and a 16-bit number. 03 00 0201 is icon 3
                // of kind 0 with the number 0x0102.
                auto& PlayerIcon = *C.add_other_icons();
                PlayerIcon.set_player_icon(PLAYERICON_BALL_RED);
                PlayerIcon.set_number(0x0102);
                // Kind 2 is neither a player nor a creature icon: only the number is kept.
                C.add_other_icons()->set_number(7);
                C.set_player_killer_flag(PLAYER_KILLER_FLAG_ATTACKER);
                C.set_party_flag(PARTY_FLAG_MEMBER);
                // The type byte comes a second time after the flags. For a player the vocation
                // byte follows it.
                C.set_creature_type(CREATURE_TYPE_PLAYER);
                // 13 holds the vocation in its last digit.
                C.set_vocation(VOCATION_SORCERER);
                C.set_npc_speech_flag(NPC_SPEECH_FLAG_QUEST);
                C.set_mark_color(9);
                C.set_inspection_state(1);
                C.set_unpassable(false);
            }),
            4 + 1 + 1 + 7 + 2 + 2 + 2 + 1 + 8 + 2 + 1 + 1 + 3 + 1 },
        { "full form of a summon, the same identifier twice", 97,
            "00000000 0B000000 03 0A000000 0500'Wolfy' 64 03 0000 D70B 0001 00000000 00 00 9600 00 00 00 04 03 "
            "0A000000 00 00 00 01",
            creature([](CreatureData& C) {
                // The first identifier is 0, meaning that no creature is replaced, so replaced_id
                // stays absent.
                C.set_id(11);
                C.set_creature_type(CREATURE_TYPE_PLAYERSUMMON);
                // A summon has its master after the type, and both type and master come again
                // behind the guild flag. Missing the second copy would shift the rest by four
                // bytes.
                C.set_master_id(10);
                C.set_name("Wolfy");
                C.set_health_percent(100);
                C.set_direction(CREATURE_DIRECTION_WEST);
                // Look 0 followed by a non-zero object identifier, D70B, dresses the creature as
                // an object. No colours or addons follow, so the outfit takes 4 bytes.
                C.mutable_outfit()->set_object_appearance_id(testids::Cumulative);
                C.mutable_mount()->set_outfit_id(256);
                C.set_light_intensity(0);
                C.set_light_color(0);
                C.set_speed(150);
                C.set_icons_sent(true);
                C.set_player_killer_flag(PLAYER_KILLER_FLAG_NONE);
                C.set_party_flag(PARTY_FLAG_NONE);
                // The full form has a guild flag between the party flag and the second type byte.
                C.set_guild_flag(GUILD_FLAG_MEMBER);
                C.set_npc_speech_flag(NPC_SPEECH_FLAG_NONE);
                C.set_mark_color(0);
                C.set_inspection_state(0);
                C.set_unpassable(true);
            }),
            4 + 4 + 1 + 4 + 7 + 1 + 1 + 4 + 6 + 2 + 2 + 1 + 1 + 1 + 1 + 1 + 4 + 3 + 1 },
        { "full form replacing another creature, a monster with undeclared flags", 97,
            "05000000 0C000000 01 0300'Rat' 1E 00 0000 0000 0000 00 00 6E00 00 09 0D 0C 01 00 00 00 00",
            creature([](CreatureData& C) {
                // A non-zero first identifier names the creature that gives way to 12. A monster
                // has neither master nor vocation bytes.
                C.set_replaced_id(5);
                C.set_id(12);
                C.set_creature_type(CREATURE_TYPE_MONSTER);
                C.set_name("Rat");
                C.set_health_percent(30);
                C.set_direction(CREATURE_DIRECTION_NORTH);
                // Look and object identifier are both zero, and the look is stored as an explicit
                // 0.
                C.mutable_outfit()->set_outfit_id(0);
                C.mutable_mount();
                C.set_light_intensity(0);
                C.set_light_color(0);
                C.set_speed(110);
                C.set_icons_sent(true);
                C.set_npc_speech_flag(NPC_SPEECH_FLAG_NONE);
                C.set_mark_color(0);
                C.set_inspection_state(0);
                C.set_unpassable(false);
                // Skull 9, party 13 and guild 12 are named by no value: kept as they came.
                appendUnknownVarint(*C.mutable_unknown_fields(), CreatureData::kPlayerKillerFlagFieldNumber, 9);
                appendUnknownVarint(*C.mutable_unknown_fields(), CreatureData::kPartyFlagFieldNumber, 13);
                appendUnknownVarint(*C.mutable_unknown_fields(), CreatureData::kGuildFlagFieldNumber, 12);
            }),
            4 + 4 + 1 + 5 + 1 + 1 + 4 + 2 + 2 + 2 + 1 + 3 + 1 + 3 + 1 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TReaderBench Bench;
        Bench.feed(wireBytes(Case.pWire) + QByteArray::fromHex("EEEE"));
        CreatureData Creature;
        Bench.pProbe->readCreature(Creature, Case.Marker);
        EXPECT_EQ(recordHex(Creature.SerializeAsString()), recordHex(Case.Expected.SerializeAsString()));
        EXPECT_EQ(Bench.consumed(), Case.Consumed);
    }
}

// A field has no object count. It ends at a 16-bit value with the high byte FF, whose low byte
// tells how many following fields are empty: 7FFF, read as 0xFF7F, skips 127.
TEST(MapDataReaders, FieldObjectsEndAtTheirTerminatorWithItsSkipCount)
{
    struct TCase
    {
        const char* pName;
        const char* pWire;
        std::vector<quint32> Ids;
        quint32 Skip;
        int Consumed;
    };
    const TCase Cases[] = {
        { "two plain objects", "6400 6500 00FF", { 100, 101 }, 0, 6 },
        { "empty field", "00FF", {}, 0, 2 },
        { "skip count in the terminator's low byte", "D70B 03 7FFF", { testids::Cumulative }, 127, 5 },
        { "one zero identifier adds nothing", "0000 6400 01FF", { 100 }, 1, 6 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TReaderBench Bench;
        Bench.feed(wireBytes(Case.pWire) + QByteArray::fromHex("EEEE"));
        MapField Field;
        Bench.pProbe->readFieldObjects(Field);
        std::vector<quint32> Ids;
        // Compares identifiers alone; the amount byte after D70B is covered by the consumed count,
        // 2 + 1 + 2 = 5.
        for (const auto& Object : Field.instances()) {
            Ids.push_back(Object.id());
        }
        EXPECT_EQ(Ids, Case.Ids);
        // A skip count of zero leaves the field absent instead of storing 0.
        EXPECT_EQ(Field.has_skip_fields(), Case.Skip != 0);
        EXPECT_EQ(Field.skip_fields(), Case.Skip);
        EXPECT_EQ(Bench.consumed(), Case.Consumed);
    }
}

// One zero identifier is tolerated and adds no object. The limit holds for the whole field: here a
// real object stands between the two zeros, and the second one still throws.
TEST(MapDataReaders, ASecondZeroIdentifierInOneFieldFails)
{
    TReaderBench Bench;
    Bench.feed(QByteArray::fromHex("0000 6400 0000 00FF"));
    MapField Field;
    try {
        Bench.pProbe->readFieldObjects(Field);
        // FAIL returns from the test with a recorded failure; under GoogleTest's default settings
        // it throws nothing the catch below could take.
        FAIL() << "two zero identifiers must not be read";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "field has more than one zero id appearance");
    }
}
