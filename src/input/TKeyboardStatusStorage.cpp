#include "input/TKeyboardStatusStorage.h"

namespace zarno::input {

TKeyboardStatusStorage::TKeyboardStatusStorage() = default;

TKeyboardStatusStorage::~TKeyboardStatusStorage() = default;

void TKeyboardStatusStorage::onApplicationStateChanged(Qt::ApplicationState NewState)
{
    m_ApplicationActive = NewState == Qt::ApplicationActive;
    if (m_ApplicationActive || m_HeldKeys.empty()) {
        return;
    }
    // The release of a key pressed before the focus went never arrives.
    m_HeldKeys.clear();
    Q_EMIT changed();
}

} // namespace zarno::input
