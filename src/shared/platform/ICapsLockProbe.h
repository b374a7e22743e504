#pragma once

namespace zarno::shared {

// Tells whether Caps Lock is locked on (toggled, not merely held). Views ask it on key releases to warn the
// player while a password is typed.
class ICapsLockProbe
{
public:
    virtual ~ICapsLockProbe() = default;
    virtual bool isCapsLockOn() const = 0;
};

} // namespace zarno::shared
