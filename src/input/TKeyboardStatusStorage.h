#pragma once

#include "shared/TMilliseconds.h"

#include <QObject>

#include <list>
#include <vector>

namespace zarno::input {

// The keys held down that matter for walking. While the application is not active it records nothing, and losing
// the focus lets go of every held key, so the character never walks on without the player.
class TKeyboardStatusStorage : public QObject
{
    Q_OBJECT

public:
    TKeyboardStatusStorage();
    ~TKeyboardStatusStorage() override;

    const std::list<int>& heldKeys() const { return m_HeldKeys; }
    const std::vector<int>& watchedKeys() const { return m_WatchedKeys; }
    bool applicationActive() const { return m_ApplicationActive; }

Q_SIGNALS:
    void changed();
    // Asks to be looked at again after the delay, when a key's effect depends on how long it is held.
    void checkForChangeAfterDelay(::shared::TMilliseconds Delay);

public Q_SLOTS:
    void onApplicationStateChanged(Qt::ApplicationState NewState);

protected:
    std::list<int> m_HeldKeys;
    std::vector<int> m_WatchedKeys;
    bool m_ApplicationActive = true;
};

} // namespace zarno::input
