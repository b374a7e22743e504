/*
 * Feeds game actions to a chat action handler and checks both of its outlets: the protocol
 * messages it emits as signals, and the changes it makes to channels, on-screen texts and options.
 * The fixture shares those objects with the handler, so a test looks at the very state the handler
 * works on, and one manual clock serves them. Talk messages are kept whole, while join, leave,
 * close and open messages become short strings in a single list that also preserves their order. A
 * fresh storage already holds the local chat and the server log, which is why both appear in each
 * expected channel list.
 */
#include "support/TSoundHelperSpy.h"
#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/TChatGameActionHandler.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "chat/channels/TNpcChatChannelIdentifier.h"
#include "chat/channels/TOwnPrivateChannelToOpenIdentifier.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "chat/TWhiteBlacklist.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/chat/TGameActionIgnoreName.h"
#include "chat/TGameActionSendChatMessageToNpc.h"
#include "chat/TGameActionSendChatMessageWithRecipient.h"
#include "chat/TGameActionSendChatMessageWithSpeechVolume.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/contexts/TLocationNPCChatKeywordGameActionContext.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::chat;
using namespace zarno::input;
namespace protocol = zarno::protobuf::protocol;

class ChatGameActionHandlerTest : public ::testing::Test
{
protected:
    ChatGameActionHandlerTest()
    {
        // Set explicitly, so that the tests do not lean on the option's default.
        Options->setBoolOption(zarno::config::EClientOption::gameWindowShowMessages, true);
        // Connected without a receiver object, the lambdas run inside the emitting call, so a
        // message emitted during act is already recorded when act returns.
        QObject::connect(&Handler, &TChatGameActionHandler::sendTalkMessage,
            [this](const protocol::GameclientMessageTalk& Talk) { Talks.push_back(Talk); });
        QObject::connect(&Handler, &TChatGameActionHandler::sendJoinChannel,
            [this](const protocol::GameclientMessageJoinChannel& Join) { Sent.push_back("join " + QString::number(Join.channel_id())); });
        QObject::connect(&Handler, &TChatGameActionHandler::sendLeaveChannel,
            [this](const protocol::GameclientMessageLeaveChannel& Leave) { Sent.push_back("leave " + QString::number(Leave.channel_id())); });
        QObject::connect(&Handler, &TChatGameActionHandler::sendCloseNPCChannel,
            [this](const protocol::GameclientMessageCloseNPCChannel&) { Sent.push_back("close npc"); });
        QObject::connect(&Handler, &TChatGameActionHandler::sendOpenChannel,
            [this](const protocol::GameclientMessageOpenChannel&) { Sent.push_back("open own"); });
    }

    void act(const std::shared_ptr<IGameAction>& pAction) { Handler.handleGameAction(pAction); }
    void channelAction(int Type, std::shared_ptr<TChatChannelIdentifierBase> pChannel)
    {
        act(std::make_shared<TGameActionChatChannel>(Type, std::move(pChannel)));
    }
    // Keeps the storage's order, so comparisons with this list check the position of a channel as
    // well as its presence.
    std::vector<EChatChannelKind> kinds() const
    {
        std::vector<EChatChannelKind> Kinds;
        for (const auto& pIdentifier : Channels->channelIdentifiers())
            Kinds.push_back(pIdentifier->kind());
        return Kinds;
    }
    QStringList texts(const std::shared_ptr<TChatChannel>& pChannel) const
    {
        QStringList Texts;
        // Starts at firstId and not at 0, because ids of dropped lines no longer give their text.
        // In an empty channel both ends are equal and the list stays empty.
        for (auto Id = pChannel->firstId(); Id < pChannel->afterLastId(); ++Id)
            Texts.append(pChannel->entry(Id).text);
        return Texts;
    }

    // Members are initialised in the order they are declared. The clock has to come first and
    // Handler after Channels, Texts and Options, or it would be built from pointers that do not
    // exist yet.
    std::shared_ptr<testsupport::TManualClock> Clock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::config::TClientOptions> Options = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<TTextStorage> Texts = std::make_shared<TTextStorage>(Clock, 10, 9);
    std::shared_ptr<TChatChannelStorage> Channels
        = std::make_shared<TChatChannelStorage>(100, std::make_shared<TClientChatEntryFactory>(Clock));
    TChatGameActionHandler Handler { Channels, Texts, Options, Clock };
    std::vector<protocol::GameclientMessageTalk> Talks;
    QStringList Sent;
};

TEST_F(ChatGameActionHandlerTest, ClosingTheNpcChannelTellsTheServerWhileTheLocalChatStays)
{
    Channels->openChannel(std::make_shared<TNpcChatChannelIdentifier>(), false);
    // A second identifier object is passed on purpose: the channel has to be found by what the
    // identifier means, not by its address.
    channelAction(45, std::make_shared<TNpcChatChannelIdentifier>());
    EXPECT_EQ(Sent, QStringList { "close npc" });
    EXPECT_EQ(kinds(), (std::vector<EChatChannelKind> { EChatChannelKind::LocalChat, EChatChannelKind::ServerLog }));

    // The local chat cannot be closed. The action neither sends a message nor changes the list.
    channelAction(45, std::make_shared<TLocalChatChannelIdentifier>());
    EXPECT_EQ(Sent.size(), 1);
    EXPECT_EQ(kinds(), (std::vector<EChatChannelKind> { EChatChannelKind::LocalChat, EChatChannelKind::ServerLog }));
}

TEST_F(ChatGameActionHandlerTest, AClosedPrivateChannelIsLeftWithoutTellingTheServerButChannelFiveAlwaysTells)
{
    Channels->openChannelById(42, QStringLiteral("Orrin's Channel"), true, {}, {}, Clock->dateTime);
    // Closing by id comes before the action, and that is what keeps the leave message from going
    // out. The action must still take the channel out of the storage.
    Channels->closeChannelById(42);
    channelAction(45, std::make_shared<TChannelIDChatChannelIdentifier>(42, QStringLiteral("Orrin's Channel")));
    EXPECT_TRUE(Sent.isEmpty());
    EXPECT_EQ(kinds(), (std::vector<EChatChannelKind> { EChatChannelKind::LocalChat, EChatChannelKind::ServerLog }))
        << "still removed";

    // Not closed beforehand, so leaving it does tell the server.
    Channels->openChannelById(43, QStringLiteral("Bo's Channel"), false, {}, {}, Clock->dateTime);
    channelAction(45, std::make_shared<TChannelIDChatChannelIdentifier>(43, QStringLiteral("Bo's Channel")));
    // Channel 5 was not opened in this test, yet its leave message goes out, so sending it must
    // not depend on finding the channel in the storage.
    channelAction(45, std::make_shared<TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade")));
    EXPECT_EQ(Sent, (QStringList { "leave 43", "leave 5" }));
}

TEST_F(ChatGameActionHandlerTest, OpeningAServerChannelOnlyAsksTheServer)
{
    channelAction(43, std::make_shared<TChannelIDChatChannelIdentifier>(3, QStringLiteral("Help")));
    channelAction(43, std::make_shared<TOwnPrivateChannelToOpenIdentifier>(QStringLiteral("Private")));
    EXPECT_EQ(Sent, (QStringList { "join 3", "open own" }));
    // Neither request adds a channel. The list stays as it was, and only the two messages show
    // that something happened.
    EXPECT_EQ(kinds(), (std::vector<EChatChannelKind> { EChatChannelKind::LocalChat, EChatChannelKind::ServerLog }));
    // The NPC channel is the exception: it joins the end of the list at once and sends nothing, so
    // Sent keeps its two entries.
    channelAction(43, std::make_shared<TNpcChatChannelIdentifier>());
    EXPECT_EQ(kinds(),
        (std::vector<EChatChannelKind> {
            EChatChannelKind::LocalChat, EChatChannelKind::ServerLog, EChatChannelKind::Npc }))
        << "the NPC channel opens here";
    EXPECT_EQ(Sent.size(), 2);
}

TEST_F(ChatGameActionHandlerTest, TalkLeavesWithTheModeOfItsVolume)
{
    // Volume and mode are different numbers: volume 0 leaves as mode 2, 1 as mode 1 and 2 as mode
    // 3. The middle row would pass even if the volume were sent unchanged; the outer two prove the
    // mapping.
    const struct
    {
        qint32 Volume;
        int Mode;
    } Rows[] = { { 0, 2 }, { 1, 1 }, { 2, 3 } };
    for (const auto& Row : Rows)
        act(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hi"), Row.Volume));
    // Stops here on a wrong count, because the loop uses the same index for Talks and Rows and
    // would read past the three rows.
    ASSERT_EQ(Talks.size(), 3u);
    for (std::size_t Index = 0; Index < Talks.size(); ++Index) {
        EXPECT_EQ(Talks[Index].mode(), Rows[Index].Mode) << Index;
        EXPECT_EQ(Talks[Index].text(), "hi");
        // Presence is tested instead of value: in spoken talk these fields stay unset, which is
        // not the same as zero or empty.
        EXPECT_FALSE(Talks[Index].has_channel_id());
        EXPECT_FALSE(Talks[Index].has_receiver());
    }
    EXPECT_TRUE(texts(Channels->localChatChannel()).isEmpty()) << "no echo: the server sends the talk back";

    testsupport::TLogCapture Log;
    // A volume without a mode is refused: the count stays at three. The refusal is logged, but
    // without the text, so what the player typed does not reach the log.
    act(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("secret"), 3));
    EXPECT_EQ(Talks.size(), 3u) << "a bark cannot be spoken";
    EXPECT_TRUE(Log.contains(QStringLiteral("195")));
    EXPECT_FALSE(Log.contains(QStringLiteral("secret")));
}

TEST_F(ChatGameActionHandlerTest, APrivateMessageEchoesSilentlyAndTheAtFormGoesAsTheGamemastersOwn)
{
    auto pPlayer = zarno::creatures::TCreature::create(0x10000001);
    // Named before the storage is told of the creature, so the name is there from the start. The
    // same name is given to both messages below.
    pPlayer->setName(QStringLiteral("Orrin"));
    Channels->onPlayerCreatureAddedToCreatureStorage(pPlayer);
    // Making a send action plays the send sound; the spy listens from then on.
    const auto pPrivate = std::make_shared<TGameActionSendChatMessageWithRecipient>(
        QStringLiteral("psst"), QStringLiteral("Ysolde"), QStringLiteral("Orrin"), 8, 0);
    // Apart from the text, only the last argument differs from pPrivate, and it alone switches the
    // mode from PRIVATE_TO to GAMEMASTER_PRIVATE_TO.
    const auto pAtForm = std::make_shared<TGameActionSendChatMessageWithRecipient>(
        QStringLiteral("note"), QStringLiteral("Ysolde"), QStringLiteral("Orrin"), 8, 1);
    testsupport::TSoundHelperSpy Sounds;
    act(pPrivate);
    // Unlike spoken talk, a private message is written into a channel on this side at once. With
    // no private channel for Ysolde, the local chat takes it.
    EXPECT_EQ(texts(Channels->localChatChannel()), QStringList { "psst" }) << "no private channel open";
    EXPECT_TRUE(Sounds.soundIds().empty());
    act(pAtForm);
    ASSERT_EQ(Talks.size(), 2u);
    EXPECT_EQ(Talks[0].mode(), protocol::CHATMESSAGE_MODE_PRIVATE_TO);
    EXPECT_EQ(Talks[0].receiver(), "Ysolde");
    EXPECT_EQ(Talks[1].mode(), protocol::CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO);
    EXPECT_EQ(texts(Channels->localChatChannel()), (QStringList { "psst", "note" }));
    EXPECT_EQ(Channels->localChatChannel()->entry(Channels->localChatChannel()->firstId()).color,
        QColor(160, 160, 255));
}

TEST_F(ChatGameActionHandlerTest, IgnoringNeedsAListAndAnNpcKeywordMarksTheNpcChannel)
{
    // Without a list the action passes quietly: no crash and no line in the server log that would
    // claim the name is now ignored.
    act(std::make_shared<TGameActionIgnoreName>(QStringLiteral("Maren")));
    EXPECT_TRUE(texts(Channels->serverLogChannel()).isEmpty());
    auto pList = std::make_shared<TWhiteBlacklist>(Options);
    Handler.setWhiteBlacklist(pList);
    act(std::make_shared<TGameActionIgnoreName>(QStringLiteral("Maren")));
    // Added as Maren and found as maren, so the lookup disregards letter case.
    EXPECT_TRUE(pList->isBlacklisted(QStringLiteral("maren")));
    // The line shows the bare key because this test installs no translator.
    EXPECT_EQ(texts(Channels->serverLogChannel()), QStringList { "ignoring_player_log_message" });

    // Has to come before the marker action. A marker needs a line holding the keyword in braces,
    // and this message puts {bank} into the NPC channel, which the test does not open itself.
    act(std::make_shared<TGameActionSendChatMessageToNpc>(QStringLiteral("{bank}"), QStringLiteral("Orrin"), 8));
    ASSERT_EQ(Talks.size(), 1u);
    EXPECT_EQ(Talks[0].mode(), protocol::CHATMESSAGE_MODE_NPC_TO);
    act(std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("bank")), nullptr, 17));
    const auto pNpc = Channels->channelByIdentifier(std::make_shared<TNpcChatChannelIdentifier>());
    ASSERT_NE(pNpc, nullptr);
    ASSERT_NE(pNpc->tutorialMarker(), nullptr);
    EXPECT_EQ(pNpc->tutorialMarker()->markerId, 17);
    act(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_RemoveAllTutorialMarkers));
    // pNpc still points to the same channel, so this sees the marker removed and not a replaced
    // channel.
    EXPECT_EQ(pNpc->tutorialMarker(), nullptr);
}

TEST_F(ChatGameActionHandlerTest, ClearingTheOldestMessageAndTheJoinLeaveSwitch)
{
    Texts->addGameMessage(QStringLiteral("Server save."), Qt::white);
    act(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_ClearOldestMessageFromMapwindow));
    // No step here moves the clock, so the message cannot have run out of time; if it is gone, the
    // action removed it.
    Texts->update(Clock->currentMilliseconds());
    EXPECT_FALSE(Texts->isGameMessageVisible());
    // Hiding comes first and showing second, so the two checks cannot both pass on an option that
    // is never written.
    act(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_HideJoinLeaveMessages));
    EXPECT_FALSE(Options->getBoolOption(zarno::config::EClientOption::consoleShowJoinLeaveMessages));
    act(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_ShowJoinLeaveMessages));
    EXPECT_TRUE(Options->getBoolOption(zarno::config::EClientOption::consoleShowJoinLeaveMessages));
}

} // namespace
