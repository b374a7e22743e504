#include "input/keyboard/TKeyEventHandler.h"

#include "input/keyboard/TKeyboardStatusStorage.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace zarno::input {

namespace {

// The arrows of the keypad walk like the arrows of the cursor block; every other keypad key stays a key of its
// own (keypad digits are not the digits of the main row).
const std::array<TKeyEntry, 8> keypadNeutralKeysOfKeyEventHandler = { {
    { Qt::Key_Up, false },
    { Qt::Key_Down, false },
    { Qt::Key_Left, false },
    { Qt::Key_Right, false },
    { Qt::Key_Up, true },
    { Qt::Key_Down, true },
    { Qt::Key_Left, true },
    { Qt::Key_Right, true },
} };

} // namespace

TKeyEventHandler::TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage)
    : m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage))
{
}

TKeyEventHandler::~TKeyEventHandler() = default;

bool TKeyEventHandler::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    Q_UNUSED(pWatched)
    if (!m_pKeyboardStatusStorage || (pEvent->type() != QEvent::KeyPress && pEvent->type() != QEvent::KeyRelease)) {
        return false;
    }
    const auto* pKeyEvent = static_cast<QKeyEvent*>(pEvent);
    const int Key = pKeyEvent->key();
    bool IsKeypad = pKeyEvent->modifiers().testFlag(Qt::KeypadModifier);
    const auto& Neutral = keypadNeutralKeysOfKeyEventHandler;
    if (std::find(Neutral.begin(), Neutral.end(), TKeyEntry(Key, IsKeypad)) != Neutral.end()) {
        IsKeypad = false;
    }
    if (pEvent->type() == QEvent::KeyPress) {
        if (Key == Qt::Key_NumLock) {
            // With Num Lock switched the keypad keys send other codes: their releases would never arrive.
            m_pKeyboardStatusStorage->releaseKeys(true);
        }
        m_pKeyboardStatusStorage->onKeyPressed(Key, IsKeypad, pKeyEvent->modifiers());
    } else if (!pKeyEvent->isAutoRepeat()) {
        m_pKeyboardStatusStorage->onKeyReleased(Key, IsKeypad, pKeyEvent->modifiers());
    }
    return false;
}

} // namespace zarno::input
