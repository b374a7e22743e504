#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Add an object type to the quick-loot list (255) or remove it (256).
class TGameActionToggleBlackWhitelistStatus : public gameactions::TGameActionSimple
{
public:
    TGameActionToggleBlackWhitelistStatus(int Type, quint16 ObjectTypeId)
        : gameactions::TGameActionSimple(Type)
        , m_ObjectTypeId(ObjectTypeId)
    {
    }

    quint16 objectTypeId() const { return m_ObjectTypeId; }

private:
    quint16 m_ObjectTypeId;
};

} // namespace zarno::input
