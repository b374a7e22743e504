#pragma once

#include "gameactions/actions/player/TGameActionCreature.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// An order about a named player: inspection (13 to 17) and party (109 to 113).
class TGameActionCreatureWithName : public TGameActionCreature
{
public:
    TGameActionCreatureWithName(int Type, qint32 CreatureId, qint32 Value, const QString& CreatureName)
        : TGameActionCreature(Type, CreatureId)
        , m_Value(Value)
        , m_CreatureName(CreatureName)
    {
    }

    qint32 value() const { return m_Value; }
    virtual const QString& creatureName() const { return m_CreatureName; }

private:
    qint32 m_Value;
    QString m_CreatureName;
};

} // namespace zarno::input
