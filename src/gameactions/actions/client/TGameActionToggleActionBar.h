/*
 * Names one bar by its number under id 228; it carries no wanted state, so the receiver has to
 * know whether the bar is shown now.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Show or hide one action bar.
class TGameActionToggleActionBar : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 228;

    explicit TGameActionToggleActionBar(quint8 ActionBarId)
        : gameactions::TGameActionSimple(Type)
        , m_ActionBarId(ActionBarId)
    {
    }

    quint8 actionBarId() const { return m_ActionBarId; }

private:
    quint8 m_ActionBarId;
};

} // namespace zarno::input
