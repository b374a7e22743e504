/*
 * Exercises the chat channel storage as a whole: which channels exist, where a line ends up, what
 * is signalled and which sound is played. Channels are looked up by the value of an identifier, so
 * tests may build a new identifier object to reach an existing channel. Lines whose channel is
 * missing go to a fallback channel or are dropped, depending on the method. Local chat and server
 * log are there from the start and stay. The fixture supplies a manual clock and a sound spy, and
 * the order of opening, closing and adding decides the entry ids the tests read.
 */
#include "support/TSoundHelperSpy.h"
#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TChatChannelTalkEntry.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "chat/channels/TLootChannelIdentifier.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "chat/channels/TNpcChatChannelIdentifier.h"
#include "creatures/TCreature.h"
#include "support/TManualClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace zarno::chat;

// Given with ordinary lines. The closing and participants texts are checked against other colours,
// because the storage picks those itself.
const QColor LineColor(240, 240, 0);

class ChatChannelStorageTest : public ::testing::Test
{
protected:
    ChatChannelStorageTest()
    {
        // Done in the constructor body, when all member initialisers have run and Clock is set.
        // The entry factory shares this clock with now().
        Storage = std::make_unique<TChatChannelStorage>(20, std::make_shared<TClientChatEntryFactory>(Clock));
    }

    QDateTime now() const { return Clock->dateTime; }
    // Gives the kinds in the storage's own channel order, so a comparison checks order as well as
    // presence.
    std::vector<EChatChannelKind> kinds() const
    {
        std::vector<EChatChannelKind> Kinds;
        for (const auto& pIdentifier : Storage->channelIdentifiers()) {
            Kinds.push_back(pIdentifier->kind());
        }
        return Kinds;
    }
    std::vector<QString> texts(const std::shared_ptr<TChatChannel>& pChannel) const
    {
        std::vector<QString> Texts;
        // Runs over the ids that are still held and does not start at 0: after a clear, the first
        // id moves on and the old ids are gone.
        for (auto Id = pChannel->firstId(); Id < pChannel->afterLastId(); ++Id) {
            Texts.push_back(pChannel->entry(Id).text);
        }
        return Texts;
    }
    // Hands the storage a player creature with this name. Until that happens, the storage cannot
    // tell the player's own lines from those of others.
    void playerIs(const QString& Name)
    {
        auto pPlayer = std::make_shared<zarno::creatures::TCreature>(0x10000001);
        pPlayer->setName(Name);
        Storage->onPlayerCreatureAddedToCreatureStorage(pPlayer);
    }
    // Partner selects the conversation and Speaker says who wrote the line, so the same partner
    // can be used for incoming and for own lines.
    void privateLine(const QString& Partner, const QString& Speaker)
    {
        Storage->addPrivateEntry(now(), LineColor, Partner, QStringLiteral("hello"), Speaker, 20, false, 5);
    }

    std::shared_ptr<testsupport::TManualClock> Clock = std::make_shared<testsupport::TManualClock>();
    std::unique_ptr<TChatChannelStorage> Storage;
    // Never passed to the storage; the tests read from it which sounds were played, in order and
    // with their channel.
    testsupport::TSoundHelperSpy Sounds;
};

// The loot and spare channels are null until they are opened, so callers have to check those two,
// while local chat and server log can be used at once.
TEST_F(ChatChannelStorageTest, StartsWithLocalChatThenServerLog)
{
    EXPECT_EQ(Storage->channelCount(), 2);
    EXPECT_EQ(kinds(), (std::vector<EChatChannelKind> { EChatChannelKind::LocalChat, EChatChannelKind::ServerLog }));
    EXPECT_EQ(Storage->localChatChannel()->identifier(), Storage->channelIdentifiers()[0]);
    EXPECT_EQ(Storage->serverLogChannel()->identifier(), Storage->channelIdentifiers()[1]);
    EXPECT_EQ(Storage->lootChannel(), nullptr);
    EXPECT_EQ(Storage->spareChannel(), nullptr);
    EXPECT_EQ(Storage->localChatChannel()->entryCount(), 0);
}

TEST_F(ChatChannelStorageTest, ServerChannelsStartWithTheirIntroduction)
{
    QSignalSpy Opened(Storage.get(), &TChatChannelStorage::newChatChannelOpened);
    QSignalSpy Reopened(Storage.get(), &TChatChannelStorage::chatChannelReopend);
    QSignalSpy Added(Storage.get(), &TChatChannelStorage::entryAddedToChatChannel);
    // The introduction is already there when the opening is heard.
    std::vector<int> EntriesWhenOpened;
    // Looks the channel up from inside the signal, which requires that the storage registers a
    // channel and adds its introduction before it emits.
    QObject::connect(Storage.get(), &TChatChannelStorage::newChatChannelOpened,
        [&](const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier) {
            EntriesWhenOpened.push_back(Storage->channelByIdentifier(pIdentifier)->entryCount());
        });

    const auto pHelp = Storage->openChannel(
        std::make_shared<TChannelIDChatChannelIdentifier>(quint16(7), QStringLiteral("Questions")), false);
    // The introduction follows from the id and not from the name: channel 6 gets the advertising
    // text although it is called "Bazaar", and channel 12 gets none.
    const auto pAdvertising = Storage->openChannelById(6, QStringLiteral("Bazaar"), false, {}, {}, now());
    const auto pHarbour = Storage->openChannelById(12, QStringLiteral("Harbour"), false, {}, {}, now());
    EXPECT_EQ(texts(pHelp), (std::vector<QString> { QStringLiteral("chat_help_channel_introduction") }));
    EXPECT_FALSE(pHelp->activateOnOpen());
    EXPECT_EQ(pAdvertising->entry(0).text, QStringLiteral("chat_advertising_channel_introduction"));
    EXPECT_EQ(pHarbour->entryCount(), 0);
    EXPECT_EQ(EntriesWhenOpened, (std::vector<int> { 1, 1, 0 }));
    // Introductions raise no signal for added lines, so a listener must read the lines already
    // present when it hears of the opening.
    EXPECT_EQ(Added.count(), 0);

    // Again: reported reopened, nothing added.
    const auto pAgain = Storage->openChannel(
        std::make_shared<TChannelIDChatChannelIdentifier>(quint16(7), QStringLiteral("Questions")), true);
    EXPECT_EQ(pAgain, pHelp);
    EXPECT_EQ(pHelp->entryCount(), 1);
    EXPECT_EQ(Opened.count(), 3);
    EXPECT_EQ(Reopened.count(), 1);
    EXPECT_EQ(kinds(),
        (std::vector<EChatChannelKind> { EChatChannelKind::LocalChat, EChatChannelKind::ServerLog,
            EChatChannelKind::ServerChannel, EChatChannelKind::ServerChannel, EChatChannelKind::ServerChannel }));
}

// Every line in the NPC channel first opens or reopens it and is then added. The recorded order
// matters: a view that has closed the channel must have it back before the line is announced.
TEST_F(ChatChannelStorageTest, NpcLinesReopenTheirChannelFirst)
{
    std::vector<QString> Heard;
    QObject::connect(Storage.get(), &TChatChannelStorage::newChatChannelOpened,
        [&](const std::shared_ptr<TChatChannelIdentifierBase>&) { Heard.push_back(QStringLiteral("opened")); });
    QObject::connect(Storage.get(), &TChatChannelStorage::chatChannelReopend,
        [&](const std::shared_ptr<TChatChannelIdentifierBase>&) { Heard.push_back(QStringLiteral("reopened")); });
    QObject::connect(Storage.get(), &TChatChannelStorage::entryAddedToChatChannel,
        [&](const std::shared_ptr<TChatChannelIdentifierBase>&) { Heard.push_back(QStringLiteral("line")); });
    Storage->addNpcEntry(now(), LineColor, QStringLiteral("Welcome."), QStringLiteral("Maren"));
    // The player's own line goes into the same channel, since the NPC channel's identifier carries
    // no name.
    Storage->addOwnNpcEntry(now(), LineColor, QStringLiteral("hi"), QStringLiteral("Orrin"), 20);
    Storage->addNpcEntry(now(), LineColor, QStringLiteral("Farewell."), QStringLiteral("Maren"));
    EXPECT_EQ(Heard,
        (std::vector<QString> { QStringLiteral("opened"), QStringLiteral("line"), QStringLiteral("reopened"),
            QStringLiteral("line"), QStringLiteral("reopened"), QStringLiteral("line") }));
    const auto pNpc = Storage->channelByIdentifier(std::make_shared<TNpcChatChannelIdentifier>());
    ASSERT_NE(pNpc, nullptr);
    // A line by an NPC has a speaker but no level, while the player's line was given a level and
    // is stored as talk.
    EXPECT_EQ(pNpc->entry(0).type, EChatEntryType::WITH_SPEAKER);
    EXPECT_EQ(pNpc->entry(1).type, EChatEntryType::TALK);
    EXPECT_EQ(Sounds.soundIds(), (std::vector<int> { 2782, 2782 })); // the player's own line is silent
}

TEST_F(ChatChannelStorageTest, ClosingByServer)
{
    const auto pTeam = Storage->openChannelById(20005, QStringLiteral("Team"), false, {}, {}, now());
    const auto pPlain = Storage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, now());
    QSignalSpy ClosedChanged(pPlain.get(), &TChatChannel::isClosedChanged);
    Storage->closeChannelById(20005);
    Storage->closeChannelById(5);
    // Closing a closed channel does nothing more: one closing text and one isClosedChanged signal
    // are expected from the two calls.
    Storage->closeChannelById(5);
    Storage->closeChannelById(999); // unknown: nothing
    // Channel 20005 gets a closing text of its own, unlike channel 5.
    EXPECT_EQ(texts(pTeam), (std::vector<QString> { QStringLiteral("chat_team_finder_channel_closed_message") }));
    EXPECT_EQ(texts(pPlain),
        (std::vector<QString> {
            QStringLiteral("chat_advertising_channel_introduction"), QStringLiteral("chat_channel_closed_message") }));
    EXPECT_EQ(pPlain->entry(1).color, QColor(248, 96, 96));
    EXPECT_TRUE(pPlain->isClosed());
    EXPECT_EQ(ClosedChanged.count(), 1);
    // Lookup by id skips closed channels, although the storage still keeps the channel and finds
    // it again on reopening.
    EXPECT_EQ(Storage->channelById(5), nullptr);
    // Closed channels take no lines by id.
    Storage->addChannelEntryIfOpen(now(), LineColor, 5, QStringLiteral("dropped"));
    EXPECT_EQ(pPlain->entryCount(), 2);

    // Reopening finds the same channel with its lines, and lists the participants.
    const auto pReopened = Storage->openChannelById(
        5, QStringLiteral("Trade"), true, { QStringLiteral("Maren"), QStringLiteral("Orrin") }, {}, now());
    EXPECT_EQ(pReopened, pPlain);
    EXPECT_FALSE(pPlain->isClosed());
    EXPECT_TRUE(pPlain->isOwnChannel());
    EXPECT_EQ(pPlain->entryCount(), 3);
    EXPECT_EQ(pPlain->entry(2).text, QStringLiteral("chat_channel_participants"));
    EXPECT_EQ(pPlain->entry(2).color, QColor(240, 240, 240));
}

TEST_F(ChatChannelStorageTest, RemovingChannels)
{
    QSignalSpy Removed(Storage.get(), &TChatChannelStorage::chatChannelRemoved);
    // Removing either permanent channel is refused without a signal: the spy's count is still 1
    // after the loot channel has been removed below.
    Storage->removeChannel(Storage->localChatChannel()->identifier());
    Storage->removeChannel(Storage->serverLogChannel()->identifier());
    EXPECT_EQ(Storage->channelCount(), 2);

    Storage->openChannel(std::make_shared<TLootChannelIdentifier>(), true);
    Storage->openPrivateChannel(QStringLiteral("Maren"), false);
    // While the loot channel is open it takes loot lines alone, with no copy in the server log.
    Storage->addLootEntry(now(), LineColor, QStringLiteral("loot one"));
    EXPECT_EQ(Storage->lootChannel()->entryCount(), 1);
    EXPECT_EQ(Storage->serverLogChannel()->entryCount(), 0);

    // The channel is still found while its removal is heard.
    bool FoundDuringSignal = false;
    // A listener may still need the channel's data to tidy up, so the storage has to emit before
    // it erases the channel.
    QObject::connect(Storage.get(), &TChatChannelStorage::chatChannelRemoved,
        [&](const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier) {
            FoundDuringSignal = Storage->channelByIdentifier(pIdentifier) != nullptr;
        });
    Storage->removeChannel(std::make_shared<TLootChannelIdentifier>());
    EXPECT_TRUE(FoundDuringSignal);
    EXPECT_EQ(Removed.count(), 1);
    EXPECT_EQ(Storage->lootChannel(), nullptr);
    EXPECT_EQ(kinds(),
        (std::vector<EChatChannelKind> {
            EChatChannelKind::LocalChat, EChatChannelKind::ServerLog, EChatChannelKind::PrivateConversation }));
    // With the loot channel gone, loot falls back to the server log but keeps its LOOT type.
    Storage->addLootEntry(now(), LineColor, QStringLiteral("loot two"));
    EXPECT_EQ(Storage->serverLogChannel()->entry(0).type, EChatEntryType::LOOT);
    Storage->removeChannel(std::make_shared<TLootChannelIdentifier>()); // gone: nothing
    EXPECT_EQ(Removed.count(), 1);
}

// For a partner without an open conversation the lines go to local chat and play sound 2783; in an
// open private or server channel sound 2782 is played. The player's own lines are silent.
TEST_F(ChatChannelStorageTest, PrivateAndChannelLinesAndTheirSounds)
{
    Storage->openPrivateChannel(QStringLiteral("Maren"), false);
    const auto pHarbour = Storage->openChannelById(12, QStringLiteral("Harbour"), false, {}, {}, now());
    const auto pPrivate
        = Storage->channelByIdentifier(std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Maren")));
    const auto pLocal = Storage->localChatChannel();

    // Until the player's name is known every line is someone else's.
    privateLine(QStringLiteral("Jorrit"), QStringLiteral("Orrin Talvesk"));
    playerIs(QStringLiteral("Orrin Talvesk"));
    privateLine(QStringLiteral("Jorrit"), QStringLiteral("Jorrit"));
    // Written in capitals to show that the player's name is recognised regardless of letter case;
    // the line is added without a sound.
    privateLine(QStringLiteral("Jorrit"), QStringLiteral("ORRIN TALVESK"));
    privateLine(QStringLiteral("Maren"), QStringLiteral("Maren"));
    privateLine(QStringLiteral("Maren"), QStringLiteral("orrin talvesk"));
    Storage->addChannelTalkEntry(
        TChatChannelTalkEntry { now(), LineColor, 12, QStringLiteral("hi"), QStringLiteral("Maren"), 30, true, 9 });
    Storage->addChannelTalkEntry(TChatChannelTalkEntry {
        now(), LineColor, 12, QStringLiteral("hi"), QStringLiteral("Orrin Talvesk"), 8, false, 10 });
    // Channel 13 was never opened, so this talk line is lost and plays nothing.
    Storage->addChannelTalkEntry(
        TChatChannelTalkEntry { now(), LineColor, 13, QStringLiteral("lost"), QStringLiteral("Maren"), 30, false, 11 });

    // Four sounds from eight lines: three are the player's own after the name is known, and one
    // has no channel.
    EXPECT_EQ(Sounds.soundIds(), (std::vector<int> { 2783, 2783, 2782, 2782 }));
    EXPECT_EQ(Sounds.sounds[2].channel, pPrivate->identifier());
    EXPECT_EQ(pLocal->entryCount(), 3);
    EXPECT_EQ(pPrivate->entryCount(), 2);
    ASSERT_EQ(pHarbour->entryCount(), 2);
    const TChatEntry Talk = pHarbour->entry(0);
    EXPECT_EQ(Talk.type, EChatEntryType::TALK);
    EXPECT_EQ(Talk.level, 30);
    EXPECT_TRUE(Talk.traded);
    EXPECT_EQ(Talk.statementId, 9u);
}

TEST_F(ChatChannelStorageTest, LinesReachTheirChannels)
{
    const auto pHarbour = Storage->openChannelById(12, QStringLiteral("Harbour"), false, {}, {}, now());
    // A subscribed channel gets a copy of what is written to the server log from now on, until it
    // is unsubscribed.
    pHarbour->setSubscribedToServerLog(true);
    Storage->addServerLogEntry(now(), LineColor, QStringLiteral("both"));
    // A line for an unknown channel falls back to the server log and so reaches the subscribed
    // channel too. The IfOpen variant below drops such a line.
    Storage->addChannelEntry(now(), LineColor, 99, QStringLiteral("no channel 99"));
    Storage->addChannelEntryIfOpen(now(), LineColor, 99, QStringLiteral("dropped"));
    Storage->addChannelEntry(now(), LineColor, 12, QStringLiteral("harbour only"));
    pHarbour->setSubscribedToServerLog(false);
    Storage->addServerLogTalkEntry(now(), LineColor, QStringLiteral("log only"), QStringLiteral("Maren"), 0, false, 0);
    // Level 0 makes this a line with a speaker only, and its statement id 3 is stored as 0. The
    // next line has level 40, so it becomes talk and keeps id 4.
    Storage->addLocalChatEntry(now(), LineColor, QStringLiteral("no level"), QStringLiteral("Maren"), 0, false, 3);
    Storage->addLocalChatEntry(now(), LineColor, QStringLiteral("level"), QStringLiteral("Maren"), 40, false, 4);
    // No spare channel is open, and there is no fallback for it: the line appears in none of the
    // lists checked below.
    Storage->addSpareChannelEntry(now(), LineColor, QStringLiteral("nowhere"));

    EXPECT_EQ(texts(Storage->serverLogChannel()),
        (std::vector<QString> { QStringLiteral("both"), QStringLiteral("no channel 99"), QStringLiteral("log only") }));
    EXPECT_EQ(texts(pHarbour),
        (std::vector<QString> {
            QStringLiteral("both"), QStringLiteral("no channel 99"), QStringLiteral("harbour only") }));
    const auto pLocal = Storage->localChatChannel();
    EXPECT_EQ(pLocal->entry(0).type, EChatEntryType::WITH_SPEAKER);
    EXPECT_EQ(pLocal->entry(0).statementId, 0u);
    EXPECT_EQ(pLocal->entry(1).type, EChatEntryType::TALK);
    EXPECT_EQ(pLocal->entry(1).statementId, 4u);

    Storage->clearAllChannels();
    EXPECT_EQ(Storage->serverLogChannel()->entryCount(), 0);
    // The channel held ids 0 to 2. Clearing does not restart the numbering, so an id from before
    // the clear can never point at a newer line.
    EXPECT_EQ(pHarbour->firstId(), 3u);
}

TEST_F(ChatChannelStorageTest, OwnPrivateChannelIdentifier)
{
    // A channel counts as the player's private one when it is marked as own and its id lies from
    // 10 to 9999; the cases test both ends and the values just outside.
    const struct
    {
        quint16 id;
        bool own;
        bool found;
    } Cases[] = {
        { 5, true, false },
        { 10000, true, false },
        { 9, true, false },
        { 10, false, false },
        { 10, true, true },
        { 9999, true, true },
    };
    for (const auto& Case : Cases) {
        // A new storage for each case, because an own channel left over from an earlier case would
        // be found as well.
        TChatChannelStorage Channels(5, nullptr);
        Channels.openChannelById(Case.id, QStringLiteral("Orrin's"), Case.own, {}, {}, now());
        const auto pIdentifier = Channels.ownPrivateChannelIdentifier();
        EXPECT_EQ(pIdentifier != nullptr, Case.found) << Case.id;
        // Guards the id check, so a case that wrongly finds nothing is reported by the line above
        // and does not crash.
        if (pIdentifier) {
            EXPECT_EQ(pIdentifier->channelId(), Case.id);
        }
    }
    // Closed channels count.
    Storage->openChannelById(20, QStringLiteral("Orrin's"), true, {}, {}, now());
    // Unlike channelById, this lookup still finds the channel after it has been closed.
    Storage->closeChannelById(20);
    ASSERT_NE(Storage->ownPrivateChannelIdentifier(), nullptr);
    EXPECT_EQ(Storage->ownPrivateChannelIdentifier()->channelId(), 20);
}

TEST_F(ChatChannelStorageTest, NpcTutorialMarker)
{
    Storage->setNpcTutorialMarker(3, QStringLiteral("bank")); // no NPC channel: nothing
    Storage->addNpcEntry(now(), LineColor, QStringLiteral("The {bank} is north."), QStringLiteral("Maren"));
    // The marker is attached to the line that contains the keyword, here the first one with entry
    // id 0, so the NPC's line must arrive before the marker is set.
    Storage->setNpcTutorialMarker(3, QStringLiteral("bank"));
    const auto pNpc = Storage->channelByIdentifier(std::make_shared<TNpcChatChannelIdentifier>());
    ASSERT_NE(pNpc->tutorialMarker(), nullptr);
    EXPECT_EQ(pNpc->tutorialMarker()->entryId, 0u);
    Storage->removeAllTutorialMarkers();
    EXPECT_EQ(pNpc->tutorialMarker(), nullptr);
}

} // namespace
