/*
 * Connects the server's quest-log messages with the storage. The slots take each message by value
 * and write the converted result to the shared storage, while requests go out as signals, so this
 * class needs no knowledge of the connection.
 */
#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::questlog {

class TQuestLogStorage;

// Turns the server's quest-log messages into storage updates and sends the quest-log requests.
class TQuestLogProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TQuestLogProtocolMessageHandler(
        std::shared_ptr<TQuestLogStorage> pQuestLogStorage, std::shared_ptr<::shared::IClockService> pClockService);
    ~TQuestLogProtocolMessageHandler() override;

    // Only emits sendGetQuestLog; the stored lines stay as they are until handleQuestLogMessage
    // runs.
    void requestQuestLog();

Q_SIGNALS:
    void sendGetQuestLog(zarno::protobuf::protocol::GameclientMessageGetQuestLog GetQuestLogMessage);
    void sendGetQuestLine(zarno::protobuf::protocol::GameclientMessageGetQuestLine GetQuestLineMessage);
    void sendTrackQuestflags(zarno::protobuf::protocol::GameclientMessageTrackQuestflags TrackQuestflagsMessage);

public Q_SLOTS:
    virtual void handleQuestLogMessage(zarno::protobuf::protocol::GameserverMessageQuestLog QuestLogMessage);
    virtual void handleQuestLineMessage(zarno::protobuf::protocol::GameserverMessageQuestLine QuestLineMessage);
    virtual void handleTrackedQuestflagsMessage(
        zarno::protobuf::protocol::GameserverMessageTrackQuestflags TrackedQuestflagsMessage);

private:
    // Used without a null check, so the constructor must be given a valid storage.
    std::shared_ptr<TQuestLogStorage> m_pQuestLogStorage;
    // May be null; partial updates then carry the time 0, just like entries of a complete list.
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::questlog
