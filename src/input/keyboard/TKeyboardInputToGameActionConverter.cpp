/*
 * Asks the movement interpreter which walk or turn the held keys call for and wraps the answer in
 * an intent object. updateIntent stores that intent as the current one, and takeChangedIntent
 * compares it with the one before, so a caller gets a result only on a change. The stored intent
 * is the only state kept here.
 */
#include "input/keyboard/TKeyboardInputToGameActionConverter.h"

#include "actionhandlers/movement/TMovementIntentDirection.h"
#include "gameactions/movement/TMovementIntentRotate.h"
#include "gameactions/movement/TMovementIntentStop.h"
#include "input/movement/TPlayerMovementInputInterpreter.h"

namespace zarno::input {

TKeyboardInputToGameActionConverter::TKeyboardInputToGameActionConverter(
    std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter)
    : m_pInterpreter(std::move(pInterpreter))
    , m_pCurrentIntent(std::make_shared<TMovementIntentStop>())
{
}

TKeyboardInputToGameActionConverter::~TKeyboardInputToGameActionConverter() = default;

// Builds a new intent on each call and never returns null, which lets takeChangedIntent
// dereference the result; no interpreter or no matching key gives a stop.
std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::intentOfHeldKeys() const
{
    using namespace zarno::creatures;
    if (!m_pInterpreter) {
        return std::make_shared<TMovementIntentStop>();
    }
    // The first query that answers wins: straight before diagonal, walking before turning.
    const std::pair<bool (TPlayerMovementInputInterpreter::*)() const, ECreatureMoveDirection> Walks[] = {
        { &TPlayerMovementInputInterpreter::wantsWalkNorth, MOVE_DIRECTION_NORTH },
        { &TPlayerMovementInputInterpreter::wantsWalkSouth, MOVE_DIRECTION_SOUTH },
        { &TPlayerMovementInputInterpreter::wantsWalkWest, MOVE_DIRECTION_WEST },
        { &TPlayerMovementInputInterpreter::wantsWalkEast, MOVE_DIRECTION_EAST },
        { &TPlayerMovementInputInterpreter::wantsWalkNorthWest, MOVE_DIRECTION_NORTH_WEST },
        { &TPlayerMovementInputInterpreter::wantsWalkNorthEast, MOVE_DIRECTION_NORTH_EAST },
        { &TPlayerMovementInputInterpreter::wantsWalkSouthWest, MOVE_DIRECTION_SOUTH_WEST },
        { &TPlayerMovementInputInterpreter::wantsWalkSouthEast, MOVE_DIRECTION_SOUTH_EAST },
    };
    for (const auto& Walk : Walks) {
        if ((m_pInterpreter.get()->*Walk.first)()) {
            return std::make_shared<TMovementIntentDirection>(Walk.second);
        }
    }
    // The numbers run clockwise from north (0 north, 1 east, 2 south, 3 west), while the order of
    // the rows sets which turn wins when several apply.
    const std::pair<bool (TPlayerMovementInputInterpreter::*)() const, quint8> Turns[] = {
        { &TPlayerMovementInputInterpreter::wantsTurnNorth, 0 },
        { &TPlayerMovementInputInterpreter::wantsTurnEast, 1 },
        { &TPlayerMovementInputInterpreter::wantsTurnWest, 3 },
        { &TPlayerMovementInputInterpreter::wantsTurnSouth, 2 },
    };
    for (const auto& Turn : Turns) {
        if ((m_pInterpreter.get()->*Turn.first)()) {
            return std::make_shared<TMovementIntentRotate>(Turn.second);
        }
    }
    return std::make_shared<TMovementIntentStop>();
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::updateIntent()
{
    m_pCurrentIntent = intentOfHeldKeys();
    return m_pCurrentIntent;
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::currentIntent() const
{
    return m_pCurrentIntent;
}

// The old intent has to be fetched first, since updateIntent overwrites it. Holding north returns
// a north walk once, then null on repeats, and a stop after the release. Calling updateIntent
// directly in between uses up the change, and this then returns null.
std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::takeChangedIntent()
{
    const auto pPrevious = currentIntent();
    const auto pNew = updateIntent();
    // Walks and turns compare by direction; a stop equals every stop.
    if (!pPrevious || *pPrevious != *pNew) {
        return pNew;
    }
    return nullptr;
}

} // namespace zarno::input
