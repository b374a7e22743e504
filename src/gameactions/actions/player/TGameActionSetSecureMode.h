/*
 * Carries the secure mode setting as a small number, set once at construction.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Whether attacks on unmarked players are refused.
class TGameActionSetSecureMode : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 121;

    // The value is kept as given; explicit stops a plain number from converting into this action.
    explicit TGameActionSetSecureMode(quint8 Secure)
        : gameactions::TGameActionSimple(Type)
        , m_Secure(Secure)
    {
    }

    quint8 secure() const { return m_Secure; }

private:
    quint8 m_Secure;
};

} // namespace zarno::input
