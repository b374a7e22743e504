/*
 * Pins the text form of a skill wheel, in which a letter, a format digit and URL-safe base64 carry
 * 48 deflated bytes, and the older form with a two-letter prefix. Wheels are encoded and parsed
 * back, broken texts have to give no wheel, and the byte decoder and base64 decoder are also
 * tested directly. The helpers build codes around chosen bytes, so that a case can break one layer
 * while the others stay intact.
 */
#include "skillwheel/rules/ExportCode.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using skillwheel::TSkillWheel;

// A current-form Knight code around arbitrary raw-deflated bytes.
std::string knightCodeOf(const std::vector<uint8_t>& Bytes)
{
    return "K0" + skillwheel::base64UrlEncode(skillwheel::zlibCompress(Bytes));
}

// The layout is 36 bytes of tile points, one per tile, followed by 12 bytes for four gem slots of
// three modifiers each. The resize fills only the added bytes with 255, which stands for an empty
// slot.
std::vector<uint8_t> newWheelBytes()
{
    std::vector<uint8_t> Bytes(36, 0);
    Bytes.resize(48, 255);
    return Bytes;
}

// Builds only wheels that a code can reproduce exactly, so the round trip may compare whole
// wheels. Points cover the full byte range 0 to 255, whatever a tile's own maximum is.
TSkillWheel randomWheel(std::mt19937& Random)
{
    TSkillWheel Wheel(static_cast<int32_t>(Random() % 4));
    for (unsigned Tile = 0; Tile < 36; ++Tile) {
        Wheel.grid().setPoints(Tile, static_cast<int32_t>(Random() % 256));
    }
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        if (Random() % 4 == 0) {
            continue;
        }
        skillwheel::gems::TInventoryGem Gem;
        // Parsing sets the gem id to the quarter, so any other id here would make the parsed wheel
        // unequal.
        Gem.gemId = static_cast<uint8_t>(Quarter);
        Gem.affinity = Quarter;
        Gem.firstBasicModifier = static_cast<int32_t>(Random() % 49);
        if (Random() % 3 != 0) {
            Gem.secondBasicModifier = static_cast<int32_t>(Random() % 49);
            // The supreme modifier is drawn only when a second one exists, because a slot with a
            // supreme but no second modifier is read back as empty.
            if (Random() % 2 == 0) {
                Gem.supremeModifier = static_cast<int32_t>(Random() % 76);
            }
        }
        Wheel.gems().socketGem(Gem);
    }
    return Wheel;
}

TEST(SkillWheelExportCodeTest, NewKnightWheelHasTheKnownCode)
{
    const TSkillWheel Knight(0);
    EXPECT_EQ(skillwheel::createExportCode(Knight), "K0Y2AgDP4jAQA");
    const auto Parsed = skillwheel::parseExportCode(std::string("K0Y2AgDP4jAQA"));
    ASSERT_TRUE(Parsed);
    EXPECT_EQ(*Parsed, Knight);
    // The encoder pads with a dot and createExportCode leaves the padding off. The 11 data
    // characters are two full groups and three over, so one padding character completes them;
    // parsing accepts the text bare, with a dot or with an equals sign.
    EXPECT_EQ(knightCodeOf(newWheelBytes()), "K0Y2AgDP4jAQA.");
    EXPECT_TRUE(skillwheel::parseExportCode(std::string("K0Y2AgDP4jAQA.")));
    EXPECT_TRUE(skillwheel::parseExportCode(std::string("K0Y2AgDP4jAQA=")));
}

TEST(SkillWheelExportCodeTest, RandomWheelsSurviveARoundTrip)
{
    // A fixed seed and plain remainders give the same 200 wheels on every platform, since the
    // generator's output is standardised while the library's distributions are not.
    std::mt19937 Random(7411);
    for (int Round = 0; Round < 200; ++Round) {
        const TSkillWheel Wheel = randomWheel(Random);
        const std::string Code = skillwheel::createExportCode(Wheel);
        ASSERT_NE(Code.back(), '.') << Code;
        const auto Parsed = skillwheel::parseExportCode(Code);
        ASSERT_TRUE(Parsed) << Code;
        EXPECT_EQ(*Parsed, Wheel) << Code;
    }
}

TEST(SkillWheelExportCodeTest, FullDruidWheelKeepsEverythingButGemIdentity)
{
    TSkillWheel Druid(3);
    for (unsigned Tile = 0; Tile < 36; ++Tile) {
        Druid.grid().setPoints(Tile, Druid.configuration().getMaxPoints(Tile));
    }
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        skillwheel::gems::TInventoryGem Gem;
        // Ids 40 to 43 and the lock are deliberately values that a code does not carry. After
        // parsing, the ids are 0 to 3 and the lock is off.
        Gem.gemId = static_cast<uint8_t>(40 + Quarter);
        Gem.isLocked = true;
        Gem.affinity = Quarter;
        Gem.firstBasicModifier = 31;
        Gem.secondBasicModifier = 48;
        Gem.supremeModifier = 60 + Quarter;
        Druid.gems().socketGem(Gem);
    }
    const auto Parsed = skillwheel::parseExportCode(skillwheel::createExportCode(Druid));
    ASSERT_TRUE(Parsed);
    EXPECT_EQ(Parsed->grid(), Druid.grid());
    EXPECT_EQ(Parsed->getVocation(), 3);
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        auto Expected = *Druid.gems().getSlot(Quarter);
        Expected.gemId = static_cast<uint8_t>(Quarter);
        Expected.isLocked = false;
        EXPECT_EQ(Parsed->gems().getSlot(Quarter), Expected);
    }
}

TEST(SkillWheelExportCodeTest, MalformedTextsGiveNoWheel)
{
    // The byte vectors each spoil one thing: 49 bytes, 47 bytes, a deflate stream without its last
    // byte, and a complete stream with one byte left over. The last still inflates to the right 48
    // bytes, so only the leftover can reject it.
    std::vector<uint8_t> Longer = newWheelBytes();
    Longer.push_back(0);
    std::vector<uint8_t> Shorter = newWheelBytes();
    Shorter.pop_back();
    const std::vector<uint8_t> Deflated = skillwheel::zlibCompress(newWheelBytes());
    const std::vector<uint8_t> Truncated(Deflated.begin(), Deflated.end() - 1);
    std::vector<uint8_t> Trailing = Deflated;
    Trailing.push_back(0x42);

    const std::vector<std::pair<const char*, std::string>> Cases{
        { "empty", "" },
        { "letter alone", "K" },
        { "no data", "K0" },
        { "wrong letter", "X0Y2AgDP4jAQA" },
        { "wrong format digit", "K1Y2AgDP4jAQA" },
        { "bad base64 character", "K0Y2Ag!P4jAQA" },
        { "padding first in a group", "K0=2AgDP4jAQA" },
        { "padding second in a group", "K0Y.AgDP4jAQA" },
        { "third padded, fourth not", "K0Y2AgDP4jAQ.A" },
        { "legacy of 49 characters", "EK" + std::string(47, 'A') },
        { "legacy of 51 characters", "EK" + std::string(49, 'A') },
        { "legacy with a bad character", "EK" + std::string(47, 'A') + "!" },
        { "legacy with a newline breaking a group", "EK" + std::string(47, 'A') + "\n" },
        { "deflate data longer than 48 bytes", knightCodeOf(Longer) },
        { "stream ending before 48 bytes", knightCodeOf(Shorter) },
        { "truncated deflate", "K0" + skillwheel::base64UrlEncode(Truncated) },
        { "trailing bytes after the stream", "K0" + skillwheel::base64UrlEncode(Trailing) },
        { "not deflate at all", "K0AAAAAAAA" },
    };
    for (const auto& [Name, Text] : Cases) {
        EXPECT_FALSE(skillwheel::parseExportCode(Text)) << Name;
    }
    // The overload with pointer and length gives no wheel for a null pointer, even with a length
    // above 0.
    EXPECT_FALSE(skillwheel::parseExportCode(nullptr, 3));
}

TEST(SkillWheelExportCodeTest, LegacyCodes)
{
    // In a legacy code 48 characters decode to 36 bytes, one per tile, and A stands for six zero
    // bits.
    const auto Empty = skillwheel::parseExportCode("EK" + std::string(48, 'A'));
    ASSERT_TRUE(Empty);
    EXPECT_EQ(*Empty, TSkillWheel(0));

    // 44 characters after four dropped newlines give 33 tiles; the rest stay at 0.
    const auto WithNewlines = skillwheel::parseExportCode("MS" + std::string(44, 'B') + "\n\n\n\n");
    ASSERT_TRUE(WithNewlines);
    EXPECT_EQ(WithNewlines->getVocation(), 2);
    EXPECT_EQ(WithNewlines->getTilePoints(0), 4);
    EXPECT_EQ(WithNewlines->getTilePoints(33), 0);

    const std::vector<std::pair<std::string, int>> Prefixes{ { "EK", 0 }, { "RP", 1 }, { "MS", 2 }, { "ED", 3 } };
    for (const auto& [Prefix, Vocation] : Prefixes) {
        const auto Wheel = skillwheel::parseExportCode(Prefix + std::string(48, 'A'));
        ASSERT_TRUE(Wheel) << Prefix;
        EXPECT_EQ(Wheel->getVocation(), Vocation);
    }
    // Called directly, the legacy parser throws on an unknown prefix or a wrong length, whereas
    // parseExportCode reports malformed text by returning no wheel.
    EXPECT_THROW(skillwheel::parseLegacyExportCode("XX" + std::string(48, 'A')), std::invalid_argument);
    EXPECT_THROW(skillwheel::parseLegacyExportCode("EK"), std::invalid_argument);
}

TEST(SkillWheelExportCodeTest, DataBytesAreTakenAsTheyAre)
{
    skillwheel::TWheelData Data{};
    // Decoding does not clamp: 250 is kept on tile 0, and judging the wheel is left to isValid().
    Data[0] = 250;
    for (std::size_t Index = 36; Index < 48; ++Index) {
        Data[Index] = 255;
    }
    const TSkillWheel Wheel = skillwheel::deserializeWheelData(0, Data);
    EXPECT_EQ(Wheel.getTilePoints(0), 250);
    EXPECT_FALSE(Wheel.isValid());

    // Basic modifiers run from 0 to 48 and supreme ones from 0 to 75, and both basic ones may be
    // equal. One value out of range empties the whole slot, as does a supreme modifier after a
    // second of 255.
    const std::vector<std::pair<std::array<uint8_t, 3>, bool>> GemBytes{
        { { 0, 0, 0 }, true },
        { { 49, 255, 255 }, false },
        { { 5, 255, 20 }, false },
        { { 5, 49, 255 }, false },
        { { 5, 6, 76 }, false },
        { { 48, 48, 75 }, true },
    };
    // Only the first slot's three bytes change between rows; the other slots stay at 255. A
    // rejected gem still leaves a wheel, just with that slot empty.
    for (const auto& [Bytes, Socketed] : GemBytes) {
        Data[36] = Bytes[0];
        Data[37] = Bytes[1];
        Data[38] = Bytes[2];
        EXPECT_EQ(skillwheel::deserializeWheelData(1, Data).gems().getSlot(0).has_value(), Socketed)
            << int(Bytes[0]) << "," << int(Bytes[1]) << "," << int(Bytes[2]);
    }
    EXPECT_THROW(skillwheel::createExportCode(TSkillWheel(4)), std::runtime_error);
}

TEST(SkillWheelExportCodeTest, Base64Decoding)
{
    EXPECT_EQ(skillwheel::base64Decode("AQID"), (std::vector<uint8_t>{ 1, 2, 3 }));
    EXPECT_EQ(skillwheel::base64Decode("AQI"), (std::vector<uint8_t>{ 1, 2 }));
    EXPECT_EQ(skillwheel::base64Decode("AQ"), (std::vector<uint8_t>{ 1 }));
    // Both alphabets may be mixed: minus and plus are 62, underscore and slash are 63. The bits
    // 111110 111111 111110 111111 regroup into FB, FF and BF.
    EXPECT_EQ(skillwheel::base64Decode("-_+/"), (std::vector<uint8_t>{ 0xFB, 0xFF, 0xBF }));
    EXPECT_FALSE(skillwheel::base64Decode("AQ.I"));
    // A single character holds six bits, too few for a byte, so it is refused rather than decoded
    // to nothing.
    EXPECT_FALSE(skillwheel::base64Decode("A"));
}

} // namespace
