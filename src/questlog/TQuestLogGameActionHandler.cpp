/*
 * Merges a tracking action into the identifiers the storage holds and emits the complete result as
 * one protobuf message. handleGameAction filters by action type and passes the matching action on;
 * the second slot reads the storage but never writes to it.
 */
#include "questlog/TQuestLogGameActionHandler.h"

#include "gameactions/actions/features/TGameActionChangeTrackedQuestflags.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "questlog/TQuestLogStorage.h"

#include <set>

namespace zarno::questlog {

TQuestLogGameActionHandler::TQuestLogGameActionHandler(std::shared_ptr<TQuestLogStorage> pQuestLogStorage)
    : m_pQuestLogStorage(std::move(pQuestLogStorage))
{
}

TQuestLogGameActionHandler::~TQuestLogGameActionHandler() = default;

void TQuestLogGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The type check is what makes the static cast below valid.
    if (!pGameAction || pGameAction->type() != zarno::input::TGameActionChangeTrackedQuestflags::Type) {
        return;
    }
    handleChangeTrackedQuestflagsGameAction(
        std::static_pointer_cast<zarno::input::TGameActionChangeTrackedQuestflags>(pGameAction));
}

void TQuestLogGameActionHandler::handleChangeTrackedQuestflagsGameAction(
    std::shared_ptr<zarno::input::TGameActionChangeTrackedQuestflags> pGameAction)
{
    // This slot is public and can be called without handleGameAction, so it checks for null
    // itself.
    if (!pGameAction) {
        return;
    }
    // An ordered set: the server gets the identifiers ascending, whatever the order of the list or the action.
    std::set<quint16> Identifiers;
    for (const auto& Tracked : m_pQuestLogStorage->trackedQuestflags()) {
        Identifiers.insert(Tracked.questflagId);
    }
    // With 7 and 3 tracked, starting 5 and 3 gives 3, 5, 7, as the set ignores the duplicate.
    // Stopping 7 and 9 instead gives 3, since erasing an identifier that isn't there does nothing.
    for (const quint16 Identifier : pGameAction->questIds()) {
        if (pGameAction->operation() == zarno::input::TGameActionChangeTrackedQuestflags::StartTracking) {
            Identifiers.insert(Identifier);
        } else if (pGameAction->operation() == zarno::input::TGameActionChangeTrackedQuestflags::StopTracking) {
            Identifiers.erase(Identifier);
        }
    }
    // The message is sent even when the set is unchanged or empty; an empty one asks for no
    // tracked flags at all.
    zarno::protobuf::protocol::GameclientMessageTrackQuestflags Message;
    for (const quint16 Identifier : Identifiers) {
        Message.add_questflag_ids(Identifier);
    }
    Q_EMIT sendTrackQuestflags(Message);
}

} // namespace zarno::questlog

#include "moc_TQuestLogGameActionHandler.cpp"
