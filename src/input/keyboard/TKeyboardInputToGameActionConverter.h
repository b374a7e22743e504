#pragma once

#include <QObject>

#include <memory>

namespace zarno::input {

class TPlayerMovementInputInterpreter;
class TPlayerMovementIntent;

// Turns the held keys into the player's movement intent and tells whether it changed, so that holding a key
// publishes one intent and its auto-repeats none.
class TKeyboardInputToGameActionConverter : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardInputToGameActionConverter(std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter);
    ~TKeyboardInputToGameActionConverter() override;

    virtual std::shared_ptr<TPlayerMovementIntent> updateIntent();
    virtual std::shared_ptr<TPlayerMovementIntent> currentIntent() const;
    // Empty when the intent is the same as before.
    virtual std::shared_ptr<TPlayerMovementIntent> takeChangedIntent();

private:
    std::shared_ptr<TPlayerMovementIntent> intentOfHeldKeys() const;

    std::shared_ptr<TPlayerMovementInputInterpreter> m_pInterpreter;
    std::shared_ptr<TPlayerMovementIntent> m_pCurrentIntent;
};

} // namespace zarno::input
