#include "game/IGameSession.h"

namespace zarno::game {

IGameSession::~IGameSession() = default;

} // namespace zarno::game
