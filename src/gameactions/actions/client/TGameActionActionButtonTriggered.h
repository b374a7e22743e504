#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Trigger one button of an action bar, the action behind "TriggerActionButton_<bar>.<button>".
class TGameActionActionButtonTriggered : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 230;

    TGameActionActionButtonTriggered(quint8 ActionBar, qint32 ActionButton)
        : gameactions::TGameActionSimple(Type)
        , m_ActionBar(ActionBar)
        , m_ActionButton(ActionButton)
    {
    }

    quint8 actionBar() const { return m_ActionBar; }
    qint32 actionButton() const { return m_ActionButton; }

private:
    quint8 m_ActionBar;
    qint32 m_ActionButton;
};

} // namespace zarno::input
