#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "protocol/types/TStoreOpenParameters.h"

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
    // The store opens at its house extra services, where the hireling's changes are sold.
    zarno::store::TStoreOpenParameters parameters() const
    {
        return zarno::store::TStoreOpenParameters { 1, 7, QString(), QString(), -1, 0, 0, 0 };
    }

private:
    qint32 m_CreatureId;
};

} // namespace zarno::input
