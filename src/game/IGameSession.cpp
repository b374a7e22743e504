/*
 * Supplies the base session's destructor and a connect step that does nothing.
 */
#include "game/IGameSession.h"

namespace zarno::game {

IGameSession::~IGameSession() = default;

void IGameSession::connectToGameserver() { }

} // namespace zarno::game
