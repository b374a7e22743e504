/*
 * Carries a hireling's name and creature id under a type number that the caller supplies.
 */
#pragma once

#include "gameactions/IGameAction.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// Report a hireling's name.
class TGameActionReportHireling : public IGameAction
{
public:
    // There is no Type constant here, unlike in most sibling actions; the number passed in is
    // reported by type() unchecked.
    TGameActionReportHireling(int Type, const QString& HirelingName, qint32 CreatureId)
        : m_Type(Type)
        , m_HirelingName(HirelingName)
        , m_CreatureId(CreatureId)
    {
    }

    int type() const override { return m_Type; }
    const QString& hirelingName() const { return m_HirelingName; }
    qint32 creatureId() const { return m_CreatureId; }

private:
    qint32 m_Type;
    QString m_HirelingName;
    qint32 m_CreatureId;
};

} // namespace zarno::input
