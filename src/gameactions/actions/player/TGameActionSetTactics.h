/*
 * Bundles attack, chase, secure and PvP mode into one action, so a handler gets them together
 * instead of from separate actions.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Set all four tactics at once.
class TGameActionSetTactics : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 225;

    // All four parameters are qint32, so swapped arguments compile unnoticed. The single chase and
    // secure actions hold a quint8 instead.
    TGameActionSetTactics(qint32 AttackMode, qint32 ChaseMode, qint32 SecureMode, qint32 PvpMode)
        : gameactions::TGameActionSimple(Type)
        , m_AttackMode(AttackMode)
        , m_ChaseMode(ChaseMode)
        , m_SecureMode(SecureMode)
        , m_PvpMode(PvpMode)
    {
    }

    qint32 attackMode() const { return m_AttackMode; }
    qint32 chaseMode() const { return m_ChaseMode; }
    qint32 secureMode() const { return m_SecureMode; }
    qint32 pvpMode() const { return m_PvpMode; }

private:
    qint32 m_AttackMode;
    qint32 m_ChaseMode;
    qint32 m_SecureMode;
    qint32 m_PvpMode;
};

} // namespace zarno::input
