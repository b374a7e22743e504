#pragma once

#include <memory>

namespace zarno::config {
class TZarnoHotkeyActionSetting;
}

namespace zarno::input {

class IGameAction;

// What an action-bar button asks of the keys: the game action a hotkey action setting stands for. The keyboard's
// shortcut handler answers it, so that the handler of the buttons, which the session creates, needs nothing of the
// keyboard itself.
class IHotkeyGameActionSource
{
public:
    virtual ~IHotkeyGameActionSource() = default;

    virtual std::shared_ptr<IGameAction> gameActionFromHotkeyActionSetting(
        const zarno::config::TZarnoHotkeyActionSetting& Setting) const = 0;
};

} // namespace zarno::input
