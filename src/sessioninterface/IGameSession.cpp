/*
 * Supplies the destructor and the empty connection calls that a replay inherits.
 */
#include "sessioninterface/IGameSession.h"

namespace zarno::game {

IGameSession::~IGameSession() = default;

void IGameSession::connectToGameserver() { }

void IGameSession::disconnectFromGameserver() { }

} // namespace zarno::game
