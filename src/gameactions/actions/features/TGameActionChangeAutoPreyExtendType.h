/*
 * Adds an extend type to the slot number that TGameActionPreySystem keeps; id 203 goes up through
 * that base, so a handler reads both preyId() and extendType() from one object.
 */
#pragma once

#include "gameactions/actions/features/TGameActionPreySystem.h"

#include <QtGlobal>

namespace zarno::input {

// Choose how a prey slot is extended automatically.
class TGameActionChangeAutoPreyExtendType : public TGameActionPreySystem
{
public:
    static constexpr int Type = 203;

    TGameActionChangeAutoPreyExtendType(quint8 PreyId, qint32 ExtendType)
        : TGameActionPreySystem(Type, PreyId)
        , m_ExtendType(ExtendType)
    {
    }

    qint32 extendType() const { return m_ExtendType; }

private:
    qint32 m_ExtendType;
};

} // namespace zarno::input
