/*
 * Carries one signed number under id 82; it has no default, so each sender must give one, and it
 * is not checked here.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Open the prey dialog.
class TGameActionOpenPreyDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 82;

    explicit TGameActionOpenPreyDialog(qint32 Value)
        : gameactions::TGameActionSimple(Type)
        , m_Value(Value)
    {
    }

    qint32 value() const { return m_Value; }

private:
    qint32 m_Value;
};

} // namespace zarno::input
