#pragma once

#include "gameactions/IGameAction.h"

#include <QtGlobal>

namespace zarno::input {

// An order about the visible chat channel: save it (56), select all (57), invite (83), exclude (84).
class TGameActionVisibleChatChannel : public IGameAction
{
public:
    TGameActionVisibleChatChannel(int Type, quint8 Flag)
        : m_Type(Type)
        , m_Flag(Flag)
    {
    }

    int type() const override { return m_Type; }
    quint8 flag() const { return m_Flag; }

private:
    qint32 m_Type;
    quint8 m_Flag;
};

} // namespace zarno::input
