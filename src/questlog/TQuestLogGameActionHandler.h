#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
class TGameActionChangeTrackedQuestflags;
} // namespace zarno::input

namespace zarno::questlog {

class TQuestLogStorage;

// Turns a change of the tracked quest flags into the request that sets the server's whole tracked set. The storage
// changes only when the server answers.
class TQuestLogGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TQuestLogGameActionHandler(std::shared_ptr<TQuestLogStorage> pQuestLogStorage);
    ~TQuestLogGameActionHandler() override;

Q_SIGNALS:
    void sendTrackQuestflags(zarno::protobuf::protocol::GameclientMessageTrackQuestflags TrackQuestflagsMessage);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleChangeTrackedQuestflagsGameAction(
        std::shared_ptr<zarno::input::TGameActionChangeTrackedQuestflags> pGameAction);

private:
    std::shared_ptr<TQuestLogStorage> m_pQuestLogStorage;
};

} // namespace zarno::questlog
