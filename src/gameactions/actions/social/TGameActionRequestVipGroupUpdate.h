/*
 * Carries a group's id, a name and a further value, all set at construction.
 */
#pragma once

#include "gameactions/IGameAction.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// Rename a VIP group.
class TGameActionRequestVipGroupUpdate : public IGameAction
{
public:
    static constexpr int Type = 131;

    // The id travels beside the name, so the group can still be identified when the name differs
    // from its present one; an empty name is not rejected here.
    TGameActionRequestVipGroupUpdate(qint32 GroupId, const QString& GroupName, qint32 Value)
        : m_GroupId(GroupId)
        , m_GroupName(GroupName)
        , m_Value(Value)
    {
    }

    int type() const override { return Type; }
    qint32 groupId() const { return m_GroupId; }
    const QString& groupName() const { return m_GroupName; }
    qint32 value() const { return m_Value; }

private:
    qint32 m_GroupId;
    QString m_GroupName;
    qint32 m_Value;
};

} // namespace zarno::input
