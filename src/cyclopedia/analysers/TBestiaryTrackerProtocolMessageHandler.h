#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::cyclopedia {

class TCreatureTrackerStorage;

// Stores the server's lists of tracked monsters and bosses and asks the server to track or untrack a race.
class TBestiaryTrackerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TBestiaryTrackerProtocolMessageHandler(std::shared_ptr<TCreatureTrackerStorage> pCreatureTrackerStorage);
    ~TBestiaryTrackerProtocolMessageHandler() override;

    // Races are 16-bit; the request carries the race in 32 bits.
    virtual void trackBestiaryRace(TMonsterRaceID RaceID, bool Track);

Q_SIGNALS:
    void sendTrackBestiaryRace(zarno::protobuf::protocol::GameclientMessageTrackBestiaryRace TrackBestiaryRaceMessage);

public Q_SLOTS:
    // Type 0 replaces the monsters, every other type the bosses; both signals of the list follow every message.
    virtual void handleBestiaryTrackerMessage(
        zarno::protobuf::protocol::GameserverMessageBestiaryTracker BestiaryTrackerMessage);

private:
    std::shared_ptr<TCreatureTrackerStorage> m_pCreatureTrackerStorage;
};

} // namespace zarno::cyclopedia
