/*
 * Pins the lookups from a chat mode to its channel colour, map colour and speech volume, and the
 * conversions between modes, channel events and protocol numbers. A lookup without an answer
 * throws a runtime_error, and its full text is compared, so the wording is part of the contract.
 * One test checks chosen values from a table, the next scans a range of numbers for a complete
 * round trip, and the last checks the lines the client itself writes into channels.
 */
#include "chat/EChannelEvent.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "protocol/types/EChatmessageMode.h"
#include "support/TManualClock.h"

#include <QColor>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using namespace zarno::chat;

// The text of the runtime_error that Call throws; empty when it throws nothing.
std::string thrownText(const std::function<void()>& Call)
{
    // Another type of exception is not caught here; it leaves the helper and makes the running
    // test fail.
    try {
        Call();
    } catch (const std::runtime_error& Error) {
        return Error.what();
    }
    return {};
}

// Casts without the check that toChatmessageMode makes, so a lookup can be given a number it has
// to refuse, such as the gap 45.
EChatmessageMode modeOf(int Value)
{
    return static_cast<EChatmessageMode>(Value);
}

TEST(ChatmessageModeTest, ColoursVolumesAndConversions)
{
    // A row expects either a value or an error text. An empty QVariant stands for a lookup that
    // has to throw, and an empty text for one that must not. The lookups are stored as functions
    // so that they run inside thrownText; called directly, a throwing one would end the test while
    // the table is being built.
    const struct
    {
        const char* name;
        std::function<QVariant()> lookup;
        QVariant expected;
        const char* thrown;
    } Cases[] = {
        { "54 never shows in a channel", [] { return QVariant(chatMessageModeColor(modeOf(54))); }, {},
            "No chat channel color selected for EChatmessageMode 54!" },
        { "54 shows on the map", [] { return QVariant(textOverlayColorOfMode(modeOf(54))); }, QColor(240, 240, 240), "" },
        { "7 shows in its channel", [] { return QVariant(chatMessageModeColor(modeOf(7))); }, QColor(240, 240, 0), "" },
        { "7 never shows on the map", [] { return QVariant(textOverlayColorOfMode(modeOf(7))); }, {},
            "No text overlay color selected for EChatmessageMode 7!" },
        { "channel highlight", [] { return QVariant(chatMessageModeColor(modeOf(8))); }, QColor(240, 180, 0), "" },
        { "private to", [] { return QVariant(chatMessageModeColor(modeOf(5))); }, QColor(160, 160, 255), "" },
        { "barks on the map", [] { return QVariant(textOverlayColorOfMode(modeOf(37))); }, QColor(255, 102, 0), "" },
        { "none has no colour", [] { return QVariant(chatMessageModeColor(modeOf(0))); }, {},
            "No chat channel color selected for EChatmessageMode 0!" },
        { "a gap has no colour", [] { return QVariant(textOverlayColorOfMode(modeOf(45))); }, {},
            "No text overlay color selected for EChatmessageMode 45!" },
        { "potion barks", [] { return QVariant(int(speechVolumeOfMode(modeOf(52)))); }, 3, "" },
        { "whisper", [] { return QVariant(int(speechVolumeOfMode(modeOf(2)))); }, 0, "" },
        { "spell", [] { return QVariant(int(speechVolumeOfMode(modeOf(9)))); }, 4, "" },
        { "private from is not spoken", [] { return QVariant(int(speechVolumeOfMode(modeOf(4)))); }, {},
            "EChatmessageMode 4 has no speech volume!" },
        { "41 is no mode", [] { return QVariant(int(toChatmessageMode(41))); }, {},
            "EChatmessageMode 41 couldn't be converted" },
        { "55 is no mode", [] { return QVariant(int(toChatmessageMode(55))); }, {},
            "EChatmessageMode 55 couldn't be converted" },
        { "48 is the server log", [] { return QVariant(int(toChatmessageMode(48))); },
            int(EChatmessageMode::GAME_SERVERLOG), "" },
        { "47 is not sent", [] { return QVariant(fromChatmessageMode(modeOf(47))); }, {},
            "EChatmessageMode 47 couldn't be converted" },
        { "yell is sent as itself", [] { return QVariant(fromChatmessageMode(EChatmessageMode::YELL)); }, 3u, "" },
        { "a join event", [] { return QVariant(int(toChannelEvent(0))); }, 0, "" },
        { "a pending event", [] { return QVariant(int(toChannelEvent(4))); }, 4, "" },
        { "event 5", [] { return QVariant(int(toChannelEvent(5))); }, {}, "EChannelEvent 5 couldn't be converted" },
    };
    for (const auto& Case : Cases) {
        QVariant Result;
        // If the lookup throws, the assignment does not happen and Result stays invalid. For the
        // volume of mode 4 just the error text is compared, while mode 52 must give an empty text
        // and the value 3.
        EXPECT_EQ(thrownText([&] { Result = Case.lookup(); }), Case.thrown) << Case.name;
        if (Case.expected.isValid()) {
            EXPECT_EQ(Result, Case.expected) << Case.name;
        }
    }
}

TEST(ChatmessageModeTest, EveryProtocolModeConvertsBothWays)
{
    // A number counts as a mode when its conversion does not throw, so 41 and 55 drop out and 48
    // stays in. Whoever adds or removes a convertible mode has to adjust the total of 51.
    int Modes = 0;
    for (quint32 Value = 0; Value < 256; ++Value) {
        const bool IsMode = thrownText([&] { toChatmessageMode(Value); }).empty();
        if (IsMode) {
            ++Modes;
            // Getting the same number back also proves that no two protocol numbers share one
            // mode.
            EXPECT_EQ(fromChatmessageMode(toChatmessageMode(Value)), Value);
        }
    }
    EXPECT_EQ(Modes, 51);
}

TEST(ChatmessageModeTest, ClientLinesAreStampedWithTheSessionClock)
{
    auto pClock = std::make_shared<testsupport::TManualClock>();
    TClientChatEntryFactory Factory(pClock);
    // The entries are made while the table is built, and the clock is not moved afterwards, so
    // their times must equal the current time of the clock.
    const struct
    {
        TChatEntry entry;
        const char* text;
        QColor color;
    } Cases[] = {
        { Factory.closedChannelEntry(), "chat_channel_closed_message", QColor(248, 96, 96) },
        { Factory.closedTeamFinderChannelEntry(), "chat_team_finder_channel_closed_message", QColor(248, 96, 96) },
        { Factory.helpChannelIntroductionEntry(), "chat_help_channel_introduction", QColor(240, 240, 240) },
        { Factory.advertisingChannelIntroductionEntry(), "chat_advertising_channel_introduction",
            QColor(240, 240, 240) },
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Case.entry.type, EChatEntryType::PLAIN) << Case.text;
        // The expected texts are ids and not readable wording, which fits a run where no
        // translator is installed.
        EXPECT_EQ(Case.entry.text, QString::fromLatin1(Case.text));
        EXPECT_EQ(Case.entry.color, Case.color) << Case.text;
        EXPECT_EQ(Case.entry.time, pClock->dateTime) << Case.text;
    }
}

} // namespace
