/*
 * Feeds hand-built server messages and saved JSON to the quest log's storage and checks its
 * contents and signals. Server data enters through the protocol handler, which writes to a storage
 * the test also holds; saved data enters through fromJson. Changes by the player go the other way:
 * the action handler combines them with the stored identifiers and emits a message, leaving the
 * storage as it was. Several tests run their cases against one storage, so the order of the cases
 * matters there.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/features/TGameActionChangeTrackedQuestflags.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "questlog/TQuestLogGameActionHandler.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <tuple>
#include <vector>

using zarno::questlog::TQuestLogStorage;
using zarno::questlog::TTrackedQuestflag;

namespace {

// Keeps the order of Lines, which the storage is expected to keep too. An empty vector gives a
// message without lines, not a missing message.
zarno::protobuf::protocol::GameserverMessageQuestLog questLog(
    const std::vector<std::tuple<quint32, const char*, bool>>& Lines)
{
    zarno::protobuf::protocol::GameserverMessageQuestLog Message;
    for (const auto& [Id, Name, Completed] : Lines) {
        auto* pLine = Message.add_quest_lines();
        pLine->set_quest_line_id(Id);
        pLine->set_name(Name);
        pLine->set_completed(Completed);
    }
    return Message;
}

// Identifiers are taken as 32 bits, so that a test can send one that does not fit the 16 bits the
// storage keeps.
zarno::protobuf::protocol::GameserverMessageQuestLine questLine(
    quint32 LineId, const std::vector<std::tuple<quint32, const char*, const char*>>& Parts)
{
    zarno::protobuf::protocol::GameserverMessageQuestLine Message;
    Message.set_quest_line_id(LineId);
    for (const auto& [Id, Name, Description] : Parts) {
        auto* pFlag = Message.add_quest_flags();
        pFlag->set_questflag_id(Id);
        pFlag->set_name(Name);
        pFlag->set_description(Description);
    }
    return Message;
}

// One entry of a tracked list. The line name is also filled in for partial updates, where the
// storage is expected to ignore it.
struct TFlag
{
    quint32 id;
    const char* lineName;
    const char* name;
    const char* description;
};

zarno::protobuf::protocol::GameserverMessageTrackQuestflags tracked(
    bool Complete, quint32 CanTrack, const std::vector<TFlag>& Flags)
{
    zarno::protobuf::protocol::GameserverMessageTrackQuestflags Message;
    Message.set_complete_list(Complete);
    // The number of slots goes only into a complete list. In a partial update the field stays
    // unset and CanTrack has no effect.
    if (Complete) {
        Message.set_remaining_tracking_slots(CanTrack);
    }
    for (const auto& Flag : Flags) {
        auto* pInfo = Message.add_questflags();
        pInfo->set_questflag_id(Flag.id);
        pInfo->set_quest_line_name(Flag.lineName);
        pInfo->set_quest_line_part(Flag.name);
        pInfo->set_description(Flag.description);
    }
    return Message;
}

class QuestLogStorageTest : public ::testing::Test
{
protected:
    // The members are initialized before this body runs, so the handler already shares this clock.
    // A time other than 0 lets a test tell an entry stamped by a partial update (42000) from one
    // of a complete list (0).
    QuestLogStorageTest() { m_pClock->setMilliseconds(42000); }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TQuestLogStorage> m_pStorage = std::make_shared<TQuestLogStorage>();
    // Has to stay below the clock and the storage: members are initialized in the order of their
    // declaration, and this one copies both pointers.
    zarno::questlog::TQuestLogProtocolMessageHandler m_Handler { m_pStorage, m_pClock };
};

} // namespace

TEST_F(QuestLogStorageTest, AQuestLogReplacesTheLinesAndDropsTheirParts)
{
    QSignalSpy Lines(m_pStorage.get(), &TQuestLogStorage::questLinesChanged);
    QSignalSpy Parts(m_pStorage.get(), &TQuestLogStorage::questLinePartsChanged);
    // Identifier 7 comes before 3 to show that the lines keep the order of the message and are not
    // sorted.
    m_Handler.handleQuestLogMessage(questLog({ { 7, "The Salt Road", false }, { 3, "Emberfall", true } }));
    ASSERT_EQ(m_pStorage->questLines().size(), 2);
    EXPECT_EQ(m_pStorage->questLines()[0].identifier, 7u);
    EXPECT_EQ(m_pStorage->questLines()[1].name, QStringLiteral("Emberfall"));
    EXPECT_TRUE(m_pStorage->questLines()[1].completed);

    m_Handler.handleQuestLineMessage(questLine(7, { { 70001, "Ferry", "Find the ferryman." } }));
    ASSERT_EQ(Parts.count(), 1);
    // The signal carries the whole line, parts included. takeFirst also empties the spy, so the
    // later count of 0 speaks for the unknown line alone.
    const auto Line = Parts.takeFirst().at(0).value<zarno::questlog::TQuestLine>();
    EXPECT_EQ(Line.identifier, 7u);
    ASSERT_EQ(Line.parts.size(), 1);
    // 70001 - 65536 = 4465 is what remains of the identifier.
    EXPECT_EQ(Line.parts[0].questflagId, quint16(70001 & 0xFFFF)) << "a flag keeps its low 16 bits";
    EXPECT_EQ(m_pStorage->questLine(7).parts.size(), 1);

    // A line that is not in the log changes nothing and says nothing.
    m_Handler.handleQuestLineMessage(questLine(99, { { 1, "Lost", "" } }));
    EXPECT_EQ(Parts.count(), 0);
    // Asking for an unknown line is allowed and gives a line with the identifier 0.
    EXPECT_EQ(m_pStorage->questLine(99).identifier, 0u);

    // The next log drops the parts; an empty log still tells.
    m_Handler.handleQuestLogMessage(questLog({ { 7, "The Salt Road", false } }));
    EXPECT_TRUE(m_pStorage->questLine(7).parts.isEmpty());
    m_Handler.handleQuestLogMessage(questLog({}));
    EXPECT_TRUE(m_pStorage->questLines().isEmpty());
    // One signal for each of the three logs; the messages with parts add none.
    EXPECT_EQ(Lines.count(), 3);
}

TEST_F(QuestLogStorageTest, CompleteListsAndPartialUpdatesShapeTheTrackedList)
{
    QSignalSpy Tracked(m_pStorage.get(), &TQuestLogStorage::trackedQuestFlagsChanged);
    QSignalSpy Changed(m_pStorage.get(), &TQuestLogStorage::configurationChangedFromUserInput);
    QSignalSpy Parts(m_pStorage.get(), &TQuestLogStorage::questLinePartsChanged);
    m_Handler.handleQuestLogMessage(questLog({ { 1, "Emberfall", false }, { 2, "Ashen Vale", false } }));
    // Flag 11 is a part of both lines and flag 12 of the first only, so an update of flag 11 has
    // to reach two lines.
    m_Handler.handleQuestLineMessage(questLine(1, { { 11, "Kindle", "old" }, { 12, "Douse", "old" } }));
    m_Handler.handleQuestLineMessage(questLine(2, { { 11, "Kindle", "old" } }));
    // Forgets the signals raised while the parts were filled in, so that the count below starts
    // from the tracked lists.
    Parts.clear();

    // A complete list takes the line names from the message and leaves lastUpdate at 0.
    m_Handler.handleTrackedQuestflagsMessage(
        tracked(true, 1, { { 11, "Emberfall", "Kindle", "Light the beacon." }, { 12, "Emberfall", "Douse", "d" } }));
    EXPECT_TRUE(m_pStorage->canTrackAdditionalQuestflags());
    auto List = m_pStorage->trackedQuestflags();
    ASSERT_EQ(List.size(), 2);
    EXPECT_EQ(List[0].questLineName, QStringLiteral("Emberfall"));
    EXPECT_EQ(List[0].lastUpdate, 0);
    EXPECT_EQ(Tracked.count(), 1);
    // Data from the server also raises this signal, once for each message in this test, in step
    // with trackedQuestFlagsChanged.
    EXPECT_EQ(Changed.count(), 1);

    // A partial update keeps the known line name, takes the new texts and the clock's time, and changes the part in
    // every line that has it.
    m_Handler.handleTrackedQuestflagsMessage(tracked(false, 0, { { 11, "ignored", "Kindle", "The beacon burns." } }));
    List = m_pStorage->trackedQuestflags();
    EXPECT_EQ(List[0].questLineName, QStringLiteral("Emberfall"));
    EXPECT_EQ(List[0].description, QStringLiteral("The beacon burns."));
    EXPECT_EQ(List[0].lastUpdate, 42000);
    // One signal for each line that holds flag 11. Counting started before the complete list, so
    // that list raised none, although its description of the flag differed from the part's.
    EXPECT_EQ(Parts.count(), 2);
    EXPECT_EQ(m_pStorage->questLine(2).parts[0].description, QStringLiteral("The beacon burns."));
    EXPECT_TRUE(m_pStorage->canTrackAdditionalQuestflags()) << "a partial update leaves the can-track byte";

    // A flag that is not tracked is appended without a line name.
    m_Handler.handleTrackedQuestflagsMessage(tracked(false, 0, { { 13, "ignored", "Wander", "w" } }));
    List = m_pStorage->trackedQuestflags();
    ASSERT_EQ(List.size(), 3);
    EXPECT_EQ(List[2].questflagId, 13);
    EXPECT_TRUE(List[2].questLineName.isEmpty());
    // Three messages, three signals: the complete list, the changed entry and the appended one.
    EXPECT_EQ(Tracked.count(), 3);
    EXPECT_EQ(Changed.count(), 3);
}

// Only the low byte of the number counts: 256 & 0xFF = 0 means no, 257 & 0xFF = 1 means yes.
TEST_F(QuestLogStorageTest, OnlyACompleteListSetsTheCanTrackByteFromItsLowEightBits)
{
    struct TCase
    {
        const char* pName;
        bool complete;
        quint32 value;
        bool expected;
    };
    // The rows build on each other: a partial row has to find the value its predecessor left, once
    // true and once false, so they cannot be reordered freely.
    const std::vector<TCase> Cases = {
        { "complete 1", true, 1, true },
        { "partial 0 keeps it", false, 0, true },
        { "complete 256 counts as 0", true, 256, false },
        { "partial 5 keeps it", false, 5, false },
        { "complete 257", true, 257, true },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        m_Handler.handleTrackedQuestflagsMessage(tracked(Case.complete, Case.value, {}));
        EXPECT_EQ(m_pStorage->canTrackAdditionalQuestflags(), Case.expected);
    }
}

TEST_F(QuestLogStorageTest, TheSavedDocumentHoldsOnlyTheIdentifiers)
{
    // A new storage still writes its key, with an empty array.
    EXPECT_EQ(
        QJsonDocument(m_pStorage->toJson()).toJson(QJsonDocument::Compact), QByteArray(R"({"trackedQuests":[]})"));
    EXPECT_EQ(m_pStorage->getConfigurationName(), QStringLiteral("questtracking"));

    struct TCase
    {
        const char* pName;
        QByteArray document;
        QByteArray saved;
    };
    // Each document is loaded over the one before. The last two rows therefore also show that a
    // document without a usable array empties the list instead of keeping the old entries. In the
    // second row 65537 & 0xFFFF = 1, the string becomes 0 at its place, and 2.0 is read as 2.
    const std::vector<TCase> Cases = {
        { "order kept", R"({"trackedQuests":[30,4,17]})", R"({"trackedQuests":[30,4,17]})" },
        { "above 65535 keeps the low bits, no number is 0", R"({"trackedQuests":[65537,"x",2.0]})",
            R"({"trackedQuests":[1,0,2]})" },
        { "no key", R"({"other":[1]})", R"({"trackedQuests":[]})" },
        { "not an array", R"({"trackedQuests":5})", R"({"trackedQuests":[]})" },
    };
    QSignalSpy Tracked(m_pStorage.get(), &TQuestLogStorage::trackedQuestFlagsChanged);
    QSignalSpy Changed(m_pStorage.get(), &TQuestLogStorage::configurationChangedFromUserInput);
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        m_pStorage->fromJson(QJsonDocument::fromJson(Case.document).object());
        EXPECT_EQ(QJsonDocument(m_pStorage->toJson()).toJson(QJsonDocument::Compact), Case.saved);
    }
    // The spies were created before the first load, so they cover all the rows.
    EXPECT_EQ(Tracked.count(), 0) << "loading is silent";
    EXPECT_EQ(Changed.count(), 0);
}

// The identifiers of the tracked list and of the action become one ascending set; the storage waits for the server.
TEST_F(QuestLogStorageTest, ChangingTheTrackedSetSendsTheWholeSetAscending)
{
    // Stored in descending order, so that an ascending message can only come from sorting.
    m_pStorage->fromJson(QJsonDocument::fromJson(R"({"trackedQuests":[30,4]})").object());
    zarno::questlog::TQuestLogGameActionHandler ActionHandler(m_pStorage);
    std::vector<std::vector<quint32>> Sent;
    QObject::connect(&ActionHandler, &zarno::questlog::TQuestLogGameActionHandler::sendTrackQuestflags,
        [&Sent](const zarno::protobuf::protocol::GameclientMessageTrackQuestflags& Message) {
            // Copies the identifiers, since the message is only a reference for the duration of
            // the signal.
            Sent.emplace_back(Message.questflag_ids().begin(), Message.questflag_ids().end());
        });
    using TChange = zarno::input::TGameActionChangeTrackedQuestflags;
    struct TCase
    {
        const char* pName;
        std::vector<quint16> ids;
        int operation;
        std::vector<quint32> expected;
    };
    // Every row starts from 4 and 30, because sending does not touch the storage. Starting 9 and 2
    // gives 2, 4, 9, 30; starting 4 again adds no duplicate. Where nothing changes, or the
    // operation is unknown, the set still goes out as it is.
    const std::vector<TCase> Cases = {
        { "start tracking", { 9, 2 }, TChange::StartTracking, { 2, 4, 9, 30 } },
        { "already tracked", { 4 }, TChange::StartTracking, { 4, 30 } },
        { "stop tracking", { 30 }, TChange::StopTracking, { 4 } },
        { "not tracked", { 8 }, TChange::StopTracking, { 4, 30 } },
        { "unknown operation", { 8 }, 2, { 4, 30 } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        Sent.clear();
        ActionHandler.handleGameAction(std::make_shared<TChange>(Case.ids, Case.operation));
        ASSERT_EQ(Sent.size(), 1u);
        EXPECT_EQ(Sent[0], Case.expected);
    }
    // Both stored entries are still there after all the rows: neither the added nor the stopped
    // flags were applied locally.
    EXPECT_EQ(m_pStorage->trackedQuestflags().size(), 2);
    Sent.clear();
    // A null action and an action of another type are passed over without a message.
    ActionHandler.handleGameAction(nullptr);
    ActionHandler.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenQuestLog));
    EXPECT_TRUE(Sent.empty());
}

TEST_F(QuestLogStorageTest, RequestingTheQuestLogSendsAnEmptyRequest)
{
    QSignalSpy Sent(&m_Handler, &zarno::questlog::TQuestLogProtocolMessageHandler::sendGetQuestLog);
    // Works without any earlier message from the server, as the storage is still empty here.
    m_Handler.requestQuestLog();
    EXPECT_EQ(Sent.count(), 1);
}
