#pragma once

#include <memory>

namespace zarno::game {
class TGameserverGameSession;
}

namespace gametest {

// A live session, initialised for the tests' character on its world and not connected: its requests reach the
// protocol queue, where the tests read them. The second form knows the standard object types, for messages that
// name objects.
std::shared_ptr<zarno::game::TGameserverGameSession> makeLiveGameSession();
std::shared_ptr<zarno::game::TGameserverGameSession> makeLiveGameSessionWithObjects();

} // namespace gametest
