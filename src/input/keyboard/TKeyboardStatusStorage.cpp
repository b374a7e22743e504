/*
 * Reduces key presses and releases to one ordered chord that the movement input can query. A press
 * of an observed key rebuilds the chord from that key and the modifier flags sent with it, and the
 * release of an observed key in the chord empties it. Each change is announced through changed(),
 * while a repeat that rebuilds an equal chord stays silent. setObservedKeys has to come first,
 * because presses are dropped while the list is empty.
 */
#include "input/keyboard/TKeyboardStatusStorage.h"

#include <algorithm>
#include <array>

namespace zarno::input {

namespace {

struct TModifierKeyOfStorage
{
    Qt::KeyboardModifier modifier;
    int key;
};

// The order in which the held modifiers follow the key in the chord.
constexpr std::array<TModifierKeyOfStorage, 4> modifierKeysOfStorage = { {
    { Qt::ControlModifier, Qt::Key_Control },
    { Qt::AltModifier, Qt::Key_Alt },
    { Qt::ShiftModifier, Qt::Key_Shift },
    { Qt::MetaModifier, Qt::Key_Meta },
} };

} // namespace

TKeyboardStatusStorage::TKeyboardStatusStorage() = default;

TKeyboardStatusStorage::~TKeyboardStatusStorage() = default;

bool TKeyboardStatusStorage::isModifierKey(int Key)
{
    return Key == Qt::Key_Shift || Key == Qt::Key_Control || Key == Qt::Key_Meta || Key == Qt::Key_Alt
        || Key == Qt::Key_AltGr;
}

bool TKeyboardStatusStorage::isKeyPressed(int Key, bool IsKeypad) const
{
    return std::find(m_HeldKeys.begin(), m_HeldKeys.end(), TKeyEntry(Key, IsKeypad)) != m_HeldKeys.end();
}

bool TKeyboardStatusStorage::isObserved(const TKeyEntry& Entry) const
{
    return std::find(m_WatchedKeys.begin(), m_WatchedKeys.end(), Entry) != m_WatchedKeys.end();
}

void TKeyboardStatusStorage::emitIfChanged(const std::list<TKeyEntry>& Before)
{
    if (Before != m_HeldKeys) {
        Q_EMIT changed();
    }
}

void TKeyboardStatusStorage::onKeyPressed(int Key, bool IsKeypad, Qt::KeyboardModifiers Modifiers)
{
    if (!m_ApplicationActive || !isObserved({ Key, IsKeypad })) {
        return;
    }
    // The old chord is kept for the comparison at the end. A moved-from list has unspecified
    // contents, so it is cleared before the rebuild.
    const std::list<TKeyEntry> Before = std::move(m_HeldKeys);
    m_HeldKeys.clear();
    // A modifier gets in through its flag below; adding it here too could list it twice.
    if (!isModifierKey(Key)) {
        m_HeldKeys.emplace_back(Key, IsKeypad);
    }
    for (const auto& Modifier : modifierKeysOfStorage) {
        if (Modifiers.testFlag(Modifier.modifier)) {
            m_HeldKeys.emplace_back(Modifier.key, false);
        }
    }
    emitIfChanged(Before);
}

void TKeyboardStatusStorage::onKeyReleased(int Key, bool IsKeypad, Qt::KeyboardModifiers Modifiers)
{
    Q_UNUSED(Modifiers)
    // Honoured while inactive too: a release must never leave a key held.
    if (!isObserved({ Key, IsKeypad }) || !isKeyPressed(Key, IsKeypad)) {
        return;
    }
    // One release ends the whole chord: in { Up, Ctrl }, letting go of an observed Ctrl drops Up
    // as well.
    m_HeldKeys.clear();
    Q_EMIT changed();
}

std::optional<TKeyEntry> TKeyboardStatusStorage::lastPressedKeyOf(const std::vector<TKeyEntry>& Keys) const
{
    // The search runs from the back, where the modifiers stand, so for { Up, Ctrl } a list naming
    // both yields Ctrl.
    for (auto It = m_HeldKeys.rbegin(); It != m_HeldKeys.rend(); ++It) {
        if (std::find(Keys.begin(), Keys.end(), *It) != Keys.end()) {
            return *It;
        }
    }
    return std::nullopt;
}

void TKeyboardStatusStorage::releaseKeys(bool OnlyKeypadKeys)
{
    if (m_HeldKeys.empty()) {
        return;
    }
    if (!OnlyKeypadKeys) {
        m_HeldKeys.clear();
        Q_EMIT changed();
        return;
    }
    const auto SizeBefore = m_HeldKeys.size();
    // Modifiers are entered with false, so they outlast a removed keypad key.
    m_HeldKeys.remove_if([](const TKeyEntry& Entry) { return Entry.second; });
    if (m_HeldKeys.size() != SizeBefore) {
        Q_EMIT changed();
    }
}

void TKeyboardStatusStorage::setObservedKeys(const std::vector<TKeyEntry>& Keys)
{
    if (Keys == m_WatchedKeys) {
        return;
    }
    m_WatchedKeys = Keys;
    // onKeyReleased ignores unobserved keys, so a held key missing from the new list would
    // otherwise stay held.
    releaseKeys(false);
}

void TKeyboardStatusStorage::onApplicationStateChanged(Qt::ApplicationState NewState)
{
    m_ApplicationActive = NewState == Qt::ApplicationActive;
    if (!m_ApplicationActive) {
        // The release of a key pressed before the focus went never arrives.
        releaseKeys(false);
    }
}

} // namespace zarno::input
