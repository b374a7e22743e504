/*
 * Translates the held key chord into wishes to walk or turn in a direction. Each change of
 * hotkeys, rotation options or chat mode rebuilds the key lists per direction and tells the
 * keyboard storage which keys to observe. The queries then compare the one held movement key with
 * a direction's list and look at the modifiers: none may be held for walking, while turning needs
 * an enabled one. Nothing about the held keys is kept here, so an answer reflects the storage at
 * the moment of the call.
 */
#include "input/movement/TPlayerMovementInputInterpreter.h"

#include "chat/TChatModeManager.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"

#include <algorithm>

namespace zarno::input {

namespace {

// The second value is false because the storage enters modifiers that way, and entries match only
// when both values are equal.
const std::vector<TKeyEntry> modifierKeysOfInterpreter = { { Qt::Key_Shift, false }, { Qt::Key_Control, false },
    { Qt::Key_Alt, false }, { Qt::Key_Meta, false }, { Qt::Key_AltGr, false } };

bool containsKeyOfInterpreter(const std::vector<TKeyEntry>& Keys, const TKeyEntry& Key)
{
    return std::find(Keys.begin(), Keys.end(), Key) != Keys.end();
}

} // namespace

TPlayerMovementInputInterpreter::TPlayerMovementInputInterpreter(
    std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager)
    : m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
{
    // The rebuild dereferences both objects, so it is neither connected nor run when one is
    // absent.
    if (!m_pClientOptions || !m_pChatModeManager) {
        return;
    }
    connect(m_pClientOptions.get(), &zarno::config::TClientOptions::hotkeyOptionsChanged, this,
        &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    connect(m_pClientOptions.get(), &zarno::config::TClientOptions::rotateKeyOptionsChanged, this,
        &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    connect(m_pChatModeManager.get(), &zarno::chat::TChatModeManager::chatModeChanged, this,
        &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    // The signals report only later changes, so the present state has to be read once here.
    onHotkeyOptionsChanged();
}

TPlayerMovementInputInterpreter::~TPlayerMovementInputInterpreter() = default;

bool TPlayerMovementInputInterpreter::isOptionSet(int Option) const
{
    // Without client options every option counts as off.
    return m_pClientOptions && m_pClientOptions->getBoolOption(static_cast<zarno::config::EClientOption>(Option));
}

// Starts again from the fixed keys, so bindings that have been removed do not linger, then adds
// the bound keys and passes the result to the storage.
void TPlayerMovementInputInterpreter::onHotkeyOptionsChanged()
{
    // The storage tells the arrows of the main block from those of the keypad, so both need an
    // entry.
    m_WestKeys = { { Qt::Key_Left, false }, { Qt::Key_Left, true } };
    m_EastKeys = { { Qt::Key_Right, false }, { Qt::Key_Right, true } };
    m_NorthKeys = { { Qt::Key_Up, false }, { Qt::Key_Up, true } };
    m_SouthKeys = { { Qt::Key_Down, false }, { Qt::Key_Down, true } };
    // The keypad's 7, 9, 1 and 3 with Num Lock off; the same keys of the main block do not walk.
    m_NorthWestKeys = { { Qt::Key_Home, true } };
    m_NorthEastKeys = { { Qt::Key_PageUp, true } };
    m_SouthWestKeys = { { Qt::Key_End, true } };
    m_SouthEastKeys = { { Qt::Key_PageDown, true } };

    const auto& HotkeyOptions = m_pClientOptions->getHotkeyOptions();
    const auto SetIt = HotkeyOptions.hotkeySets.find(HotkeyOptions.currentHotkeySetName);
    // A hotkey set keeps separate bindings for chat on and off, and every mode but CHAT_OFF counts
    // as on. If the set or its list is not found, only the fixed keys remain.
    const bool ChatModeOn = m_pChatModeManager->chatMode() != zarno::chat::CHAT_OFF;
    if (SetIt != HotkeyOptions.hotkeySets.end()) {
        const auto ListIt = SetIt->second.bindings.find(ChatModeOn);
        if (ListIt != SetIt->second.bindings.end()) {
            std::vector<const zarno::config::THotkeyBinding*> Bindings;
            for (const auto& Binding : ListIt->second) {
                Bindings.push_back(&Binding);
            }
            // The order of the bindings carries over into the observed list, which the storage
            // compares element by element. Sorting gives bindings with different keys the same
            // order however they are stored, so merely reordering them does not release held keys.
            std::stable_sort(Bindings.begin(), Bindings.end(),
                [](const auto* pLeft, const auto* pRight) { return pLeft->keySequence < pRight->keySequence; });
            const std::pair<const char*, std::vector<TKeyEntry>*> Actions[] = { { "GoNorth", &m_NorthKeys },
                { "GoWest", &m_WestKeys }, { "GoSouth", &m_SouthKeys }, { "GoEast", &m_EastKeys },
                { "GoNorthWest", &m_NorthWestKeys }, { "GoNorthEast", &m_NorthEastKeys },
                { "GoSouthWest", &m_SouthWestKeys }, { "GoSouthEast", &m_SouthEastKeys } };
            for (const auto* pBinding : Bindings) {
                const QString& Action = pBinding->actionSetting.action;
                // Movement is judged from a single held key, so an empty sequence or one of
                // several strokes cannot serve.
                if (pBinding->keySequence.count() != 1 || Action.isEmpty()) {
                    continue;
                }
                for (const auto& Entry : Actions) {
                    if (Action == QLatin1String(Entry.first)) {
                        // With W bound to GoNorth, the north list becomes Up, keypad Up, W. The
                        // false means that a press reported as coming from the keypad does not
                        // match this entry.
                        Entry.second->emplace_back(pBinding->keySequence[0], false);
                        break;
                    }
                }
            }
        }
    }

    m_MovementKeys.clear();
    for (const auto* pList : { &m_WestKeys, &m_EastKeys, &m_NorthKeys, &m_SouthKeys, &m_NorthWestKeys, &m_NorthEastKeys,
             &m_SouthWestKeys, &m_SouthEastKeys }) {
        m_MovementKeys.insert(m_MovementKeys.end(), pList->begin(), pList->end());
    }
    // The turning modifiers go only into this copy. In m_MovementKeys they would be found before
    // the direction, since lastPressedKeyOf searches from the back: { Up, Ctrl } would yield Ctrl
    // instead of Up.
    auto ObservedKeys = m_MovementKeys;
    if (isOptionSet(zarno::config::EClientOption::rotateWithCtrl)) {
        ObservedKeys.emplace_back(Qt::Key_Control, false);
    }
    if (isOptionSet(zarno::config::EClientOption::rotateWithShift)) {
        ObservedKeys.emplace_back(Qt::Key_Shift, false);
    }
    if (isOptionSet(zarno::config::EClientOption::rotateWithAlt)) {
        ObservedKeys.emplace_back(Qt::Key_Alt, false);
    }
    if (m_pKeyboardStatusStorage) {
        // If the list differs from the previous one, this also lets go of all held keys.
        m_pKeyboardStatusStorage->setObservedKeys(ObservedKeys);
    }
}

// Follows the same rule as wantsWalk, but for any direction: a movement key held together with a
// modifier does not count.
bool TPlayerMovementInputInterpreter::isMovementKeyHeld() const
{
    return m_pKeyboardStatusStorage && m_pKeyboardStatusStorage->lastPressedKeyOf(m_MovementKeys)
        && !m_pKeyboardStatusStorage->lastPressedKeyOf(modifierKeysOfInterpreter);
}

bool TPlayerMovementInputInterpreter::wantsWalk(const std::vector<TKeyEntry>& DirectionKeys) const
{
    if (!m_pKeyboardStatusStorage) {
        return false;
    }
    // The chord holds at most one key besides modifiers, so two directions can both answer yes
    // only if the same key is listed for both.
    const auto Key = m_pKeyboardStatusStorage->lastPressedKeyOf(m_MovementKeys);
    // Any held modifier stops walking: the key then means turning, or nothing.
    return Key && containsKeyOfInterpreter(DirectionKeys, *Key)
        && !m_pKeyboardStatusStorage->lastPressedKeyOf(modifierKeysOfInterpreter);
}

// Dereferences the storage unchecked, so callers test it first, as wantsTurn does. Only Ctrl,
// Shift and Alt count; a held Meta neither enables turning nor blocks it.
bool TPlayerMovementInputInterpreter::turnModifierHeld() const
{
    const bool Ctrl = isOptionSet(zarno::config::EClientOption::rotateWithCtrl);
    const bool Shift = isOptionSet(zarno::config::EClientOption::rotateWithShift);
    const bool Alt = isOptionSet(zarno::config::EClientOption::rotateWithAlt);
    const bool CtrlHeld = m_pKeyboardStatusStorage->isKeyPressed(Qt::Key_Control, false);
    const bool ShiftHeld = m_pKeyboardStatusStorage->isKeyPressed(Qt::Key_Shift, false);
    const bool AltHeld = m_pKeyboardStatusStorage->isKeyPressed(Qt::Key_Alt, false);
    // A modifier not enabled for turning blocks it, even beside an enabled one.
    if ((!Ctrl && CtrlHeld) || (!Shift && ShiftHeld) || (!Alt && AltHeld)) {
        return false;
    }
    return (Ctrl && CtrlHeld) || (Shift && ShiftHeld) || (Alt && AltHeld);
}

// Needs a held modifier where wantsWalk forbids one, so the same chord never asks for both.
bool TPlayerMovementInputInterpreter::wantsTurn(const std::vector<TKeyEntry>& DirectionKeys) const
{
    if (!m_pKeyboardStatusStorage) {
        return false;
    }
    const auto Key = m_pKeyboardStatusStorage->lastPressedKeyOf(m_MovementKeys);
    return Key && containsKeyOfInterpreter(DirectionKeys, *Key) && turnModifierHeld();
}

bool TPlayerMovementInputInterpreter::wantsWalkNorth() const
{
    return wantsWalk(m_NorthKeys);
}

bool TPlayerMovementInputInterpreter::wantsWalkEast() const
{
    return wantsWalk(m_EastKeys);
}

bool TPlayerMovementInputInterpreter::wantsWalkSouth() const
{
    return wantsWalk(m_SouthKeys);
}

bool TPlayerMovementInputInterpreter::wantsWalkWest() const
{
    return wantsWalk(m_WestKeys);
}

// The diagonals have no turning counterpart, so a key listed only for a diagonal does nothing
// while a modifier is held.
bool TPlayerMovementInputInterpreter::wantsWalkNorthEast() const
{
    return wantsWalk(m_NorthEastKeys);
}

bool TPlayerMovementInputInterpreter::wantsWalkSouthEast() const
{
    return wantsWalk(m_SouthEastKeys);
}

bool TPlayerMovementInputInterpreter::wantsWalkSouthWest() const
{
    return wantsWalk(m_SouthWestKeys);
}

bool TPlayerMovementInputInterpreter::wantsWalkNorthWest() const
{
    return wantsWalk(m_NorthWestKeys);
}

// Turning uses the same lists as walking, so a key bound to GoNorth also turns north once an
// enabled modifier is held.
bool TPlayerMovementInputInterpreter::wantsTurnNorth() const
{
    return wantsTurn(m_NorthKeys);
}

bool TPlayerMovementInputInterpreter::wantsTurnEast() const
{
    return wantsTurn(m_EastKeys);
}

bool TPlayerMovementInputInterpreter::wantsTurnSouth() const
{
    return wantsTurn(m_SouthKeys);
}

bool TPlayerMovementInputInterpreter::wantsTurnWest() const
{
    return wantsTurn(m_WestKeys);
}

} // namespace zarno::input
