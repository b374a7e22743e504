/*
 * Feeds hand-built protocol records to a real TChatProtocolMessageHandler and checks where their
 * content ends up: in a chat channel, in the server log, in the texts on the map or in a numerical
 * effect. The fixture wires the handler to real channel and text storages that share one manual
 * clock, so times can be compared exactly. Effects and loot prices are replaced by small
 * subclasses that record or give a fixed answer. Options are set on a shared object, and a test
 * that changes one also notifies the handler before it sends the next record.
 */
#include "support/TSoundHelperSpy.h"
#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "chat/overlaytexts/TNpcSpeechBubble.h"
#include "chat/overlaytexts/TPersonalizedSpeechBubble.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "chat/TWhiteBlacklist.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "shared/net/TZarnoUrlTools.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace zarno::chat;
using zarno::config::EClientOption;
namespace protocol = zarno::protobuf::protocol;

// Keeps the numbers the handler hands over instead of showing them.
class TRecordingEffectStorage : public zarno::effects::TEffectStorage
{
public:
    TRecordingEffectStorage()
        : zarno::effects::TEffectStorage(100)
    {
    }
    // The base class is not called. The vector keeps the effects in order of arrival and holds
    // them alive through the shared pointers, so a test can inspect them after the handler has
    // returned.
    void addNumericalEffect(const std::shared_ptr<zarno::effects::TNumericalEffect>& pEffect) override
    {
        numbers.push_back(pEffect);
    }
    std::vector<std::shared_ptr<zarno::effects::TNumericalEffect>> numbers;
};

// Every looted object is worth a red name.
class TRedLootPrices : public zarno::cyclopedia::TItemPriceStorage
{
public:
    TRedLootPrices()
        : zarno::cyclopedia::TItemPriceStorage(nullptr, nullptr)
    {
    }
    // The object id is ignored and the text is wrapped in a colour coding, so "cheese" comes back
    // as {#ff0000|cheese}.
    QString colorCodeByLootValue(const QString& Text, quint16) override
    {
        return QStringLiteral("{#ff0000|%1}").arg(Text);
    }
};

// Statement id 7, level 30 and the position (X, 200, 7) are fixed here and compared as literals in
// the tests, so a change has to be made in both places. X can be varied to let a line come from
// another field. The channel id is left unset; a test that needs one adds it to the returned
// record.
protocol::GameserverMessageTalk talkRecord(
    protocol::EChatmessageMode Mode, const char* pSpeaker, const char* pText, quint32 X = 100)
{
    protocol::GameserverMessageTalk Talk;
    Talk.set_statement_id(7);
    Talk.set_speaker_name(pSpeaker);
    Talk.set_speaker_level(30);
    Talk.set_mode(Mode);
    Talk.mutable_position()->set_x(X);
    Talk.mutable_position()->set_y(200);
    Talk.mutable_position()->set_z(7);
    Talk.set_text(pText);
    return Talk;
}

// Position, values, colours and channel id stay unset. The damage test and the sweep over the
// modes add what they need to the returned record.
protocol::GameserverMessageMessage messageRecord(protocol::EChatmessageMode Mode, const char* pText)
{
    protocol::GameserverMessageMessage Message;
    Message.set_mode(Mode);
    Message.set_text(pText);
    return Message;
}

class ChatProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    ChatProtocolMessageHandlerTest()
    {
        // These options start switched on for each test, so a test about one of them just has to
        // turn that one off. They are set before the handler is built, and no change notification
        // follows. Options missing from this list, such as the one for store messages, are set by
        // the tests that depend on them.
        for (const auto Option : { EClientOption::gameWindowShowMessages, EClientOption::gameWindowShowOwnSpells,
                 EClientOption::gameWindowShowOthersSpells, EClientOption::gameWindowShowTextualEffects,
                 EClientOption::gameWindowShowPrivateMessages, EClientOption::gameWindowShowLootMessages,
                 EClientOption::consoleShowStatusMessagesOwn, EClientOption::consoleShowEventMessages,
                 EClientOption::consoleShowInfoMessages, EClientOption::consoleShowJoinLeaveMessages,
                 EClientOption::openNewPrivateMessagesInNewTab }) {
            Options->setBoolOption(Option, true);
        }
        // The spell test relies on this name to tell the player's own spells from those of others.
        pPlayer->setName(QStringLiteral("Orrin"));
        pHandler = std::make_unique<TChatProtocolMessageHandler>(std::make_shared<TRedLootPrices>(), Effects, Texts,
            Channels, Clock, Options, std::make_shared<zarno::shared::TZarnoUrlTools>(), pPlayer);
        // The channel storage learns about the player through its own call, with the same creature
        // object the handler was given in its constructor.
        Channels->onPlayerCreatureAddedToCreatureStorage(pPlayer);
        // The type alone is kept, which is enough to count the published actions and tell them
        // apart. The connection has the handler as its sender and ends when the handler is
        // destroyed.
        QObject::connect(pHandler.get(), &TChatProtocolMessageHandler::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction->type()); });
    }

    // Sets the option first and notifies the handler second, so that the handler sees the new
    // value when it reacts. The fixture makes no connection between the two objects, hence the
    // call by hand. It takes a bool; an integer option needs both steps written out.
    void option(EClientOption Option, bool Value)
    {
        Options->setBoolOption(Option, Value);
        pHandler->onChatProtocolMessageHandlerOptionsChanged();
    }
    // Collects the lines from firstId up to, but not including, afterLastId. A null channel gives
    // an empty list instead of a crash, so an isEmpty check on the result also holds when the
    // channel does not exist.
    QStringList texts(const std::shared_ptr<TChatChannel>& pChannel) const
    {
        QStringList Texts;
        if (!pChannel)
            return Texts;
        for (auto Id = pChannel->firstId(); Id < pChannel->afterLastId(); ++Id)
            Texts.append(pChannel->entry(Id).text);
        return Texts;
    }
    QStringList localChat() const { return texts(Channels->localChatChannel()); }
    QStringList serverLog() const { return texts(Channels->serverLogChannel()); }
    // Installs a new list that holds just this name. A second call therefore replaces the first
    // name instead of adding to it, and settings made on an earlier list are lost.
    void ignore(const char* pName)
    {
        auto pList = std::make_shared<TWhiteBlacklist>(Options);
        pList->addBlacklistEntry(QString::fromLatin1(pName), false);
        pHandler->setWhiteBlacklist(pList);
    }

    // Members are initialised in the order of their declaration, and Clock must precede Texts and
    // Channels because their initialisers pass it on. The handler pointer stays null until the
    // constructor body, when its collaborators exist.
    std::shared_ptr<testsupport::TManualClock> Clock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::config::TClientOptions> Options = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<TTextStorage> Texts = std::make_shared<TTextStorage>(Clock, 10, 9);
    std::shared_ptr<TChatChannelStorage> Channels
        = std::make_shared<TChatChannelStorage>(100, std::make_shared<TClientChatEntryFactory>(Clock));
    std::shared_ptr<TRecordingEffectStorage> Effects = std::make_shared<TRecordingEffectStorage>();
    std::shared_ptr<zarno::creatures::TCreature> pPlayer = zarno::creatures::TCreature::create(0x10000001);
    std::unique_ptr<TChatProtocolMessageHandler> pHandler;
    std::vector<int> Published;
};

TEST_F(ChatProtocolMessageHandlerTest, ASayBecomesALocalLineAndABubble)
{
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_SAY, "Maren", "hello there"));
    EXPECT_EQ(localChat(), QStringList { "hello there" });
    const auto Line = Channels->localChatChannel()->entry(Channels->localChatChannel()->firstId());
    EXPECT_EQ(Line.speaker, QStringLiteral("Maren"));
    EXPECT_EQ(Line.level, 30);
    EXPECT_EQ(Line.statementId, 7u);
    // The manual clock is not moved between handling and check, so the stored time can be compared
    // for equality.
    EXPECT_EQ(Line.time, Clock->dateTime);
    ASSERT_EQ(Texts->speechBubbleCount(), 1);
    const auto pBubble = Texts->speechBubble(0);
    EXPECT_EQ(pBubble->speaker(), QStringLiteral("Maren"));
    EXPECT_EQ(pBubble->volume(), ESpeechVolume::NORMAL);
    EXPECT_EQ(pBubble->position(), zarno::worldmap::TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(pBubble->color(), QColor(240, 240, 0));

    // The option governs the bubble alone: the second line still reaches local chat, which makes
    // two lines, while the bubble count stays at the one from before. The second line is spoken at
    // x 101, away from the field of the first bubble.
    option(EClientOption::gameWindowShowMessages, false);
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_SAY, "Maren", "again", 101));
    EXPECT_EQ(localChat().size(), 2);
    EXPECT_EQ(Texts->speechBubbleCount(), 1) << "nothing on the map without on-map messages";
}

TEST_F(ChatProtocolMessageHandlerTest, ABlackListedSayIsDroppedWhileABarkStillShows)
{
    // The entry is in lower case and the speaker is "Maren", so the match must disregard case for
    // the line to be dropped.
    ignore("maren");
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_SAY, "Maren", "hello"));
    EXPECT_TRUE(localChat().isEmpty());
    EXPECT_FALSE(Texts->hasSpeechBubbles());
    // The same listed name passes in a bark mode, which is not subject to the list. The bubble is
    // shown with an empty header.
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_BARK_LOW, "Maren", "Grr"));
    ASSERT_EQ(Texts->speechBubbleCount(), 1);
    EXPECT_TRUE(Texts->speechBubble(0)->header().isEmpty());

    // Null is a valid argument and switches the filter off. The exact comparison below also shows
    // that the bark was not written to local chat, because "hello" is the one line there.
    pHandler->setWhiteBlacklist(nullptr);
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_SAY, "Maren", "hello"));
    EXPECT_EQ(localChat(), QStringList { "hello" }) << "without a list nothing is dropped";
}

TEST_F(ChatProtocolMessageHandlerTest, SpellsAndYellsFollowTheirOptionsAndFilters)
{
    option(EClientOption::gameWindowShowOwnSpells, false);
    // The speaker "orrin" differs from the player's name "Orrin" in case and still counts as the
    // player, so the option for own spells applies. It suppresses the bubble and leaves the chat
    // line alone.
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_SPELL, "orrin", "lux"));
    EXPECT_EQ(localChat(), QStringList { "lux" });
    EXPECT_FALSE(Texts->hasSpeechBubbles()) << "the player's own spell with own spells off";
    // The option for the spells of others is still on, so the same words from another speaker do
    // get a bubble.
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_SPELL, "Maren", "lux"));
    EXPECT_EQ(Texts->speechBubbleCount(), 1) << "another's spell";

    // A yell is turned into capitals before it is stored: "over here" becomes "OVER HERE".
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_YELL, "Maren", "over here"));
    EXPECT_EQ(localChat().last(), QStringLiteral("OVER HERE"));
    // This list has no names on it, so the yell is refused for its mode and not for its speaker.
    // The three lines that remain are the two spells and the first yell.
    auto pList = std::make_shared<TWhiteBlacklist>(Options);
    pList->setIgnoreYelling(true);
    pHandler->setWhiteBlacklist(pList);
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_YELL, "Maren", "again"));
    EXPECT_EQ(localChat().size(), 3) << "a filtered yell is dropped entirely";
}

TEST_F(ChatProtocolMessageHandlerTest, AnNpcConversationOpensItsBubbleAndTheNpcChannel)
{
    // The start block opens the bubble, and the follow-up from the same speaker joins it, which is
    // why the count below is 1 and not 2.
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_NPC_FROM_START_BLOCK, "Ardel", "Hi {bank}"));
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_NPC_FROM, "Ardel", "more"));
    ASSERT_EQ(Texts->npcSpeechBubbleCount(), 1);
    EXPECT_EQ(Texts->npcSpeechBubble(0).npcName(), QStringLiteral("Ardel"));
    EXPECT_TRUE(Texts->hasVisibleNpcSpeechBubble());
    // The test opens no channel itself, so an identifier of kind Npc in the storage can come only
    // from the handling of the two records.
    const auto Identifiers = Channels->channelIdentifiers();
    EXPECT_TRUE(std::any_of(
        Identifiers.begin(), Identifiers.end(), [](const auto& pId) { return pId->kind() == EChatChannelKind::Npc; }));
}

TEST_F(ChatProtocolMessageHandlerTest, DamageNumbersSkipZeroAndTheServerLogFollowsItsOption)
{
    // With this option off the log line is left out, but the number over the map still appears.
    // The two outputs are decided separately.
    option(EClientOption::consoleShowStatusMessagesOwn, false);
    auto Damage = messageRecord(protocol::CHATMESSAGE_MODE_DAMAGE_DEALED, "You deal 25 damage.");
    Damage.mutable_position()->set_x(10);
    Damage.mutable_position()->set_y(11);
    Damage.mutable_position()->set_z(7);
    // The record carries two values. The 25 yields an effect and the secondary 0 yields none, so
    // one number is expected. The colour sent as 180 arrives at the effect as QColor(255, 0, 0).
    Damage.set_value(25);
    Damage.set_color(180);
    Damage.set_secondary_value(0);
    Damage.set_secondary_color(5);
    // The clock must be set before the record is handled, because the effect takes its start time
    // from the clock at that moment.
    Clock->setMilliseconds(1234);
    pHandler->handleMessageMessage(Damage);
    ASSERT_EQ(Effects->numbers.size(), 1u);
    EXPECT_EQ(Effects->numbers[0]->getValue(), 25);
    EXPECT_EQ(Effects->numbers[0]->getColor(), QColor(255, 0, 0));
    EXPECT_EQ(Effects->numbers[0]->getStartTime(), 1234);
    EXPECT_EQ(Effects->numbers[0]->getCoordinate(), zarno::worldmap::TWorldMapCoordinate(10, 11, 7));
    EXPECT_TRUE(serverLog().isEmpty());

    option(EClientOption::consoleShowStatusMessagesOwn, true);
    // The same record is sent again with the option on. The first one is not logged belatedly, so
    // the log holds a single line.
    pHandler->handleMessageMessage(Damage);
    EXPECT_EQ(serverLog(), QStringList { "You deal 25 damage." });
}

TEST_F(ChatProtocolMessageHandlerTest, MessagesGoToTheirOnMapPlaces)
{
    // The fixture does not set this option, so the test switches it off explicitly before it
    // relies on the store message staying off the map.
    option(EClientOption::gameWindowShowStoreMessages, false);
    pHandler->handleMessageMessage(messageRecord(protocol::CHATMESSAGE_MODE_FAILURE, "You cannot use this."));
    EXPECT_TRUE(Texts->isStatusTextVisible());
    EXPECT_EQ(Texts->statusText(), QStringLiteral("You cannot use this."));
    EXPECT_TRUE(serverLog().isEmpty()) << "a failure never reaches the log";

    // A look text is shown as plain text, unlike the loot text, which is handed over as HTML.
    pHandler->handleMessageMessage(messageRecord(protocol::CHATMESSAGE_MODE_LOOK, "You see a lamp."));
    EXPECT_EQ(Texts->informationText(), QStringLiteral("You see a lamp."));
    EXPECT_FALSE(Texts->isInformationTextHtml());
    pHandler->handleMessageMessage(messageRecord(protocol::CHATMESSAGE_MODE_STORE, "Bought."));
    EXPECT_FALSE(Texts->isGameMessageVisible()) << "store messages need their own option";
    pHandler->handleMessageMessage(messageRecord(protocol::CHATMESSAGE_MODE_GAME_HIGHLIGHT, "Server save."));
    EXPECT_EQ(Texts->gameMessageText(), QStringLiteral("Server save."));
    // The log keeps the order of handling. The store line is in it although it was not shown on
    // the map, so its option affects the screen alone, and the failure text is absent.
    EXPECT_EQ(serverLog(), (QStringList { "You see a lamp.", "Bought.", "Server save." }));
}

TEST_F(ChatProtocolMessageHandlerTest, LootIsEscapedForTheScreenAndKeepsItsCodingsForTheChannel)
{
    // This option is an integer, so the bool helper of the fixture does not fit and the handler is
    // notified on the next line.
    Options->setIntOption(EClientOption::colorizeLootStyle, 1);
    pHandler->onChatProtocolMessageHandlerOptionsChanged();
    // The text has markup characters inside a coding and an ampersand outside one, since both
    // places need escaping. On the way to the screen {3032|cheese} first becomes {#ff0000|cheese}
    // and then a red font element, while the angle brackets around "img src=x" turn into entities
    // and are displayed as text.
    pHandler->handleMessageMessage(messageRecord(
        protocol::CHATMESSAGE_MODE_LOOT, "Loot of a rat: {3031|<img src=x>} & {3032|cheese}"));
    EXPECT_TRUE(Texts->isInformationTextHtml());
    EXPECT_EQ(Texts->informationText(), QStringLiteral("Loot of a rat: <font color=\"#ff0000\">&lt;img src=x&gt;</font> "
                                                       "&amp; <font color=\"#ff0000\">cheese</font>"));
    EXPECT_EQ(Texts->informationTextColor(), QColor(240, 240, 240));
    // The channel line gets the colours as codings and is not escaped. Brackets and ampersand stay
    // as they were sent, so the stored text is not HTML.
    EXPECT_EQ(serverLog(), QStringList { "Loot of a rat: {#ff0000|<img src=x>} & {#ff0000|cheese}" });
}

TEST_F(ChatProtocolMessageHandlerTest, AChannelNoticeNamesThePlayerForTheBlackList)
{
    // The record has no field for the player, so the name is taken from the wording of the notice:
    // the part before "invites you to" gives Kim, and the part before the possessive in "Bo's
    // Channel" gives Bo. A text without such a name gives an empty string.
    EXPECT_EQ(TChatProtocolMessageHandler::channelManagementName(QStringLiteral("Kim invites you to X")),
        QStringLiteral("Kim"));
    EXPECT_EQ(TChatProtocolMessageHandler::channelManagementName(
                  QStringLiteral("You have been excluded from the channel Bo's Channel.")),
        QStringLiteral("Bo"));
    EXPECT_TRUE(TChatProtocolMessageHandler::channelManagementName(QStringLiteral("Welcome.")).isEmpty());

    ignore("kim");
    // The two notices differ in the name alone, so the list is what removes the first one. The
    // channel id is unset in both and reads as 0.
    pHandler->handleMessageMessage(messageRecord(protocol::CHATMESSAGE_MODE_CHANNEL_MANAGEMENT, "Kim invites you to X"));
    pHandler->handleMessageMessage(messageRecord(protocol::CHATMESSAGE_MODE_CHANNEL_MANAGEMENT, "Ann invites you to X"));
    EXPECT_EQ(serverLog(), QStringList { "Ann invites you to X" }) << "no channel 0 open: to the server log";
}

TEST_F(ChatProtocolMessageHandlerTest, AChannelListEndsWithTheNpcAndLootChannels)
{
    // The server names two channels and the handler reports four. An ordinary id becomes a
    // ServerChannel, 65535 becomes the offer of an own private channel, and the Npc and Loot
    // entries are appended after those from the record.
    protocol::GameserverMessageChannels Message;
    auto* pFirst = Message.add_channels();
    pFirst->set_channel_id(1);
    pFirst->set_name("Trade");
    auto* pOwn = Message.add_channels();
    pOwn->set_channel_id(65535);
    pOwn->set_name("Private Chat Channel");
    std::vector<EChatChannelKind> Kinds;
    // The list is delivered by a signal, so the connection has to exist before the record is
    // handled. The lambda runs directly during the emit, and Kinds is complete when the handler
    // returns.
    QObject::connect(pHandler.get(), &TChatProtocolMessageHandler::currentlyAvailableChannels,
        [&Kinds](const TChatChannelIdentifierList& List) {
            for (const auto& pIdentifier : List)
                Kinds.push_back(pIdentifier->kind());
        });
    pHandler->handleChannelsMessage(Message);
    EXPECT_EQ(Kinds,
        (std::vector<EChatChannelKind> { EChatChannelKind::ServerChannel, EChatChannelKind::OwnPrivateChannelOffer,
            EChatChannelKind::Npc, EChatChannelKind::Loot }));
}

TEST_F(ChatProtocolMessageHandlerTest, ANewPartnerOpensAQuietChannelAndTheLineSounds)
{
    // The spy is created before the record is handled, so that a sound played during the handling
    // is recorded.
    testsupport::TSoundHelperSpy Sounds;
    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_PRIVATE_FROM, "Ysolde", "psst"));
    // The lookup uses a newly made identifier with the same name, so it depends on identifiers
    // being compared by value and not by address.
    const auto pChannel
        = Channels->channelByIdentifier(std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Ysolde")));
    ASSERT_NE(pChannel, nullptr);
    EXPECT_EQ(texts(pChannel), QStringList { "psst" });
    // One published action and one sound id are expected together: opening the channel adds no
    // sound of its own to that of the line.
    EXPECT_EQ(Published, std::vector<int> { zarno::input::GAMEACTION_OpenMessageToChatChannel });
    EXPECT_EQ(Sounds.soundIds(), std::vector<int> { 2782 });
    EXPECT_EQ(Texts->privateMessageText(), QStringLiteral("Ysolde:\npsst"));

    pHandler->handleTalkMessage(talkRecord(protocol::CHATMESSAGE_MODE_PRIVATE_FROM, "Ysolde", "again"));
    EXPECT_EQ(Published.size(), 1u) << "an open channel is not opened again";
}

TEST_F(ChatProtocolMessageHandlerTest, JoinAndLeaveLinesReachOnlyOpenChannels)
{
    Channels->openChannelById(20, QStringLiteral("Guild"), false, {}, {}, Clock->dateTime);
    protocol::GameserverMessageChannelEvent Join;
    Join.set_channel_id(20);
    Join.set_name("Maren");
    Join.set_event(protocol::CHANNEL_EVENT_JOIN);
    pHandler->handleChannelEventMessage(Join);
    // The record is reused with an id that no open channel has. The line is dropped and not
    // diverted to the server log, in contrast to a channel management notice, which does go there.
    Join.set_channel_id(21);
    pHandler->handleChannelEventMessage(Join);
    // The name is followed directly by the translated text, with no separator added between them.
    // Both sides use qtTrId, which returns the id itself when no translation is loaded, so the
    // comparison holds either way.
    EXPECT_EQ(texts(Channels->channelById(20)).last(), QStringLiteral("Maren") + qtTrId("chat_user_entered_channel"));
    EXPECT_TRUE(serverLog().isEmpty());
}

TEST_F(ChatProtocolMessageHandlerTest, ARecordWithoutAModeShowsNothingAndNoTextIsLogged)
{
    // A record whose mode is absent (and none kept among its unknown fields) is mode 0 and shows nothing.
    testsupport::TLogCapture Log;
    // Position, level, statement id and channel are left out along with the mode, so the handler
    // has to cope with a nearly empty record.
    protocol::GameserverMessageTalk Nothing;
    Nothing.set_speaker_name("Maren");
    Nothing.set_text("secret words");
    pHandler->handleTalkMessage(Nothing);
    EXPECT_TRUE(localChat().isEmpty());
    EXPECT_FALSE(Log.contains(QStringLiteral("secret words")));
}

// A mode the reader kept because the enumeration lacks it reaches the conversion, which refuses it: the message is
// dropped with the conversion's error, and nothing of it is written or logged.
TEST_F(ChatProtocolMessageHandlerTest, AModeTheEnumerationLacksIsRefusedByTheConversion)
{
    // Both contents are noted before the loop, so the later checks show that nothing was added,
    // whatever was there to begin with.
    const QStringList LocalBefore = localChat();
    const QStringList ServerLogBefore = serverLog();
    for (const int Mode : { 41, 55 }) {
        SCOPED_TRACE(Mode);
        // The capture is new for each mode, so the refusals counted below belong to the current
        // mode alone.
        testsupport::TLogCapture Log;
        protocol::GameserverMessageTalk Talk;
        Talk.set_speaker_name("Maren");
        Talk.set_text("secret words");
        // Protobuf keeps an enumeration value it does not know as a varint in the unknown fields,
        // under the number of the field. Adding it by hand recreates the state after parsing,
        // which the typed setter is not meant to produce.
        protocol::appendUnknownVarint(*Talk.mutable_unknown_fields(), Talk.kModeFieldNumber, Mode);
        pHandler->handleTalkMessage(Talk);
        protocol::GameserverMessageMessage Message;
        Message.set_text("secret words");
        protocol::appendUnknownVarint(*Message.mutable_unknown_fields(), Message.kModeFieldNumber, Mode);
        pHandler->handleMessageMessage(Message);
        const QString Refused = QStringLiteral("EChatmessageMode %1 couldn't be converted").arg(Mode);
        // Two matches are expected, one from the talk record and one from the message record.
        EXPECT_EQ(Log.messages().filter(Refused).size(), 2) << Log.messages().join('\n').toStdString();
        EXPECT_EQ(localChat(), LocalBefore);
        EXPECT_EQ(serverLog(), ServerLogBefore);
        EXPECT_FALSE(Log.contains(QStringLiteral("secret words")));
    }
}

} // namespace

namespace {

// A sweep for completeness: it does not check where the texts end up, just that no handler throws
// and that the log stays free of the message text. Placement is the business of the tests above.
TEST_F(ChatProtocolMessageHandlerTest, EveryModeOfTalkAndMessageIsHandledWithoutAnythingLeavingTheSlots)
{
    // Every option on, so that every road is taken; a known speaker on the black list but exempt modes pass.
    for (const auto Option : { EClientOption::gameWindowShowBoostedCreatureMessages,
             EClientOption::gameWindowShowOfflineTrainingMessages, EClientOption::gameWindowShowStoreMessages,
             EClientOption::gameWindowShowPotionMessages, EClientOption::gameWindowShowHotkeyUsageMessages,
             EClientOption::consoleShowStatusMessagesOfOthers }) {
        Options->setBoolOption(Option, true);
    }
    pHandler->onChatProtocolMessageHandlerOptionsChanged();
    Channels->openChannelById(12, QStringLiteral("Guild"), false, {}, {}, Clock->dateTime);
    testsupport::TLogCapture Log;
    // The range has gaps, such as 41, which the validity check skips. Values outside the
    // enumeration are covered by the test before this one.
    for (int Mode = 0; Mode <= 55; ++Mode) {
        if (!protocol::EChatmessageMode_IsValid(Mode))
            continue;
        auto Talk = talkRecord(static_cast<protocol::EChatmessageMode>(Mode), "Maren", "the secret text");
        // Channel 12 was opened above, so modes that write to a numbered channel find one.
        Talk.set_channel_id(12);
        EXPECT_NO_THROW(pHandler->handleTalkMessage(Talk)) << Mode;
        auto Message = messageRecord(static_cast<protocol::EChatmessageMode>(Mode), "the secret text");
        Message.set_channel_id(12);
        // The value is not zero because a zero produces no number, as the damage test shows, and
        // the effect path would then be skipped.
        Message.set_value(3);
        EXPECT_NO_THROW(pHandler->handleMessageMessage(Message)) << Mode;
    }
    // The values 0 to 4 run from the join event to the pending event; 5 is not convertible to a
    // channel event.
    for (int Event = 0; Event <= 4; ++Event) {
        protocol::GameserverMessageChannelEvent Message;
        Message.set_channel_id(12);
        Message.set_name("Maren");
        Message.set_event(static_cast<protocol::EChannelEvent>(Event));
        EXPECT_NO_THROW(pHandler->handleChannelEventMessage(Message)) << Event;
    }
    // The searched word is part of the wording of the handler's log line, so the two have to be
    // changed together.
    EXPECT_FALSE(Log.contains(QStringLiteral("dropped"))) << "no routed mode lacks its colour or volume";
    EXPECT_FALSE(Log.contains(QStringLiteral("the secret text")));
}

} // namespace
