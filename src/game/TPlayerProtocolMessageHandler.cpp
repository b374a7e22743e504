/*
 * Stands between the player's session messages and the rest of the client. In the outgoing
 * direction, each forward method wraps one movement, turn, stop or cancel command in its protocol
 * message and emits it through a signal of its own; sending is left to whoever is connected.
 * Single steps and turns need no data, since the message type itself names the direction. A path
 * is the exception: its directions are translated one by one into the protocol's numbering. In the
 * incoming direction, entering the world is announced by a signal without data.
 */
#include "game/TPlayerProtocolMessageHandler.h"

#include "creatures/TCreatureStorage.h"
#include "game/TCooldownStorage.h"
#include "game/TOutfitDialogStorage.h"
#include "game/TPlayerData.h"
#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protobuf/gameclient_session_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_map_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/gameserver_progression_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "shared/IClockService.h"

#include <stdexcept>

namespace zarno::game {

namespace {

// The protocol numbers its step directions counter-clockwise from east, the client clockwise from north.
zarno::protobuf::protocol::EStepDirection playerHandlerStepDirection(zarno::creatures::ECreatureMoveDirection Direction)
{
    using namespace zarno::protobuf::protocol;
    // Matched by name and not cast, because the two numberings start at different directions and
    // run opposite ways. A cast would compile and still send the character the wrong way. A new
    // direction needs a case here, or it ends in the exception below.
    switch (Direction) {
    case zarno::creatures::MOVE_DIRECTION_NORTH:
        return STEP_DIRECTION_NORTH;
    case zarno::creatures::MOVE_DIRECTION_NORTH_EAST:
        return STEP_DIRECTION_NORTHEAST;
    case zarno::creatures::MOVE_DIRECTION_EAST:
        return STEP_DIRECTION_EAST;
    case zarno::creatures::MOVE_DIRECTION_SOUTH_EAST:
        return STEP_DIRECTION_SOUTHEAST;
    case zarno::creatures::MOVE_DIRECTION_SOUTH:
        return STEP_DIRECTION_SOUTH;
    case zarno::creatures::MOVE_DIRECTION_SOUTH_WEST:
        return STEP_DIRECTION_SOUTHWEST;
    case zarno::creatures::MOVE_DIRECTION_WEST:
        return STEP_DIRECTION_WEST;
    case zarno::creatures::MOVE_DIRECTION_NORTH_WEST:
        return STEP_DIRECTION_NORTHWEST;
    default: // no change and jumps are no steps
        break;
    }
    // Reached by any value that is not one of the eight steps. Throwing keeps a jump or an
    // unchanged position from being sent as some arbitrary step.
    throw std::invalid_argument("Invalid enum value");
}

} // namespace

// Takes shared ownership of the storages and the clock, so they live at least as long as this
// handler. The textual effects choice is fixed here for the handler's lifetime.
TPlayerProtocolMessageHandler::TPlayerProtocolMessageHandler(std::shared_ptr<TPlayerData> pPlayerData,
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TCooldownStorage> pCooldownStorage, std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
    std::shared_ptr<::shared::IClockService> pClockService, bool ShowTextualEffects)
    : m_pPlayerData(std::move(pPlayerData))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pCooldownStorage(std::move(pCooldownStorage))
    , m_pOutfitDialogStorage(std::move(pOutfitDialogStorage))
    , m_pClockService(std::move(pClockService))
    , m_ShowTextualEffects(ShowTextualEffects)
{
}

TPlayerProtocolMessageHandler::~TPlayerProtocolMessageHandler() = default;

void TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage(
    zarno::protobuf::protocol::GameserverMessagePlayerDataBasic)
{
}

void TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage(
    zarno::protobuf::protocol::GameserverMessagePlayerDataCurrent)
{
}

void TPlayerProtocolMessageHandler::handlePlayerStateMessage(zarno::protobuf::protocol::GameserverMessagePlayerState) {
}

void TPlayerProtocolMessageHandler::handleCreatureSpeedMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureSpeed)
{
}

void TPlayerProtocolMessageHandler::handleSnapBackMessage(zarno::protobuf::protocol::GameserverMessageSnapBack) { }

void TPlayerProtocolMessageHandler::handleStopMessage(zarno::protobuf::protocol::GameserverMessageStop) { }

void TPlayerProtocolMessageHandler::handleSetTacticsMessage(zarno::protobuf::protocol::GameserverMessageSetTactics) { }

void TPlayerProtocolMessageHandler::handleWorldEnteredMessage(zarno::protobuf::protocol::GameserverMessageWorldEntered)
{
    // The message's content is not passed on; listeners learn only that the world has been
    // entered.
    Q_EMIT worldEntered();
}

void TPlayerProtocolMessageHandler::handleOutfitMessage(zarno::protobuf::protocol::GameserverMessageOutfit) { }

void TPlayerProtocolMessageHandler::handleConfigureCreaturePodiumMessage(
    zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium)
{
}

void TPlayerProtocolMessageHandler::handlePlayerSkillsMessage(zarno::protobuf::protocol::GameserverMessagePlayerSkills)
{
}

void TPlayerProtocolMessageHandler::handleSpellDelayMessage(zarno::protobuf::protocol::GameserverMessageSpellDelay) { }

void TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage(
    zarno::protobuf::protocol::GameserverMessageSpellGroupDelay)
{
}

void TPlayerProtocolMessageHandler::handleMultiUseDelayMessage(
    zarno::protobuf::protocol::GameserverMessageMultiUseDelay)
{
}

void TPlayerProtocolMessageHandler::handleBlessingsMessage(zarno::protobuf::protocol::GameserverMessageBlessings) { }

void TPlayerProtocolMessageHandler::handleSwitchPresetMessage(zarno::protobuf::protocol::GameserverMessageSwitchPreset)
{
}

void TPlayerProtocolMessageHandler::handleLoginSuccessMessage(zarno::protobuf::protocol::GameserverMessageLoginSuccess)
{
}

void TPlayerProtocolMessageHandler::handleResourceBalanceMessage(
    zarno::protobuf::protocol::GameserverMessageResourceBalance)
{
}

void TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage(
    zarno::protobuf::protocol::GameserverMessageHirelingNameChange)
{
}

void TPlayerProtocolMessageHandler::handlePassiveAbilityDataMessage(
    zarno::protobuf::protocol::GameserverMessagePassiveAbilityData)
{
}

// This and the other single-step methods keep no state and check nothing: each call emits exactly
// one message, so calling twice asks for two steps.
void TPlayerProtocolMessageHandler::forwardGoNorth()
{
    Q_EMIT sendGoNorth(zarno::protobuf::protocol::GameclientMessageGoNorth());
}

void TPlayerProtocolMessageHandler::forwardGoEast()
{
    Q_EMIT sendGoEast(zarno::protobuf::protocol::GameclientMessageGoEast());
}

void TPlayerProtocolMessageHandler::forwardGoSouth()
{
    Q_EMIT sendGoSouth(zarno::protobuf::protocol::GameclientMessageGoSouth());
}

void TPlayerProtocolMessageHandler::forwardGoWest()
{
    Q_EMIT sendGoWest(zarno::protobuf::protocol::GameclientMessageGoWest());
}

// Stop and cancel are separate protocol messages with separate signals, so neither method can
// stand in for the other.
void TPlayerProtocolMessageHandler::forwardStop()
{
    Q_EMIT sendStop(zarno::protobuf::protocol::GameclientMessageStop());
}

void TPlayerProtocolMessageHandler::forwardCancel()
{
    Q_EMIT sendCancel(zarno::protobuf::protocol::GameclientMessageCancel());
}

// A diagonal step is one message of its own and not a pair of straight steps.
void TPlayerProtocolMessageHandler::forwardGoNorthEast()
{
    Q_EMIT sendGoNorthEast(zarno::protobuf::protocol::GameclientMessageGoNorthEast());
}

void TPlayerProtocolMessageHandler::forwardGoSouthEast()
{
    Q_EMIT sendGoSouthEast(zarno::protobuf::protocol::GameclientMessageGoSouthEast());
}

void TPlayerProtocolMessageHandler::forwardGoSouthWest()
{
    Q_EMIT sendGoSouthWest(zarno::protobuf::protocol::GameclientMessageGoSouthWest());
}

void TPlayerProtocolMessageHandler::forwardGoNorthWest()
{
    Q_EMIT sendGoNorthWest(zarno::protobuf::protocol::GameclientMessageGoNorthWest());
}

// Sends a whole route in one message. The steps keep the order of the vector: north, east, east
// becomes three entries, walked in that order. There is no limit on the length here, so a caller
// has to keep to whatever the protocol accepts.
void TPlayerProtocolMessageHandler::forwardGoPath(const std::vector<zarno::creatures::ECreatureMoveDirection>& Path)
{
    zarno::protobuf::protocol::GameclientMessageGoPath Message;
    // An invalid direction throws out of this loop before the signal is reached, so a route is
    // emitted completely or not at all. If the third of five directions is a jump, the two steps
    // already added are discarded with the local message.
    for (const auto Direction : Path)
        Message.add_steps(playerHandlerStepDirection(Direction));
    // Also reached for an empty vector, which sends a path without steps. Callers that want no
    // message then must not call.
    Q_EMIT sendGoPath(Message);
}

// Turning uses messages of its own, apart from the steps, and exists only for the four straight
// directions.
void TPlayerProtocolMessageHandler::forwardRotateNorth()
{
    Q_EMIT sendRotateNorth(zarno::protobuf::protocol::GameclientMessageRotateNorth());
}

void TPlayerProtocolMessageHandler::forwardRotateEast()
{
    Q_EMIT sendRotateEast(zarno::protobuf::protocol::GameclientMessageRotateEast());
}

void TPlayerProtocolMessageHandler::forwardRotateSouth()
{
    Q_EMIT sendRotateSouth(zarno::protobuf::protocol::GameclientMessageRotateSouth());
}

void TPlayerProtocolMessageHandler::forwardRotateWest()
{
    Q_EMIT sendRotateWest(zarno::protobuf::protocol::GameclientMessageRotateWest());
}

// Answers with the value given to the constructor; a later change of the setting does not reach
// this handler.
bool TPlayerProtocolMessageHandler::getShowTextualEffects() const
{
    return m_ShowTextualEffects;
}

} // namespace zarno::game

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TPlayerProtocolMessageHandler.cpp"
