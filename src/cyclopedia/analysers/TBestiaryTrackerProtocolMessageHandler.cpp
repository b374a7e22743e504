/*
 * Translates between the tracker's protocol messages and the creature tracker storage. An incoming
 * list is converted entry by entry, with names looked up in the race tables, and then replaces the
 * stored monsters or bosses as a whole. The storage's own signals are emitted from here after the
 * replacement, so readers see the new list. Outgoing track requests leave as a signal and do not
 * touch the storage.
 */
#include "cyclopedia/analysers/TBestiaryTrackerProtocolMessageHandler.h"

#include "cyclopedia/RaceTables.h"
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "shared/text/WordCapitalization.h"

namespace zarno::cyclopedia {

namespace {

constexpr int BestiaryTrackerType = 0;

// Race ids and kill thresholds arrive wider than they are stored; only the low 16 bits are kept,
// so 65537 becomes 1.
quint16 lowSixteenBits(quint32 Value)
{
    return static_cast<quint16>(Value & 0xFFFFU);
}

} // namespace

TBestiaryTrackerProtocolMessageHandler::TBestiaryTrackerProtocolMessageHandler(
    std::shared_ptr<TCreatureTrackerStorage> pCreatureTrackerStorage)
    : QObject(nullptr)
    , m_pCreatureTrackerStorage(std::move(pCreatureTrackerStorage))
{
}

TBestiaryTrackerProtocolMessageHandler::~TBestiaryTrackerProtocolMessageHandler() = default;

// The stored list stays as it is until the server sends a tracker message.
void TBestiaryTrackerProtocolMessageHandler::trackBestiaryRace(TMonsterRaceID RaceID, bool Track)
{
    zarno::protobuf::protocol::GameclientMessageTrackBestiaryRace Message;
    Message.set_race_id(RaceID);
    Message.set_track(Track);
    Q_EMIT sendTrackBestiaryRace(Message);
}

void TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage(
    zarno::protobuf::protocol::GameserverMessageBestiaryTracker BestiaryTrackerMessage)
{
    // The number as read: any type but the bestiary's, also one the record does not declare, is a boss list.
    const bool IsBestiary = zarno::protobuf::protocol::rawEnumValue(BestiaryTrackerMessage,
                                BestiaryTrackerMessage.has_tracker_type(), BestiaryTrackerMessage.tracker_type(),
                                zarno::protobuf::protocol::GameserverMessageBestiaryTracker::kTrackerTypeFieldNumber)
        == BestiaryTrackerType;
    std::vector<TCreatureTrackerEntry> Entries;
    Entries.reserve(static_cast<std::size_t>(BestiaryTrackerMessage.entries_size()));
    for (const auto& Tracked : BestiaryTrackerMessage.entries()) {
        TCreatureTrackerEntry Entry;
        Entry.raceID = lowSixteenBits(Tracked.race_id());
        // Monsters and bosses have separate race tables, so the message type must be known before
        // an id can be turned into a name.
        const TRaceInfo Race = IsBestiary ? getMonsterRaceInfo(Entry.raceID) : getBossRaceInfo(Entry.raceID);
        Entry.name = zarno::shared::capitalizeWords(Race.name);
        Entry.currentKills = Tracked.current_kills();
        Entry.killsForDetails1 = lowSixteenBits(Tracked.kills_for_details_1());
        Entry.killsForDetails2 = lowSixteenBits(Tracked.kills_for_details_2());
        Entry.killsForDetails3 = lowSixteenBits(Tracked.kills_for_details_3());
        Entry.isFullyUnlocked = Tracked.is_fully_unlocked();
        Entries.push_back(std::move(Entry));
    }
    // Without a storage the message is dropped and nothing is signalled.
    if (!m_pCreatureTrackerStorage) {
        return;
    }
    if (IsBestiary) {
        // An empty message empties the list. The second signal is needed because the list's length
        // bears on whether more can be tracked.
        m_pCreatureTrackerStorage->trackedMonsters = std::move(Entries);
        Q_EMIT m_pCreatureTrackerStorage->trackedMonstersChanged();
        Q_EMIT m_pCreatureTrackerStorage->canTrackMoreMonstersChanged();
    } else {
        m_pCreatureTrackerStorage->trackedBosses = std::move(Entries);
        Q_EMIT m_pCreatureTrackerStorage->trackedBossesChanged();
        Q_EMIT m_pCreatureTrackerStorage->canTrackMoreBossesChanged();
    }
}

} // namespace zarno::cyclopedia

#include "moc_TBestiaryTrackerProtocolMessageHandler.cpp"
