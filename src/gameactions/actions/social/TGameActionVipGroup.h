#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// An order about a VIP group by name.
class TGameActionVipGroup : public gameactions::TGameActionSimple
{
public:
    TGameActionVipGroup(int Type, const QString& GroupName)
        : gameactions::TGameActionSimple(Type)
        , m_GroupName(GroupName)
    {
    }

    const QString& groupName() const { return m_GroupName; }

private:
    QString m_GroupName;
};

} // namespace zarno::input
