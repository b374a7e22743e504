/*
 * Carries the sidebar and the position in it for a further battle list.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Open another battle list; 255 and 255 leave the place to the sidebars.
class TGameActionOpenSecondaryBattleListInSpecificSidebar : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 74;

    // Each argument has its own default, so passing only 3 gives sidebar 3 with position 255,
    // while passing none gives 255 for both.
    TGameActionOpenSecondaryBattleListInSpecificSidebar(quint8 Sidebar = 255, quint8 Position = 255)
        : gameactions::TGameActionSimple(Type)
        , m_Sidebar(Sidebar)
        , m_Position(Position)
    {
    }

    quint8 sidebar() const { return m_Sidebar; }
    quint8 position() const { return m_Position; }

private:
    quint8 m_Sidebar;
    quint8 m_Position;
};

} // namespace zarno::input
