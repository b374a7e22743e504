/*
 * Carries a name together with a creature id and an object id under type 105.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// Name a hireling.
class TGameActionSetHirelingName : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 105;

    // The two ids differ only in sign, so swapping them compiles with a silent conversion; the
    // creature id comes first.
    TGameActionSetHirelingName(const QString& Name, qint32 CreatureId, quint32 ObjectId)
        : gameactions::TGameActionSimple(Type)
        , m_Name(Name)
        , m_CreatureId(CreatureId)
        , m_ObjectId(ObjectId)
    {
    }

    const QString& name() const { return m_Name; }
    qint32 creatureId() const { return m_CreatureId; }
    quint32 objectId() const { return m_ObjectId; }

private:
    // Held by value, so the caller's string may change afterwards.
    QString m_Name;
    qint32 m_CreatureId;
    quint32 m_ObjectId;
};

} // namespace zarno::input
