/*
 * Converts the server's protobuf messages into the plain quest-log types and passes them to the
 * storage, which does the notifying. The quest log message supplies the lines, the quest line
 * message fills in the parts of one of them, and the tracked-flags message either replaces the
 * tracked list or updates single entries. Requests leave as signals carrying a message.
 */
#include "questlog/TQuestLogProtocolMessageHandler.h"

#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_market_store_metatypes.h"
#include "protobuf/payload_chat_market.pb.h"
#include "questlog/TQuestLogStorage.h"
#include "shared/platform/IClockService.h"

namespace zarno::questlog {

namespace {

QString questLogText(const std::string& Utf8)
{
    return QString::fromStdString(Utf8);
}

} // namespace

TQuestLogProtocolMessageHandler::TQuestLogProtocolMessageHandler(
    std::shared_ptr<TQuestLogStorage> pQuestLogStorage, std::shared_ptr<::shared::IClockService> pClockService)
    : m_pQuestLogStorage(std::move(pQuestLogStorage))
    , m_pClockService(std::move(pClockService))
{
}

TQuestLogProtocolMessageHandler::~TQuestLogProtocolMessageHandler() = default;

void TQuestLogProtocolMessageHandler::requestQuestLog()
{
    Q_EMIT sendGetQuestLog(zarno::protobuf::protocol::GameclientMessageGetQuestLog());
}

void TQuestLogProtocolMessageHandler::handleQuestLogMessage(
    zarno::protobuf::protocol::GameserverMessageQuestLog QuestLogMessage)
{
    QList<TQuestLine> Lines;
    Lines.reserve(QuestLogMessage.quest_lines_size());
    for (const auto& Record : QuestLogMessage.quest_lines()) {
        TQuestLine Line;
        Line.identifier = Record.quest_line_id();
        Line.name = questLogText(Record.name());
        Line.completed = Record.completed();
        Lines.append(Line);
    }
    // The new lines carry no parts, so parts opened earlier are gone until a quest line message
    // brings them again.
    m_pQuestLogStorage->setQuestLines(Lines);
}

void TQuestLogProtocolMessageHandler::handleQuestLineMessage(
    zarno::protobuf::protocol::GameserverMessageQuestLine QuestLineMessage)
{
    QList<TQuestLinePart> Parts;
    Parts.reserve(QuestLineMessage.quest_flags_size());
    for (const auto& Record : QuestLineMessage.quest_flags()) {
        TQuestLinePart Part;
        // Quest flags are 16-bit here: a larger value keeps its low 16 bits, so 65537 would become
        // 1.
        Part.questflagId = static_cast<quint16>(Record.questflag_id());
        Part.name = questLogText(Record.name());
        Part.description = questLogText(Record.description());
        Parts.append(Part);
    }
    // The storage ignores parts for a line it doesn't know, so the quest log message has to be
    // handled before this one.
    m_pQuestLogStorage->setQuestLineParts(QuestLineMessage.quest_line_id(), Parts);
}

// A complete list replaces all tracked entries and brings the free slots and the quest line names.
// A partial one changes or adds just the entries it names and stamps them with the current time.
void TQuestLogProtocolMessageHandler::handleTrackedQuestflagsMessage(
    zarno::protobuf::protocol::GameserverMessageTrackQuestflags TrackedQuestflagsMessage)
{
    // One time for every entry of the message.
    const qint64 Now = m_pClockService ? m_pClockService->currentMilliseconds() : 0;
    const bool CompleteList = TrackedQuestflagsMessage.complete_list();
    // The slots are stored before the list because their setter emits nothing: whoever reacts to
    // the list's change signal then reads the matching slot state.
    if (CompleteList) {
        // The low byte is kept, so 300 would be stored as 44; the storage's getter only tells zero
        // from non-zero.
        m_pQuestLogStorage->setCanTrackAdditionalQuestflags(
            static_cast<quint8>(TrackedQuestflagsMessage.remaining_tracking_slots() & 0xFFu));
    }
    QList<TTrackedQuestflag> Entries;
    Entries.reserve(TrackedQuestflagsMessage.questflags_size());
    for (const auto& Record : TrackedQuestflagsMessage.questflags()) {
        TTrackedQuestflag Entry;
        Entry.questflagId = static_cast<quint16>(Record.questflag_id());
        Entry.name = questLogText(Record.quest_line_part());
        Entry.description = questLogText(Record.description());
        if (CompleteList) {
            Entry.questLineName = questLogText(Record.quest_line_name());
        } else {
            Entry.lastUpdate = Now;
        }
        Entries.append(Entry);
    }
    if (CompleteList) {
        m_pQuestLogStorage->setTrackedQuestflags(Entries);
        return;
    }
    // Entries go in one by one so that tracked flags absent from the message stay. The storage
    // emits its change signals for each of them.
    for (const auto& Entry : Entries) {
        m_pQuestLogStorage->updateTrackedQuestflag(Entry);
    }
}

} // namespace zarno::questlog

#include "moc_TQuestLogProtocolMessageHandler.cpp"
