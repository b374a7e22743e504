#pragma once

#include "shared/platform/ICapsLockProbe.h"

namespace zarno::shared {

// The keyboard's locked Caps Lock modifier, read through XKB on X11; false on other platforms and without a
// display.
class TCapsLockProbe : public ICapsLockProbe
{
public:
    TCapsLockProbe();
    ~TCapsLockProbe() override;

    bool isCapsLockOn() const override;

private:
    // The Xlib Display, opened on first use.
    mutable void* m_pDisplay = nullptr;
    mutable bool m_DisplayTried = false;
};

} // namespace zarno::shared
