/*
 * Checks the translator's readers for value groups one at a time, without a message around them.
 * Each case feeds bytes to a fresh bench, lets one reader fill a record and compares its
 * serialized form with the expected one. It also compares the number of bytes taken, so a reader
 * that stops early or runs on is caught even when the record looks right. The helpers hide the
 * record types behind functions returning strings, which lets readers for different records share
 * one table. Two further tests cover the result of the colour reader and input that ends too soon.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace zarno::protobuf::protocol;

namespace {

// One value group read by one reader: the bytes, the record expected and how many bytes the reader takes.
struct TValueCase
{
    const char* pName;
    // Passed through wireBytes, so text between single quotes may stand among the hex.
    const char* pHex;
    // Returns the serialized record rather than the record itself, so that one table can hold
    // readers of unrelated types.
    std::function<std::string(TReaderProbe&)> Read;
    std::string Expected;
    // Often written as a sum of field widths in wire order, which shows the layout. Bytes beyond
    // it, such as a closing FF, must stay in the stream.
    int Consumed;
};

// Presence counts in the result: a field set to 0 or to an empty text is written out, while an
// untouched one is not. Fill should therefore set just the fields the reader sets.
template <typename TRecord> std::string serialized(const std::function<void(TRecord&)>& Fill)
{
    TRecord Record;
    Fill(Record);
    return Record.SerializeAsString();
}

// TRecord has to be named at the call, as it cannot be deduced from a lambda. The returned
// function captures Read by value, because it is called long after the parameter is gone.
template <typename TRecord>
std::function<std::string(TReaderProbe&)> reading(const std::function<void(TReaderProbe&, TRecord&)>& Read)
{
    return [Read](TReaderProbe& Probe) {
        TRecord Record;
        Read(Probe, Record);
        return Record.SerializeAsString();
    };
}

// The three flags choose which parts the reader expects after the look type, so the same bytes can
// give different records and lengths.
std::function<std::string(TReaderProbe&)> outfit(bool Colors, bool Addons, bool ObjectLook)
{
    return reading<Outfit>(
        [=](TReaderProbe& Probe, Outfit& Record) { Probe.readOutfitData(Record, Colors, Addons, ObjectLook); });
}

// Sets all four fields even when some are zero, since the reader keeps the colours as a whole or
// not at all.
void colors(OutfitColor& Colors, quint32 Head, quint32 Torso, quint32 Legs, quint32 Detail)
{
    Colors.set_head(Head);
    Colors.set_torso(Torso);
    Colors.set_legs(Legs);
    Colors.set_detail(Detail);
}

} // namespace

TEST(SharedValueReaders, EachGroupReadsItsLayoutAndNothingMore)
{
    const auto StoreOpen = reading<StoreOpenParameters>(
        [](TReaderProbe& Probe, StoreOpenParameters& Record) { Probe.readStoreOpenParameters(Record); });
    const auto StoreView = reading<StoreVisualisation>(
        [](TReaderProbe& Probe, StoreVisualisation& Record) { Probe.readStoreVisualisation(Record); });
    const auto BossSlot
        = reading<BossSlotData>([](TReaderProbe& Probe, BossSlotData& Record) { Probe.readBossSlot(Record); });
    // The first rows turn on look type 0. With ObjectLook, a 16-bit object id follows: 2A01 is
    // 0x012A or 298, and 0000 gives a present outfit id of 0. Without ObjectLook, nothing is read
    // after the two bytes of the look and the record stays empty. Look 128 with zero colours and
    // addons still takes 2 + 4 + 1 bytes, though only the id is kept.
    const TValueCase Cases[] = {
        { "outfit, object look instead of a look type", "0000 2A01", outfit(true, true, true),
            serialized<Outfit>([](Outfit& O) { O.set_object_appearance_id(298); }), 4 },
        { "outfit, neither look nor object: a present zero look", "0000 0000", outfit(true, true, true),
            serialized<Outfit>([](Outfit& O) { O.set_outfit_id(0); }), 4 },
        { "second outfit, look 0 reads nothing more", "0000 FFFF", outfit(true, false, false), std::string(), 2 },
        { "outfit, zero colours and zero addons are left out", "8000 00000000 00 FF", outfit(true, true, false),
            serialized<Outfit>([](Outfit& O) { O.set_outfit_id(128); }), 7 },
        { "outfit with colours and addons", "8A00 01020304 03", outfit(true, true, true),
            serialized<Outfit>([](Outfit& O) {
                // 8A00 is 0x008A or 138. A look other than 0 has no object id after it, even with
                // ObjectLook on, so four colour bytes and one addon byte complete the seven.
                O.set_outfit_id(138);
                colors(*O.mutable_colors(), 1, 2, 3, 4);
                O.set_addons(3);
            }),
            7 },
        { "outfit, one non-zero colour keeps all four", "8A00 00000005", outfit(true, false, false),
            serialized<Outfit>([](Outfit& O) {
                O.set_outfit_id(138);
                // The three zeros must be present here. They are dropped only when all four
                // colours are zero, as in the row with look 128.
                colors(*O.mutable_colors(), 0, 0, 0, 5);
            }),
            6 },
        { "store main page", "00 02 01 FF", StoreOpen, serialized<StoreOpenParameters>([](StoreOpenParameters& P) {
             // The main page has no target, so kind 00 is followed at once by sort order 02 and
             // source 01.
             P.set_type(STORE_MAIN_PAGE);
             P.set_sort_order(STORE_SORT_ORDER_NAME);
             P.set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE);
         }),
            3 },
        { "store category by name", "02 0600'Mounts' 0000 01 03", StoreOpen,
            serialized<StoreOpenParameters>([](StoreOpenParameters& P) {
                P.set_type(STORE_CATEGORY_NAME_DEEPLINK);
                P.mutable_category_and_filter()->set_category_name("Mounts");
                // The filter's length 0000 still sets the field, to an empty text. Leaving this
                // line out would make the expected record shorter than the one read.
                P.mutable_category_and_filter()->set_filter_name("");
                P.set_sort_order(STORE_SORT_ORDER_POPULARITY);
                P.set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE_BUTTON);
            }),
            1 + 8 + 2 + 2 },
        { "store offer id", "04 78563412 00 00", StoreOpen, serialized<StoreOpenParameters>([](StoreOpenParameters& P) {
             P.set_type(STORE_OFFERID_DEEPLINK);
             // The bytes 78563412 are read lowest first. The id takes four of the seven bytes;
             // kind, sort order and source take one each.
             P.set_offer_id(0x12345678);
             P.set_sort_order(STORE_SORT_ORDER_NO_CHANGE);
             P.set_deeplink_source(STORE_DEEPLINK_SOURCE_GENERICCLIENTDIALOG);
         }),
            7 },
        { "store offer deeplink and sort order out of their enumerations are kept for the conversion", "03 63 09 02",
            StoreOpen, serialized<StoreOpenParameters>([](StoreOpenParameters& P) {
                P.set_type(STORE_OFFER_DEEPLINK);
                P.set_deeplink_source(STORE_DEEPLINK_SOURCE_FEATUREDOFFER);
                // 63 is 99 and goes in before the sort order 09, following the wire. The source
                // byte 02 after them is a declared value and lands in its normal field, so an
                // unknown number does not stop this reader.
                appendUnknownVarint(*P.mutable_unknown_fields(), StoreOpenParameters::kOfferDeeplinkFieldNumber, 99);
                appendUnknownVarint(*P.mutable_unknown_fields(), StoreOpenParameters::kSortOrderFieldNumber, 9);
            }),
            4 },
        { "store kind above 5 has no target and is kept for the conversion", "07 01 01", StoreOpen,
            serialized<StoreOpenParameters>([](StoreOpenParameters& P) {
                // For kind 07 nothing is read between the kind and the sort order, so the first 01
                // is already the sort order and the second the source.
                P.set_sort_order(STORE_SORT_ORDER_POPULARITY);
                P.set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE);
                appendUnknownVarint(*P.mutable_unknown_fields(), StoreOpenParameters::kTypeFieldNumber, 7);
            }),
            3 },
        { "store picture of an outfit, its detail colour last", "02 8A00 010203 04", StoreView,
            serialized<StoreVisualisation>([](StoreVisualisation& V) {
                V.set_type(STORE_VISUALISATION_OUTFIT_APPEARANCE);
                // 8A00 is look 138. Four colour bytes follow in the order head, torso, legs,
                // detail, with no addon byte.
                V.mutable_outfit()->set_outfit_id(138);
                colors(*V.mutable_outfit()->mutable_colors(), 1, 2, 3, 4);
            }),
            7 },
        { "store picture of both genders", "04 02 8000 8800 0A0B0C 0D", StoreView,
            serialized<StoreVisualisation>([](StoreVisualisation& V) {
                V.set_type(STORE_VISUALISATION_BOTH_GENDER_OUTFIT);
                auto& Both = *V.mutable_both_gender_outfits();
                // The byte 02 after the kind says which gender to show. Both looks are there
                // regardless, 8000 for 128 and 8800 for 136, and share one set of colours: 1 + 1 +
                // 2 + 2 + 4 bytes.
                Both.set_gender_to_show(CREATURE_SEX_FEMALE);
                Both.set_male_outfit_id(128);
                Both.set_female_outfit_id(136);
                colors(*Both.mutable_colors(), 10, 11, 12, 13);
            }),
            10 },
        { "store picture by image name", "00 0300'a.b'", StoreView,
            serialized<StoreVisualisation>([](StoreVisualisation& V) {
                V.set_type(STORE_VISUALISATION_GRAPHIC);
                V.set_image_identifier("a.b");
            }),
            6 },
        { "store picture of an object", "03 D70B", StoreView, serialized<StoreVisualisation>([](StoreVisualisation& V) {
             V.set_type(STORE_VISUALISATION_OBJECT_APPEARANCE);
             // D70B is 0x0BD7 or 3031. Although that type is in the cumulative test set, only its
             // id is read here and no count byte.
             V.set_object_appearance_id(3031);
         }),
            3 },
        { "store picture kind above 4 is kept for the conversion", "05 FF", StoreView,
            serialized<StoreVisualisation>([](StoreVisualisation& V) {
                // Nothing tells how long the data of an undeclared kind is, so only the kind byte
                // is taken and the FF stays.
                appendUnknownVarint(*V.mutable_unknown_fields(), StoreVisualisation::kTypeFieldNumber, 5);
            }),
            1 },
        { "boss slot unlocked and empty", "01 00000000 FF", BossSlot, serialized<BossSlotData>([](BossSlotData& S) {
             S.set_unlocked(true);
             // Race 0 marks an unlocked slot without a boss. The reader stops after the flag and
             // the four race bytes, yet the boss record is present with its zero id, and rarity
             // stays unset.
             S.mutable_boss()->set_race_id(0);
         }),
            5 },
        { "boss slot locked", "00 E8030000", BossSlot, serialized<BossSlotData>([](BossSlotData& S) {
             S.set_unlocked(false);
             // With the flag false, the four bytes are the points needed: E8030000 is 1000. The
             // same place holds the race id in an unlocked slot.
             S.set_unlock_boss_points(1000);
         }),
            5 },
        { "boss slot with its boss", "01 0A000000 02 2C010000 1900 05 03 40420F00 01", BossSlot,
            serialized<BossSlotData>([](BossSlotData& S) {
                S.set_unlocked(true);
                // A race other than 0 brings in the rest: rarity 02, 300 kills from 2C010000, loot
                // bonus 25 from 1900, kill bonus 05, grade 03, price 1000000 from 40420F00 and the
                // boosted flag. Flag and race included, that makes 19 bytes.
                S.mutable_boss()->set_race_id(10);
                S.mutable_boss()->set_rarity(BOSS_RARITY_NEMESIS);
                S.set_kills(300);
                S.set_loot_bonus(25);
                S.set_kill_bonus(5);
                S.set_unlock_grade(BOSS_UNLOCK_GRADE_MASTERY);
                S.set_reset_price(1000000);
                S.set_is_boosted(true);
            }),
            1 + 4 + 1 + 4 + 2 + 1 + 1 + 4 + 1 },
        { "skill with progress in hundredths", "6400 5F00 6900 F609",
            reading<SkillInfo>([](TReaderProbe& Probe, SkillInfo& Record) { Probe.readSkill(Record); }),
            serialized<SkillInfo>([](SkillInfo& S) {
                S.set_value(100);
                S.set_base_value(95);
                S.set_loyalty_value(105);
                // F609 is 0x09F6 or 2550, and divided by 100 it gives 25.5.
                S.set_progress(25.5F);
            }),
            8 },
        { "skill without progress repeats its base", "0A00 0800",
            reading<SkillInfo>([](TReaderProbe& Probe, SkillInfo& Record) { Probe.readSkillWithoutProgress(Record); }),
            serialized<SkillInfo>([](SkillInfo& S) {
                S.set_value(10);
                S.set_base_value(8);
                // Only value and base are on the wire, four bytes in all. The loyalty value is
                // copied from the base, 8, and the progress is set to a present 0.
                S.set_loyalty_value(8);
                S.set_progress(0.0F);
            }),
            4 },
        { "percent skill", "F401 0A00", reading<PercentSkillInfo>([](TReaderProbe& Probe, PercentSkillInfo& Record) {
             Probe.readPercentSkill(Record);
         }),
            serialized<PercentSkillInfo>([](PercentSkillInfo& S) {
                // F401 is 500 and becomes 5.0; 0A00 is 10 and becomes 0.1. The comparison works on
                // serialized bytes with no tolerance, so the reader's division must give exactly
                // these float values.
                S.set_value(5.0F);
                S.set_base_value(0.1F);
            }),
            4 },
        { "available outfit sold in the store", "8000 0400'Mage' 03 01 39300000",
            reading<AvailableOutfitData>(
                [](TReaderProbe& Probe, AvailableOutfitData& Record) { Probe.readAvailableOutfit(Record, true); }),
            serialized<AvailableOutfitData>([](AvailableOutfitData& O) {
                O.set_id(128);
                O.set_name("Mage");
                O.set_addons(3);
                O.set_availability(STORE_SOLD);
                // The offer id follows because availability 01 means sold in the store: 39300000
                // is 0x3039 or 12345.
                O.set_store_offer_id(12345);
            }),
            2 + 6 + 1 + 1 + 4 },
        { "available outfit owned, without addons", "8100 0000 00 FF",
            reading<AvailableOutfitData>(
                [](TReaderProbe& Probe, AvailableOutfitData& Record) { Probe.readAvailableOutfit(Record, false); }),
            serialized<AvailableOutfitData>([](AvailableOutfitData& O) {
                // With the reader's flag false there is no addon byte, so the 00 after the empty
                // name is the availability. An owned outfit has no offer id, which leaves 2 + 2 +
                // 1 bytes.
                O.set_id(129);
                O.set_name("");
                O.set_availability(OWNED);
            }),
            5 },
        { "channel participants", "0200 0300'Ann' 0000 0100 0300'Bob'",
            reading<ChatChannelParticipants>(
                [](TReaderProbe& Probe, ChatChannelParticipants& Record) { Probe.readChannelParticipants(Record); }),
            serialized<ChatChannelParticipants>([](ChatChannelParticipants& P) {
                P.add_participants("Ann");
                // An empty name is kept as an entry of its own; dropping it would no longer agree
                // with the count of 2. The second list has its own 16-bit count.
                P.add_participants("");
                P.add_other_names("Bob");
            }),
            2 + 5 + 2 + 2 + 5 },
        { "byte pair", "0708", reading<UnjustifiedPointsInfo>([](TReaderProbe& Probe, UnjustifiedPointsInfo& Record) {
             Probe.readBytePair(Record);
         }),
            serialized<UnjustifiedPointsInfo>([](UnjustifiedPointsInfo& I) {
                // Bytes 07 and 08 go to the record's two fields in this order.
                I.set_progress(7);
                I.set_kills_to_next_skull(8);
            }),
            2 },
        { "byte and text", "05 0400'Loot'",
            reading<ContainerFilterOption>(
                [](TReaderProbe& Probe, ContainerFilterOption& Record) { Probe.readByteAndText(Record); }),
            serialized<ContainerFilterOption>([](ContainerFilterOption& O) {
                O.set_id(5);
                O.set_name("Loot");
            }),
            7 },
        { "object identifier", "D70B 02", reading<ObjectIdentifier>([](TReaderProbe& Probe, ObjectIdentifier& Record) {
             Probe.readObjectIdentifier(Record);
         }),
            serialized<ObjectIdentifier>([](ObjectIdentifier& I) {
                I.set_type_id(3031);
                // The byte 02 is read whatever the type is, so an identifier takes three bytes.
                I.set_subtype(2);
            }),
            3 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TReaderBench Bench;
        Bench.feed(wireBytes(Case.pHex));
        EXPECT_EQ(recordHex(Case.Read(*Bench.pProbe)), recordHex(Case.Expected));
        // Holds the reader to its own layout: two records may be equal although one reading took a
        // byte too many, which would spoil whatever is read next.
        EXPECT_EQ(Bench.consumed(), Case.Consumed);
    }
}

// The reader's result tells a caller whether the colours are worth keeping, which the record alone
// does not show.
TEST(SharedValueReaders, OutfitColoursTellWhetherAnyIsSet)
{
    TReaderBench Bench;
    // Two groups of four bytes in one stream: the first all zero, the second with 1 in its third
    // place, the legs. The second call below goes on where the first stopped.
    Bench.feed(QByteArray::fromHex("00000000 00000100"));
    OutfitColor Colors;
    EXPECT_FALSE(Bench.pProbe->readOutfitColors(Colors));
    // The fields are set even when the result is false, so a caller that wants to leave out zero
    // colours has to go by the result.
    EXPECT_TRUE(Colors.has_head());
    EXPECT_TRUE(Bench.pProbe->readOutfitColors(Colors));
    EXPECT_EQ(Colors.legs(), 1u);
}

// Running out of bytes has to end in an exception rather than in a partly filled record.
TEST(SharedValueReaders, AGroupCutShortFails)
{
    // Each input breaks off inside a group: after two of four colours, after three of the four
    // bytes of an offer id, and after two of the four bytes of the kills.
    const std::pair<const char*, std::function<std::string(TReaderProbe&)>> Cases[] = {
        { "8A00 0102", outfit(true, true, true) },
        { "04 785634", reading<StoreOpenParameters>([](TReaderProbe& Probe, StoreOpenParameters& Record) {
             Probe.readStoreOpenParameters(Record);
         }) },
        { "01 0A000000 02 2C01",
            reading<BossSlotData>([](TReaderProbe& Probe, BossSlotData& Record) { Probe.readBossSlot(Record); }) },
    };
    for (const auto& [pHex, Read] : Cases) {
        SCOPED_TRACE(pHex);
        TReaderBench Bench;
        Bench.feed(wireBytes(pHex));
        // The type matters here: an exception not derived from std::runtime_error fails the row
        // just as no exception would.
        EXPECT_THROW(Read(*Bench.pProbe), std::runtime_error);
    }
}
