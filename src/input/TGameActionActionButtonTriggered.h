#pragma once

#include "input/IGameAction.h"

#include <cstdint>

namespace zarno::input {

// Triggers one button of an action bar, the static action behind "TriggerActionButton_<bar>.<button>".
class TGameActionActionButtonTriggered : public IGameAction
{
public:
    static constexpr int Type = 230;

    TGameActionActionButtonTriggered(uint8_t ActionBar, int ActionButton)
        : m_ActionBar(ActionBar)
        , m_ActionButton(ActionButton)
    {
    }

    int type() const override { return Type; }
    uint8_t actionBar() const { return m_ActionBar; }
    int actionButton() const { return m_ActionButton; }

private:
    uint8_t m_ActionBar;
    int m_ActionButton;
};

} // namespace zarno::input
