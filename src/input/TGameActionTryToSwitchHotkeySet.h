/*
 * Carries the name of a hotkey set under type number 185; the name is taken at construction, has
 * no setter and is handed out by const reference.
 */
#pragma once

#include "input/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Switch to a hotkey set.
class TGameActionTryToSwitchHotkeySet : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 185;

    explicit TGameActionTryToSwitchHotkeySet(const QString& HotkeySetName)
        : gameactions::TGameActionSimple(Type)
        , m_HotkeySetName(HotkeySetName)
    {
    }

    const QString& hotkeySetName() const { return m_HotkeySetName; }

private:
    QString m_HotkeySetName;
};

} // namespace zarno::input
