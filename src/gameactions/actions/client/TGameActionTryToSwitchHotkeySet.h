#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Switch to a hotkey set.
class TGameActionTryToSwitchHotkeySet : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 185;

    // ShowInStatusLine: tell the player about the switch (the server's preset for his vocation does).
    explicit TGameActionTryToSwitchHotkeySet(const QString& HotkeySetName, bool ShowInStatusLine = false)
        : gameactions::TGameActionSimple(Type)
        , m_HotkeySetName(HotkeySetName)
        , m_ShowInStatusLine(ShowInStatusLine)
    {
    }

    const QString& hotkeySetName() const { return m_HotkeySetName; }
    bool showInStatusLine() const { return m_ShowInStatusLine; }

private:
    QString m_HotkeySetName;
    bool m_ShowInStatusLine;
};

} // namespace zarno::input
