/*
 * Carries the id of one gem under type 307, fixed at construction.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input::gameactions {

// Select a gem in the gem atelier.
class TSelectAtelierGemGameAction : public TGameActionSimple
{
public:
    static constexpr int Type = 307;

    explicit TSelectAtelierGemGameAction(qint32 GemId)
        : TGameActionSimple(Type)
        , m_GemId(GemId)
    {
    }

    qint32 gemId() const { return m_GemId; }

private:
    // Signed and stored without a range check, so a negative id comes back unchanged from gemId().
    qint32 m_GemId;
};

} // namespace zarno::input::gameactions
