/*
 * Exercises a chat channel as a bounded backlog of lines with running ids, and the comparison that
 * decides whether two identifiers mean the same channel. Small helpers fill a channel with
 * numbered lines and turn recorded signals into id ranges, so a test can hold what the channel
 * contains against what it announced. Ranges are half-open, from firstId up to but not including
 * afterLastId, and both ends only move up as lines come and go. Signal spies are attached after
 * the setup lines are in, so the counts cover just the steps under test.
 */
#include "support/TSoundHelperSpy.h"
#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/THelpChannelIdentifier.h"
#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "chat/channels/TLootChannelIdentifier.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "chat/channels/TNpcChatChannelIdentifier.h"
#include "chat/channels/TOwnPrivateChannelToOpenIdentifier.h"
#include "chat/channels/TServerLogChannelIdentifier.h"
#include "support/TLogCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using namespace zarno::chat;

// One fixed time for the lines, so no result depends on the machine's clock.
const QDateTime LineTime(QDate(2026, 12, 13), QTime(15, 4, 5));

TChatEntry channelLine(const QString& Text)
{
    return TChatEntry::plain(LineTime, QColor(240, 240, 240), Text);
}

// Ids start at 0 and grow by one per line, and the text carries the same number as the id. With
// more lines than the limit, the ids from Lines - BacklogLimit to Lines - 1 remain: limit 7 and 10
// lines leave 3 to 9.
std::shared_ptr<TChatChannel> channelWithLines(int BacklogLimit, int Lines)
{
    auto pChannel = std::make_shared<TChatChannel>(
        BacklogLimit, std::make_shared<TChannelIDChatChannelIdentifier>(quint16(12), QStringLiteral("Harbour")));
    for (int Index = 0; Index < Lines; ++Index) {
        pChannel->addEntry(channelLine(QStringLiteral("line %1").arg(Index)));
    }
    return pChannel;
}

// Expects a spy on a signal whose first two arguments are quint32, as idRangeChanged has: the
// first held id and the id after the last.
std::vector<std::pair<quint32, quint32>> idRanges(const QSignalSpy& Spy)
{
    std::vector<std::pair<quint32, quint32>> Ranges;
    for (const auto& Arguments : Spy) {
        Ranges.emplace_back(Arguments.at(0).value<quint32>(), Arguments.at(1).value<quint32>());
    }
    return Ranges;
}

// Translates only the help channel's name, as an English translation would.
class THelpNameTranslator : public QTranslator
{
public:
    // A null QString tells Qt that this translator has no entry, so other keys fall back to their
    // source text. The context is ignored; only the key decides.
    QString translate(const char*, const char* pSourceText, const char*, int) const override
    {
        return QByteArray(pSourceText) == "chat_channel_name_help" ? QStringLiteral("Help") : QString();
    }
    // No file is loaded into this translator, so the base class would report it as empty.
    bool isEmpty() const override { return false; }
};

TEST(ChatChannelTest, BacklogKeepsTheNewestLinesWithConsecutiveIds)
{
    auto pChannel = channelWithLines(5, 0);
    QSignalSpy Ranges(pChannel.get(), &TChatChannel::idRangeChanged);
    QSignalSpy Added(pChannel.get(), &TChatChannel::chatEntryAdded);
    for (int Index = 0; Index < 7; ++Index) {
        pChannel->addEntry(channelLine(QStringLiteral("line %1").arg(Index)));
    }

    // One signal per added line, sent after trimming. The sixth line makes ids 0 to 5, one over
    // the limit of 5, so id 0 goes and the range reads { 1, 6 }; a listener does not see { 0, 6 }
    // in between.
    EXPECT_EQ(idRanges(Ranges),
        (std::vector<std::pair<quint32, quint32>> {
            { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 }, { 0, 5 }, { 1, 6 }, { 2, 7 } }));
    EXPECT_EQ(pChannel->entryCount(), 5);
    EXPECT_EQ(pChannel->firstId(), 2u);
    EXPECT_EQ(pChannel->afterLastId(), 7u);
    EXPECT_EQ(pChannel->entry(2).text, QStringLiteral("line 2"));
    EXPECT_EQ(pChannel->entry(6).text, QStringLiteral("line 6"));
    ASSERT_EQ(Added.count(), 7);
    // Comparing shared pointers compares addresses, so the signal has to carry the channel's own
    // identifier object and not an equal copy.
    EXPECT_EQ(Added.last().at(0).value<std::shared_ptr<TChatChannelIdentifierBase>>(), pChannel->identifier());
}

TEST(ChatChannelTest, ClearAndRemoveOldestKeepNumbering)
{
    auto pChannel = channelWithLines(7, 10); // ids 3 to 9
    ASSERT_EQ(pChannel->firstId(), 3u);
    QSignalSpy Ranges(pChannel.get(), &TChatChannel::idRangeChanged);
    pChannel->clear();
    // Clearing moves the first id up to the end instead of back to 0. { 10, 10 } is an empty
    // range, and the next line gets id 10, so an id that a listener still remembers is not given
    // to another line.
    EXPECT_EQ(pChannel->firstId(), 10u);
    EXPECT_EQ(pChannel->afterLastId(), 10u);
    EXPECT_EQ(idRanges(Ranges), (std::vector<std::pair<quint32, quint32>> { { 10, 10 } }));
    pChannel->addEntry(channelLine(QStringLiteral("after the clear")));
    EXPECT_EQ(pChannel->entry(10).text, QStringLiteral("after the clear"));

    pChannel->removeOldestEntry();
    EXPECT_EQ(pChannel->firstId(), 11u);
    EXPECT_EQ(pChannel->entryCount(), 0);
    Ranges.clear();
    pChannel->removeOldestEntry(); // empty: nothing happens
    EXPECT_EQ(Ranges.count(), 0);
    EXPECT_EQ(pChannel->firstId(), 11u);
}

TEST(ChatChannelTest, AnIdOutsideTheHeldRangeGivesAnEmptyPlainEntry)
{
    auto pChannel = channelWithLines(3, 5); // ids 2 to 4
    testsupport::TLogCapture Log;
    // Held ids are 2, 3 and 4. 0 and 1 have been dropped, 5 is the next id to be given out, and
    // 4000000000 does not fit a signed 32-bit integer, so it also covers arithmetic on very large
    // ids.
    for (const quint32 Id : { 0u, 1u, 5u, 4000000000u }) {
        const TChatEntry Entry = pChannel->entry(Id);
        EXPECT_EQ(Entry.type, EChatEntryType::PLAIN) << Id;
        EXPECT_TRUE(Entry.text.isEmpty()) << Id;
    }
    EXPECT_TRUE(Log.contains(QStringLiteral("4000000000")));
    // The held texts begin with "line", so this shows that the log names the rejected id without
    // quoting chat content.
    EXPECT_FALSE(Log.contains(QStringLiteral("line")));
}

TEST(ChatChannelTest, TutorialMarkerFollowsItsEntry)
{
    auto pChannel = channelWithLines(6, 0);
    for (int Index = 0; Index < 6; ++Index) {
        // Ids 1 and 3 both hold the keyword in braces, giving the marker two candidates. Six lines
        // fill the limit of 6 exactly, so the next added line already drops id 0.
        pChannel->addEntry(channelLine(Index == 1 || Index == 3 ? QStringLiteral("ask me about the {bank}, friend")
                                                         : QStringLiteral("nothing here")));
    }
    QSignalSpy Changed(pChannel.get(), &TChatChannel::tutorialMarkerChanged);
    ASSERT_TRUE(pChannel->setTutorialMarker(7, QStringLiteral("bank")));
    ASSERT_NE(pChannel->tutorialMarker(), nullptr);
    EXPECT_EQ(pChannel->tutorialMarker()->entryId, 3u); // the newest match
    EXPECT_EQ(pChannel->tutorialMarker()->markerId, 7);
    EXPECT_EQ(Changed.count(), 1);

    // No match keeps the old marker, and still reports it.
    EXPECT_TRUE(pChannel->setTutorialMarker(8, QStringLiteral("Bank")));
    // The lines hold {bank}, so the failed search for Bank shows that letter case counts. The true
    // result above means that the channel has a marker, not that marker 8 was placed.
    EXPECT_EQ(pChannel->tutorialMarker()->markerId, 7);

    // The marker goes with its entry once the backlog drops it, not before.
    Changed.clear();
    pChannel->addEntry(channelLine(QStringLiteral("a"))); // drops 0
    pChannel->addEntry(channelLine(QStringLiteral("b"))); // drops 1
    pChannel->addEntry(channelLine(QStringLiteral("c"))); // drops 2
    EXPECT_NE(pChannel->tutorialMarker(), nullptr);
    EXPECT_EQ(Changed.count(), 0);
    // Ids 3 to 8 are held at this point, so the marked entry is the oldest one and the next line
    // pushes it out.
    pChannel->addEntry(channelLine(QStringLiteral("d"))); // drops 3
    EXPECT_EQ(pChannel->tutorialMarker(), nullptr);
    EXPECT_EQ(Changed.count(), 1);

    // An empty channel or one without a match and without a marker says no and emits nothing.
    Changed.clear();
    // Ids 4 to 9 remain and none holds the keyword. Marker 7 left with entry 3, so there is
    // neither a new match nor an old marker to answer true for.
    EXPECT_FALSE(pChannel->setTutorialMarker(9, QStringLiteral("bank")));
    auto pEmpty = channelWithLines(5, 0);
    QSignalSpy EmptyChanged(pEmpty.get(), &TChatChannel::tutorialMarkerChanged);
    EXPECT_FALSE(pEmpty->setTutorialMarker(9, QStringLiteral("bank")));
    EXPECT_EQ(Changed.count() + EmptyChanged.count(), 0);
}

TEST(ChatChannelTest, FlagsReportOnlyChanges)
{
    auto pChannel = channelWithLines(5, 0);
    QSignalSpy Closed(pChannel.get(), &TChatChannel::isClosedChanged);
    pChannel->setClosed(true);
    // Setting the value a flag already has emits nothing.
    pChannel->setClosed(true);
    EXPECT_TRUE(pChannel->isClosed());
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_FALSE(pChannel->isSubscribedToServerLog());

    TChatChannel ServerLog(5, std::make_shared<TServerLogChannelIdentifier>());
    QSignalSpy Subscription(&ServerLog, &TChatChannel::serverLogSubscriptionChanged);
    EXPECT_TRUE(ServerLog.isSubscribedToServerLog());
    // The server log answers true whatever is set. The signal does not follow that answer: the
    // first false emits once although the getter stays true, and the repeated false is silent.
    ServerLog.setSubscribedToServerLog(false);
    EXPECT_TRUE(ServerLog.isSubscribedToServerLog());
    EXPECT_EQ(Subscription.count(), 1);
    ServerLog.setSubscribedToServerLog(false);
    EXPECT_EQ(Subscription.count(), 1);
}

TEST(ChatChannelTest, AddingWithSoundNamesTheChannel)
{
    testsupport::TSoundHelperSpy Sounds;
    auto pChannel = channelWithLines(5, 0);
    pChannel->addEntryWithSound(channelLine(QStringLiteral("hello")), 2782);
    ASSERT_EQ(Sounds.sounds.size(), 1u);
    EXPECT_EQ(Sounds.sounds[0].numericSoundEffectId, 2782);
    // The sound carries the channel's identifier object itself, so a listener can tell which
    // channel it belongs to.
    EXPECT_EQ(Sounds.sounds[0].channel, pChannel->identifier());
    EXPECT_EQ(Sounds.sounds[0].source, 0);
    EXPECT_EQ(pChannel->entryCount(), 1);
}

TEST(ChatChannelTest, IdentifiersOfOneChannel)
{
    using TId = std::shared_ptr<TChatChannelIdentifierBase>;
    const auto server = [](quint16 Id, const char* pName) -> TId {
        return std::make_shared<TChannelIDChatChannelIdentifier>(Id, QString::fromUtf8(pName));
    };
    const auto privateTo = [](const char* pName) -> TId {
        return std::make_shared<TMessageToChatChannelIdentifier>(QString::fromUtf8(pName));
    };
    // Built before any translator is installed, yet it matches (7, Help) once one is. Its name is
    // therefore looked up when identifiers are compared and must not be fixed at construction.
    const TId Help = std::make_shared<THelpChannelIdentifier>();
    const struct
    {
        const char* name;
        TId first;
        TId second;
        // Whether the help name reads "Help" during the comparison; otherwise it stays the bare
        // key and (7, Help) differs by name.
        bool translated;
        // Expected answer. Server channels need id and name to agree, private ones the exact name,
        // and two null identifiers do not count as the same channel.
        bool same;
    } Cases[] = {
        { "two local chats", std::make_shared<TLocalChatChannelIdentifier>(),
            std::make_shared<TLocalChatChannelIdentifier>(), false, true },
        { "local chat and server log", std::make_shared<TLocalChatChannelIdentifier>(),
            std::make_shared<TServerLogChannelIdentifier>(), false, false },
        { "two loot logs", std::make_shared<TLootChannelIdentifier>(), std::make_shared<TLootChannelIdentifier>(),
            false, true },
        { "help and (7, Help) with the help name translated", Help, server(7, "Help"), true, true },
        { "help and (7, Help) untranslated", Help, server(7, "Help"), false, false },
        { "help and (8, Help)", Help, server(8, "Help"), true, false },
        { "same id, other name", server(12, "Harbour"), server(12, "Market"), false, false },
        { "same id and name", server(12, "Harbour"), server(12, "Harbour"), false, true },
        { "private, letter case differs", privateTo("Orrin Pell"), privateTo("orrin pell"), false, false },
        { "private, same name", privateTo("Orrin Pell"), privateTo("Orrin Pell"), false, true },
        { "private and own-channel offer of one name", privateTo("Orrin Pell"),
            std::make_shared<TOwnPrivateChannelToOpenIdentifier>(QStringLiteral("Orrin Pell")), false, false },
        { "an empty identifier", nullptr, nullptr, false, false },
    };
    for (const auto& Case : Cases) {
        THelpNameTranslator Translator;
        if (Case.translated) {
            // Needs a running application object; without one nothing is installed and the row
            // expecting a match fails.
            QCoreApplication::installTranslator(&Translator);
        }
        EXPECT_EQ(sameChatChannel(Case.first, Case.second), Case.same) << Case.name;
        // Asked both ways round, since the answer must not depend on which identifier comes first.
        EXPECT_EQ(sameChatChannel(Case.second, Case.first), Case.same) << Case.name;
        // Also runs for rows that installed nothing, where it has no effect. It keeps the
        // translated name from leaking into the next row.
        QCoreApplication::removeTranslator(&Translator);
    }
    // Being a server channel with id 7 is what lets the help channel match a plain identifier with
    // that id in the table.
    EXPECT_EQ(Help->kind(), EChatChannelKind::ServerChannel);
    EXPECT_EQ(std::static_pointer_cast<TChannelIDChatChannelIdentifier>(Help)->channelId(), 7);
}

} // namespace
