#pragma once

#include "input/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Buy a hireling's name or sex change in the store.
class TGameActionBuyHirelingNameOrSexChange : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 221;

    explicit TGameActionBuyHirelingNameOrSexChange(qint32 CreatureId)
        : gameactions::TGameActionSimple(Type)
        , m_CreatureId(CreatureId)
    {
    }

    qint32 creatureId() const { return m_CreatureId; }

private:
    qint32 m_CreatureId;
};

} // namespace zarno::input
