/*
 * Checks that raw server bytes for talk, text messages, channels, edit windows, news and hints
 * decode into the expected protobuf records. Each case joins a label, a byte string in hex with
 * quoted letters, and an expected envelope, whose number is the first byte of the message in
 * decimal: AA is 170, B4 is 180. A lambda fills the expected record, and checkMessageCases takes
 * the finished list. Multi-byte numbers have the low byte first, and texts carry a two-byte length
 * before their letters. Fields that the bytes do not carry stay unset in the expected record, so
 * the choice of setters matters as much as their values.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

// Fills the record in place, so a call on mutable_position() also marks the position as present in
// its parent message. On the wire X and Y take two bytes each and Z takes one: 6400 C800 07 is
// 100, 200, 7.
void coordinate(Coordinate& Record, quint32 X, quint32 Y, quint32 Z)
{
    Record.set_x(X);
    Record.set_y(Y);
    Record.set_z(Z);
}

} // namespace

// The layout of a talk message depends on two earlier values: the statement id decides whether a
// flag byte follows the name, and the mode decides whether a position, a channel id or nothing
// stands before the text.
TEST(ChatMessageReaders, TalkFieldsFollowTheMode)
{
    checkMessageCases({
        { "say with a statement: flag, level, mode, position, text",
            wireBytes("AA 05000000 0300'Ann' 01 0800 01 6400 C800 07 0200'hi'"),
            expectedEnvelope<GameserverMessageTalk>(170,
                [](auto& M) {
                    M.set_statement_id(5);
                    M.set_speaker_name("Ann");
                    // The flag byte is present here because the statement id, 5, is not zero. It
                    // sits between the name and the two-byte level.
                    M.set_statement_flag(true);
                    M.set_speaker_level(8);
                    M.set_mode(CHATMESSAGE_MODE_SAY);
                    coordinate(*M.mutable_position(), 100, 200, 7);
                    M.set_text("hi");
                }) },
        { "statement 0 has no flag: the next byte is the level's low byte",
            wireBytes("AA 00000000 0300'Ann' 0800 07 0900 0200'hi'"),
            expectedEnvelope<GameserverMessageTalk>(170,
                [](auto& M) {
                    // With id 0 the bytes 0800 07 after the name are level 8 and mode 7. Taking a
                    // flag here would swallow the 08, giving level 0x0700 and mode 9, and shift
                    // all that follows. The expected record therefore leaves statement_flag unset,
                    // rather than setting it to false.
                    M.set_statement_id(0);
                    M.set_speaker_name("Ann");
                    M.set_speaker_level(8);
                    M.set_mode(CHATMESSAGE_MODE_CHANNEL);
                    M.set_channel_id(9);
                    M.set_text("hi");
                }) },
        { "private message: neither position nor channel", wireBytes("AA 00000000 0300'Bob' 0100 04 0200'yo'"),
            expectedEnvelope<GameserverMessageTalk>(170,
                [](auto& M) {
                    M.set_statement_id(0);
                    M.set_speaker_name("Bob");
                    M.set_speaker_level(1);
                    M.set_mode(CHATMESSAGE_MODE_PRIVATE_FROM);
                    // The text length 0200 comes straight after mode byte 04, so both position and
                    // channel_id stay unset.
                    M.set_text("yo");
                }) },
        { "gamemaster channel", wireBytes("AA 00000000 0000 0000 0E 0100 0000"),
            expectedEnvelope<GameserverMessageTalk>(170,
                [](auto& M) {
                    M.set_statement_id(0);
                    // The first 0000 is the length of an empty name and the second is level 0.
                    // Both fields were read, so they are set explicitly: a field set to its
                    // default is not the same as an absent one.
                    M.set_speaker_name("");
                    M.set_speaker_level(0);
                    M.set_mode(CHATMESSAGE_MODE_GAMEMASTER_CHANNEL);
                    M.set_channel_id(1);
                    M.set_text("");
                }) },
        { "potion bark has a position", wireBytes("AA 00000000 0000 0000 34 0100 0200 03 0000"),
            expectedEnvelope<GameserverMessageTalk>(170,
                [](auto& M) {
                    M.set_statement_id(0);
                    M.set_speaker_name("");
                    M.set_speaker_level(0);
                    M.set_mode(CHATMESSAGE_MODE_POTION);
                    // Mode byte 34 is followed by five position bytes, 0100 0200 03, and then by
                    // the length of the empty text.
                    coordinate(*M.mutable_position(), 1, 2, 3);
                    M.set_text("");
                }) },
        { "a mode named by no value reads neither and is kept as a parse keeps it",
            wireBytes("AA 00000000 0000 0000 29 0100'x'"),
            expectedEnvelope<GameserverMessageTalk>(170,
                [](auto& M) {
                    M.set_statement_id(0);
                    M.set_speaker_name("");
                    M.set_speaker_level(0);
                    M.set_text("x");
                    // Hex 29 is 41. The mode field itself stays unset, and the number is kept
                    // under the mode's field number in the unknown fields, so the value is not
                    // lost. The text follows the mode byte directly.
                    appendUnknownVarint(*M.mutable_unknown_fields(), GameserverMessageTalk::kModeFieldNumber, 41);
                }) },
    });
}

// Names and texts are Latin-1 on the wire and UTF-8 in the records; as ever, a text ends at a zero byte, and the
// bytes behind it within its length are read all the same.
TEST(ChatMessageReaders, TextsAreLatinOneOnTheWireAndEndAtAZeroByte)
{
    // Each row varies only the speaker and the text; the loop below supplies the fixed bytes
    // around them.
    const struct
    {
        const char* pName;
        // Holds the hex notation, not the decoded bytes, so it can be joined with other notation
        // before wireBytes converts the whole. The length counts wire bytes: 0400'Jos'E9 is four
        // bytes, though the UTF-8 result has five. In 0600'Ann'00'FF' the quoted FF is two
        // letters, which makes 3 + 1 + 2 = 6.
        QByteArray SpeakerWire;
        QByteArray TextWire;
        // The expected UTF-8. A Latin-1 byte from 80 up becomes two bytes: E9 turns into C3 A9,
        // and FF into C3 BF.
        const char* pSpeaker;
        const char* pText;
    } Rows[] = {
        { "plain letters", "0300'Bob'", "0200'hi'", "Bob", "hi" },
        { "an accented letter takes two bytes", "0400'Jos'E9", "0300'Ol'E1", "Jos\xC3\xA9", "Ol\xC3\xA1" },
        { "the first and the last characters beyond ASCII", "0300 80A9FF", "0000", "\xC2\x80\xC2\xA9\xC3\xBF", "" },
        { "a zero byte ends the name", "0500'Bo'00'bs'", "0200'hi'", "Bo", "hi" },
        { "a zero byte ends the text", "0300'Bob'", "0600'Ann'00'FF'", "Bob", "Ann" },
        { "a name of one zero byte is empty", "0100 00", "0100 00", "", "" },
    };
    std::vector<TMessageCase> Cases;
    // The lambda refers to an element of Rows, which is declared before Cases and outlives both
    // the list and the check.
    for (const auto& Row : Rows) {
        // A private message: neither position nor channel between the level and the text.
        Cases.push_back({ Row.pName, wireBytes("AA 00000000 " + Row.SpeakerWire + " 0100 04 " + Row.TextWire),
            expectedEnvelope<GameserverMessageTalk>(170, [&Row](auto& M) {
                M.set_statement_id(0);
                // When a name is cut at a zero byte, the level after it still has to be 1.
                // Resuming right after the zero in 'Bo'00'bs' would take the letters bs as the
                // level.
                M.set_speaker_name(Row.pSpeaker);
                M.set_speaker_level(1);
                M.set_mode(CHATMESSAGE_MODE_PRIVATE_FROM);
                M.set_text(Row.pText);
            }) });
    }
    checkMessageCases(Cases);
}

// Here the mode comes first and selects what stands between it and the text: nothing, a channel
// id, or a position followed by values with their colors.
TEST(ChatMessageReaders, MessageFieldsFollowTheMode)
{
    checkMessageCases({
        { "game message: the mode and the text", wireBytes("B4 13 0400'Done'"),
            expectedEnvelope<GameserverMessageMessage>(180,
                [](auto& M) {
                    M.set_mode(CHATMESSAGE_MODE_GAME);
                    M.set_text("Done");
                }) },
        { "damage received: FFFFFFFF is -1", wireBytes("B4 18 6400 C800 07 FFFFFFFF 05 0A000000 06 0000"),
            expectedEnvelope<GameserverMessageMessage>(180,
                [](auto& M) {
                    M.set_mode(CHATMESSAGE_MODE_DAMAGE_RECEIVED);
                    coordinate(*M.mutable_position(), 100, 200, 7);
                    // The value is a signed 32-bit number, so four FF bytes give -1 and not
                    // 4294967295.
                    M.set_value(-1);
                    M.set_color(5);
                    // Damage carries a second pair of a four-byte value and a one-byte color:
                    // 0A000000 06 is 10 in color 6. The heal case has a single pair, so its
                    // secondary fields stay unset.
                    M.set_secondary_value(10);
                    M.set_secondary_color(6);
                    M.set_text("");
                }) },
        { "heal", wireBytes("B4 19 6400 C800 07 2C010000 1E 0000"),
            expectedEnvelope<GameserverMessageMessage>(180,
                [](auto& M) {
                    M.set_mode(CHATMESSAGE_MODE_HEAL);
                    coordinate(*M.mutable_position(), 100, 200, 7);
                    // 2C010000 is 0x012C, or 300, and color byte 1E is 30.
                    M.set_value(300);
                    M.set_color(30);
                    M.set_text("");
                }) },
        { "experience: 64 bits", wireBytes("B4 1A 6400 C800 07 0000000001000000 D7 0000"),
            expectedEnvelope<GameserverMessageMessage>(180,
                [](auto& M) {
                    M.set_mode(CHATMESSAGE_MODE_EXP);
                    coordinate(*M.mutable_position(), 100, 200, 7);
                    // Experience takes eight bytes where the other values take four. The fifth
                    // byte is 01, which gives 2 to the power of 32; keeping only the low four
                    // bytes would yield 0.
                    M.set_value(0x100000000LL);
                    M.set_color(0xD7);
                    M.set_text("");
                }) },
        { "a mode named by no value: kept, then the text", wireBytes("B4 37 0200'hi'"),
            expectedEnvelope<GameserverMessageMessage>(180,
                [](auto& M) {
                    M.set_text("hi");
                    // Hex 37 is 55. No position, value or channel is expected after such a mode,
                    // so the text is read at once.
                    appendUnknownVarint(*M.mutable_unknown_fields(), GameserverMessageMessage::kModeFieldNumber, 55);
                }) },
        { "guild: a channel", wireBytes("B4 21 0500 0200'gm'"),
            expectedEnvelope<GameserverMessageMessage>(180,
                [](auto& M) {
                    M.set_mode(CHATMESSAGE_MODE_GUILD);
                    M.set_channel_id(5);
                    M.set_text("gm");
                }) },
    });
}

// These messages have fixed layouts, apart from counted lists and the object inside the edit text.
TEST(ChatMessageReaders, ChannelsTextsAndHints)
{
    checkMessageCases({
        { "channels", wireBytes("AB 02 0000 0500'Guild' 0900 0300'Fun'"),
            expectedEnvelope<GameserverMessageChannels>(171,
                [](auto& M) {
                    // add_channels() appends a new entry, so the name has to be set through
                    // mutable_channels(0); a second add would create another channel. Id 0 is set
                    // like any other id.
                    M.add_channels()->set_channel_id(0);
                    M.mutable_channels(0)->set_name("Guild");
                    M.add_channels()->set_channel_id(9);
                    M.mutable_channels(1)->set_name("Fun");
                }) },
        { "open channel", wireBytes("AC 0900 0300'Fun' 0100 0300'Ann' 0000"),
            expectedEnvelope<GameserverMessageOpenChannel>(172,
                [](auto& M) {
                    M.set_channel_id(9);
                    M.set_channel_name("Fun");
                    // Two counted name lists end the message: participants, then other names. Here
                    // the first holds Ann and the second has count 0000.
                    M.mutable_participants()->add_participants("Ann");
                }) },
        { "open own channel", wireBytes("B2 0A00 0300'Own' 0000 0100 0300'Bob'"),
            expectedEnvelope<GameserverMessageOpenOwnChannel>(178,
                [](auto& M) {
                    M.set_channel_id(10);
                    M.set_channel_name("Own");
                    // The reverse of the case above: the first list is empty, so Bob belongs to
                    // the other names.
                    M.mutable_participants()->add_other_names("Bob");
                }) },
        { "private channel", wireBytes("AD 0300'Bob'"),
            expectedEnvelope<GameserverMessagePrivateChannel>(173, [](auto& M) { M.set_partner_name("Bob"); }) },
        { "guild message", wireBytes("AE 0300'Hey'"),
            expectedEnvelope<GameserverMessageEditGuildMessage>(174, [](auto& M) { M.set_text("Hey"); }) },
        { "close channel", wireBytes("B3 0900"),
            expectedEnvelope<GameserverMessageCloseChannel>(179, [](auto& M) { M.set_channel_id(9); }) },
        { "edit text: the traded flag before the date",
            wireBytes("96 01000000 D70B 01 FF00 0400'Text' 0300'Ann' 01 0A00'2026-12-13'"),
            expectedEnvelope<GameserverMessageEditText>(150,
                [](auto& M) {
                    M.set_edit_id(1);
                    M.mutable_object()->set_id(testids::Cumulative);
                    // The count is the single byte 01 behind the type id D70B, and it lives in an
                    // extension of the object. If it were left unread, the maximum length would
                    // come from 01 FF, giving 65281 in place of 255.
                    M.mutable_object()->MutableExtension(CumulativeObject::payload)->set_count(1);
                    M.set_max_length(255);
                    M.set_text("Text");
                    M.set_author("Ann");
                    // One byte between the author and the date. Without reading it, the date's
                    // length would be taken from 01 0A, which is 2561 instead of 10.
                    M.set_recently_traded(true);
                    M.set_date("2026-12-13");
                }) },
        { "edit list", wireBytes("97 01 02000000 0300'Ann'"),
            expectedEnvelope<GameserverMessageEditList>(151,
                [](auto& M) {
                    M.set_list_type(LIST_TYPE_HOUSE_GUESTS);
                    M.set_edit_id(2);
                    M.set_text("Ann");
                }) },
        // An undeclared list type is kept among the unknown fields, for the edit handler to refuse.
        { "edit list of an undeclared type", wireBytes("97 04 02000000 0300'Ann'"),
            expectedEnvelope<GameserverMessageEditList>(151,
                [](auto& M) {
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageEditList::kListTypeFieldNumber, 4);
                    // The id and the text are still read after the undeclared type, since the
                    // layout does not depend on it.
                    M.set_edit_id(2);
                    M.set_text("Ann");
                }) },
        { "game news", wireBytes("98 03000000 01"),
            expectedEnvelope<GameserverMessageShowGameNews>(152,
                [](auto& M) {
                    // The news type takes four bytes, and the flag is the single byte after it.
                    M.set_news_type(3);
                    M.set_notification_only(true);
                }) },
        { "tutorial hint", wireBytes("DC 0C"),
            expectedEnvelope<GameserverMessageTutorialHint>(220, [](auto& M) { M.set_hint_id(12); }) },
    });
}
