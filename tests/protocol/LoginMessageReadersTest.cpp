/*
 * Checks the readers of the login and session messages byte by byte, without a network: bytes are
 * fed straight into a pipeline and translated. readWhole does this for valid messages and also
 * verifies that nothing is left over, so a test only has to compare fields. Undeclared enumeration
 * bytes must survive as unknown fields, and truncated messages must throw. Several inputs are
 * written as hex, where the first byte is the message type.
 */
#include "ServerPipelineFixture.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "support/TFakeServerMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zarno::protobuf::protocol;
using testsupport::TFakeServerMessage;

namespace {

// Translates one message and checks that it used up exactly its bytes.
template <typename TRecord> TRecord readWhole(const QByteArray& Bytes)
{
    // A new pipeline for each call keeps bytes or state of an earlier message from affecting this
    // one.
    TServerPipeline Pipeline;
    Pipeline.feed(Bytes);
    const auto pEnvelope = Pipeline.pTranslator->translate();
    // Left-over bytes would be taken for the start of the next message in a real packet. This is
    // an EXPECT because ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(Pipeline.remaining(), 0) << "the reader must consume the whole message";
    // The cast through quint8 matters where char is signed: a type byte of 200 would otherwise be
    // compared as -56.
    EXPECT_EQ(pEnvelope->type(), static_cast<int>(static_cast<quint8>(Bytes.at(0))));
    EXPECT_TRUE(pEnvelope->HasExtension(TRecord::payload));
    // The record is returned by value because the envelope that holds it ends with this function.
    return pEnvelope->GetExtension(TRecord::payload);
}

} // namespace

TEST(LoginMessageReaders, LoginChallenge)
{
    // Both values are built to reveal mistakes: the word has four different bytes, so a wrong byte
    // order shows, and 0x9A has its top bit set, so it must be read as unsigned.
    const auto Message = readWhole<GameserverMessageLoginChallenge>(TFakeServerMessage(31).u32(0x12345678).u8(0x9A));
    EXPECT_EQ(Message.challenge_word(), 0x12345678u);
    EXPECT_EQ(Message.challenge_byte(), 0x9Au);
}

TEST(LoginMessageReaders, LoginSuccessReadsItsFieldsAndNeverTheTwoThatAreNotOnTheWire)
{
    // scaled writes a number of decimals and an integer, five bytes in all: (3, 1000) is 1000 /
    // 10^3 = 1.0, (0, -5) is -5.0 and (2, 150) is 1.5.
    const QByteArray Bytes = TFakeServerMessage(23)
                                 .u32(0x10000001)
                                 .u16(50)
                                 .scaled(3, 1000)
                                 .scaled(0, -5)
                                 .scaled(2, 150)
                                 .boolean(true)
                                 .u8(0x02)
                                 .string("http://store/\xE9")
                                 .u16(25)
                                 .u8(3);
    // Guards the test's own input, 43 bytes in all. The text takes a two-byte length and 14
    // characters, the last being the single byte E9.
    ASSERT_EQ(Bytes.size(), 1 + 4 + 2 + 3 * 5 + 1 + 1 + (2 + 14) + 2 + 1);
    const auto Message = readWhole<GameserverMessageLoginSuccess>(Bytes);
    EXPECT_EQ(Message.player_creature_id(), 0x10000001u);
    EXPECT_EQ(Message.beat_duration(), 50u);
    EXPECT_DOUBLE_EQ(Message.speed_formula_a(), 1.0);
    EXPECT_DOUBLE_EQ(Message.speed_formula_b(), -5.0);
    EXPECT_DOUBLE_EQ(Message.speed_formula_c(), 1.5);
    // This field and news_parameter have no bytes in the message, so they must stay unset and not
    // be filled with a default.
    EXPECT_FALSE(Message.has_flag_6());
    EXPECT_TRUE(Message.can_change_pvp_frame_setting());
    // The flag byte sent is 2, so any value other than zero has to count as true.
    EXPECT_TRUE(Message.player_data_flag());
    // Texts arrive as Latin-1 and are stored as UTF-8, so the one byte E9 becomes the two bytes C3
    // A9.
    EXPECT_EQ(Message.store_image_base_url(), "http://store/\xC3\xA9");
    EXPECT_EQ(Message.credit_packet_size(), 25u);
    EXPECT_FALSE(Message.has_news_parameter());
    EXPECT_EQ(Message.world_type(), 3);
}

TEST(LoginMessageReaders, LoginErrorAdviceAndWait)
{
    EXPECT_EQ(readWhole<GameserverMessageLoginError>(TFakeServerMessage(20).string("Wrong")).error_message(), "Wrong");
    EXPECT_EQ(readWhole<GameserverMessageLoginAdvice>(TFakeServerMessage(21).string("Hint")).advice_message(), "Hint");
    // 200 does not fit a signed byte, so this also shows that the seconds are read as unsigned.
    const auto Wait = readWhole<GameserverMessageLoginWait>(TFakeServerMessage(22).string("Queue").u8(200));
    EXPECT_EQ(Wait.wait_message(), "Queue");
    EXPECT_EQ(Wait.wait_seconds(), 200u);
}

TEST(LoginMessageReaders, SessionDumpStart)
{
    // The speed numbers use the same scaled form as in a login: 15 / 10 = 1.5, then 0, then -250 /
    // 100 = -2.5.
    const auto Message = readWhole<GameserverMessageSessionDumpStart>(
        TFakeServerMessage(4).u32(7).u16(1000).scaled(1, 15).scaled(0, 0).scaled(2, -250));
    EXPECT_EQ(Message.player_creature_id(), 7u);
    EXPECT_EQ(Message.beat_duration(), 1000u);
    EXPECT_DOUBLE_EQ(Message.speed_formula_a(), 1.5);
    EXPECT_DOUBLE_EQ(Message.speed_formula_b(), 0.0);
    EXPECT_DOUBLE_EQ(Message.speed_formula_c(), -2.5);
}

TEST(LoginMessageReaders, DeadReadsTheFairFightFactorOnlyAfterARegularDeath)
{
    // Type 0x28, kind 0, factor 5, flag 1.
    const auto Regular = readWhole<GameserverMessageDead>(QByteArray::fromHex("28000501"));
    EXPECT_EQ(Regular.death_type(), REGULAR);
    EXPECT_EQ(Regular.fair_fight_factor(), 5u);
    EXPECT_TRUE(Regular.applicable_for_subsequent_blessing());

    // Kind 1 is followed directly by the flag. A reader that expected a factor here would take the
    // 01 for it and then run out of bytes.
    const auto WithBlessing = readWhole<GameserverMessageDead>(QByteArray::fromHex("280101"));
    EXPECT_EQ(WithBlessing.death_type(), PVP_WITH_BLESSING);
    EXPECT_FALSE(WithBlessing.has_fair_fight_factor());
    EXPECT_TRUE(WithBlessing.applicable_for_subsequent_blessing());

    // A kind the enumeration does not declare is kept as sent among the unknown fields, and aborts nothing.
    const auto Undeclared = readWhole<GameserverMessageDead>(QByteArray::fromHex("280700"));
    EXPECT_FALSE(Undeclared.has_death_type());
    EXPECT_EQ(
        rawEnumValue(Undeclared, false, Undeclared.death_type(), GameserverMessageDead::kDeathTypeFieldNumber), 7);
    EXPECT_FALSE(Undeclared.has_fair_fight_factor());
    EXPECT_FALSE(Undeclared.applicable_for_subsequent_blessing());
}

// An undeclared byte is not stored (the setters refuse it) but kept among the unknown fields, where the handlers
// find and refuse it instead of taking the field's default.
TEST(LoginMessageReaders, EnumerationBytesAreStoredWhenDeclaredAndKeptAsUnknownOtherwise)
{
    // 0x64 is 100, a declared reason, although the declared values are not contiguous: 0x32, which
    // is 50, lies below it and is undeclared.
    EXPECT_EQ(readWhole<GameserverMessageSessionEndInformation>(QByteArray::fromHex("1864")).reason(),
        SESSION_END_INFORMATION_REJECTQUITGAME);
    const auto EndInformation = readWhole<GameserverMessageSessionEndInformation>(QByteArray::fromHex("1832"));
    EXPECT_FALSE(EndInformation.has_reason());
    // With the field unset, reason() can only return its default. rawEnumValue is told so by the
    // false and uses the field number to find the byte that was really sent.
    EXPECT_EQ(rawEnumValue(EndInformation, false, EndInformation.reason(),
                  GameserverMessageSessionEndInformation::kReasonFieldNumber),
        0x32);
    EXPECT_EQ(readWhole<GameserverMessageBugReportsAllowed>(QByteArray::fromHex("1A03")).bug_reports_allowed(),
        BUGREPORTSALLOWED_TOOMANYREPORTS);
    const auto Allowed = readWhole<GameserverMessageBugReportsAllowed>(QByteArray::fromHex("1A04"));
    EXPECT_FALSE(Allowed.has_bug_reports_allowed());
    EXPECT_EQ(rawEnumValue(Allowed, false, Allowed.bug_reports_allowed(),
                  GameserverMessageBugReportsAllowed::kBugReportsAllowedFieldNumber),
        4);
    // The 23 zero bytes fill the creature id, the beat duration, three scaled numbers and two
    // flags. The closing 9 then lands on the world type, which does not declare it.
    const auto LoginSuccess = readWhole<GameserverMessageLoginSuccess>(
        TFakeServerMessage(23).raw(QByteArray(4 + 2 + 15 + 2, '\0')).string("").u16(0).u8(9));
    EXPECT_FALSE(LoginSuccess.has_world_type());
    EXPECT_EQ(rawEnumValue(
                  LoginSuccess, false, LoginSuccess.world_type(), GameserverMessageLoginSuccess::kWorldTypeFieldNumber),
        9);
}

TEST(LoginMessageReaders, FlagPairs)
{
    // The first flag is sent as 2 and must read as true. The second is sent as 0 and must be
    // present but false, which is not the same as missing.
    const auto Indicators = readWhole<GameserverMessageStoreButtonIndicators>(QByteArray::fromHex("190200"));
    EXPECT_TRUE(Indicators.sale_flag());
    EXPECT_TRUE(Indicators.has_new_flag());
    EXPECT_FALSE(Indicators.new_flag());
    // The two flags differ, so reading them in the wrong order would fail.
    const auto Containers = readWhole<GameserverMessageSpecialContainersAvailable>(QByteArray::fromHex("2A0001"));
    EXPECT_FALSE(Containers.stash_available());
    EXPECT_TRUE(Containers.second_container_available());
}

TEST(LoginMessageReaders, AMessageShorterThanItsFieldsFails)
{
    // Each input stops at a different point: inside a four-byte word, inside the creature id,
    // inside a text that announces 3 characters and has 1, before the fair fight factor, and right
    // after the type byte.
    for (const char* pHex : { "1F123456", "170100", "16030041", "2800", "1A" }) {
        SCOPED_TRACE(pHex);
        TServerPipeline Pipeline;
        Pipeline.feed(QByteArray::fromHex(pHex));
        EXPECT_THROW(Pipeline.pTranslator->translate(), std::runtime_error);
    }
}

TEST(LoginMessageReaders, ReadyForSecondaryConnectionCarriesTheSecondLoginText)
{
    const auto Message
        = readWhole<GameserverMessageReadyForSecondaryConnection>(TFakeServerMessage(11).string("token-of-thornvale"));
    EXPECT_EQ(Message.secondary_login_text(), "token-of-thornvale");

    // A text cut short is refused whole, as every other message that runs out of bytes.
    TServerPipeline Pipeline;
    // The length says 9 characters but only 5 follow. The reader must throw and not deliver the
    // shorter text.
    Pipeline.feed(QByteArray::fromHex("0b0900") + "short");
    EXPECT_THROW(Pipeline.pTranslator->translate(), std::runtime_error);
}
