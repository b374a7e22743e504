/*
 * Holds the bar and the button number that together name one action button.
 */
#pragma once

#include "gameactions/contexts/IGameActionContext.h"

#include <QtGlobal>

namespace zarno::input {

// A button of an action bar.
class TLocationActionButtonGameActionContext : public IGameActionContext
{
public:
    // equals() and matches() have no case for 14, so two contexts of the same button compare
    // unequal; use actionBar() and actionButton() instead.
    static constexpr int ContextType = 14;

    TLocationActionButtonGameActionContext(quint8 ActionBar, int ActionButton)
        : m_ActionBar(ActionBar)
        , m_ActionButton(ActionButton)
    {
    }

    int contextType() const override { return ContextType; }
    quint8 actionBar() const { return m_ActionBar; }
    int actionButton() const { return m_ActionButton; }

private:
    quint8 m_ActionBar;
    int m_ActionButton;
};

} // namespace zarno::input
