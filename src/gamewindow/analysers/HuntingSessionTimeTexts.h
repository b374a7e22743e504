#pragma once

#include <QString>

#include <memory>

namespace zarno::game {
class IGameSession;
}

// The times a hunting session export names. "Now" is the client's clock when one is set, else the system's: both
// give the local date and time.
namespace zarno::gamewindow {

// The current time in whole seconds as "yyyy-MM-dd, HH:mm:ss".
QString currentTimeText();
// When the session's hunt started (the hunting session store's start), in the same format; the current time
// without a session.
QString sessionStartTimeText(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
// The current time for file names: "yyyy-MM-dd_HHmmss".
QString currentTimeFileStamp();

} // namespace zarno::gamewindow
