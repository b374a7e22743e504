#include "shared/platform/TCapsLockProbe.h"

#include <QGuiApplication>

// After every Qt header: Xlib defines macros that Qt's names would collide with.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace zarno::shared {

TCapsLockProbe::TCapsLockProbe() = default;

TCapsLockProbe::~TCapsLockProbe()
{
    if (m_pDisplay != nullptr) {
        XCloseDisplay(static_cast<Display*>(m_pDisplay));
    }
}

bool TCapsLockProbe::isCapsLockOn() const
{
    if (!m_DisplayTried) {
        m_DisplayTried = true;
        // Only where Qt itself talks to an X server; an off-screen run has no keyboard to ask.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            m_pDisplay = XOpenDisplay(nullptr);
        }
    }
    if (m_pDisplay == nullptr) {
        return false;
    }
    XkbStateRec State {};
    if (XkbGetState(static_cast<Display*>(m_pDisplay), XkbUseCoreKbd, &State) != Success) {
        return false;
    }
    // The locked modifiers hold Caps Lock while it is toggled on; holding the key only sets it as a base modifier.
    return (State.locked_mods & LockMask) != 0;
}

} // namespace zarno::shared
