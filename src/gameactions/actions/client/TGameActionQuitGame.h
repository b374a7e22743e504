#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Leave the game; the flag means log out rather than only close.
class TGameActionQuitGame : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 68;

    explicit TGameActionQuitGame(quint8 Logout)
        : gameactions::TGameActionSimple(Type)
        , m_Logout(Logout)
    {
    }

    quint8 logout() const { return m_Logout; }

private:
    quint8 m_Logout;
};

} // namespace zarno::input
