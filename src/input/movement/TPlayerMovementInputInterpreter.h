/*
 * Declares the per-direction questions that movement code can ask about the held keys, backed by
 * one key list for each of the eight directions and a list of movement keys. The walk and turn
 * questions are const, so asking them leaves the lists as they are; a private slot is there for
 * changes to the hotkey options.
 */
#pragma once

#include "input/keyboard/TKeyboardStatusStorage.h"

#include <QObject>

#include <memory>
#include <vector>

namespace zarno::chat {
// Held here only through a shared_ptr, so a declaration is enough; code that calls into it needs
// the full header.
class TChatModeManager;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::input {

// Knows which keys walk (the arrows, the keypad diagonals and the keys the current preset binds to a walking
// action) and answers, for the keys held now, whether the player wants to walk or turn, and where.
class TPlayerMovementInputInterpreter : public QObject
{
    Q_OBJECT

public:
    TPlayerMovementInputInterpreter(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager);
    ~TPlayerMovementInputInterpreter() override;

    // Virtual like the direction queries below, so a subclass can supply its own answers.
    virtual bool isMovementKeyHeld() const;
    virtual bool wantsWalkNorth() const;
    virtual bool wantsWalkEast() const;
    virtual bool wantsWalkSouth() const;
    virtual bool wantsWalkWest() const;
    virtual bool wantsWalkNorthEast() const;
    virtual bool wantsWalkSouthEast() const;
    virtual bool wantsWalkSouthWest() const;
    virtual bool wantsWalkNorthWest() const;
    // Turning has only the four straight directions, while walking also has the four diagonals.
    virtual bool wantsTurnNorth() const;
    virtual bool wantsTurnEast() const;
    virtual bool wantsTurnSouth() const;
    virtual bool wantsTurnWest() const;

    // Hands out the member itself, not a copy: the reference must not outlive this object, and
    // iterators into it may not survive a change of the list.
    const std::vector<TKeyEntry>& movementKeys() const { return m_MovementKeys; }

private Q_SLOTS:
    void onHotkeyOptionsChanged();

private:
    bool wantsWalk(const std::vector<TKeyEntry>& DirectionKeys) const;
    bool wantsTurn(const std::vector<TKeyEntry>& DirectionKeys) const;
    bool turnModifierHeld() const;
    bool isOptionSet(int Option) const;

    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::chat::TChatModeManager> m_pChatModeManager;
    std::vector<TKeyEntry> m_WestKeys;
    std::vector<TKeyEntry> m_EastKeys;
    std::vector<TKeyEntry> m_NorthKeys;
    std::vector<TKeyEntry> m_SouthKeys;
    std::vector<TKeyEntry> m_NorthWestKeys;
    std::vector<TKeyEntry> m_NorthEastKeys;
    std::vector<TKeyEntry> m_SouthWestKeys;
    std::vector<TKeyEntry> m_SouthEastKeys;
    std::vector<TKeyEntry> m_MovementKeys;
};

} // namespace zarno::input
