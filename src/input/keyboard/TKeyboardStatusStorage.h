#pragma once

#include "shared/TMilliseconds.h"

#include <QObject>

#include <list>
#include <optional>
#include <utility>
#include <vector>

namespace zarno::input {

// A key as the movement input sees it: the Qt key code and whether it came from the numeric keypad.
using TKeyEntry = std::pair<int, bool>;

// The chord of keys held down that matter for walking: at most one observed key, followed by the modifiers that
// were down when it was pressed. A newer press replaces the chord, so the latest direction always wins. While the
// application is not active it records no press, and losing the focus lets go of every held key, so the character
// never walks on without the player.
class TKeyboardStatusStorage : public QObject
{
    Q_OBJECT

public:
    TKeyboardStatusStorage();
    ~TKeyboardStatusStorage() override;

    virtual bool isKeyPressed(int Key, bool IsKeypad) const;
    virtual void onKeyPressed(int Key, bool IsKeypad, Qt::KeyboardModifiers Modifiers);
    virtual void onKeyReleased(int Key, bool IsKeypad, Qt::KeyboardModifiers Modifiers);
    // The held entry latest in the chord that is one of Keys.
    virtual std::optional<TKeyEntry> lastPressedKeyOf(const std::vector<TKeyEntry>& Keys) const;
    virtual void releaseKeys(bool OnlyKeypadKeys);
    // Other keys are ignored; a new set forgets what was held.
    virtual void setObservedKeys(const std::vector<TKeyEntry>& Keys);

    const std::list<TKeyEntry>& heldKeys() const { return m_HeldKeys; }
    const std::vector<TKeyEntry>& watchedKeys() const { return m_WatchedKeys; }
    bool applicationActive() const { return m_ApplicationActive; }

    static bool isModifierKey(int Key);

Q_SIGNALS:
    void changed();
    // Asks to be looked at again after the delay, when a key's effect depends on how long it is held.
    void checkForChangeAfterDelay(::shared::TMilliseconds Delay);

public Q_SLOTS:
    void onApplicationStateChanged(Qt::ApplicationState NewState);

protected:
    bool isObserved(const TKeyEntry& Entry) const;
    void emitIfChanged(const std::list<TKeyEntry>& Before);

    std::list<TKeyEntry> m_HeldKeys;
    std::vector<TKeyEntry> m_WatchedKeys;
    bool m_ApplicationActive = true;
};

} // namespace zarno::input
