#pragma once

#include "gameactions/IGameAction.h"

#include <QString>

namespace zarno::input {

// An order about a VIP entry by name; also the exiva white list (260 add, 261 remove).
class TGameActionVip : public IGameAction
{
public:
    TGameActionVip(const QString& Name, int Type)
        : m_Type(Type)
        , m_Name(Name)
    {
    }

    int type() const override { return m_Type; }
    const QString& name() const { return m_Name; }

private:
    qint32 m_Type;
    QString m_Name;
};

} // namespace zarno::input
