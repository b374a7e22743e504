/*
 * Carries the number of one hint under id 193; the number is signed, is not checked here and has
 * no setter.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Show a tutorial hint.
class TGameActionShowTutorialHint : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 193;

    explicit TGameActionShowTutorialHint(qint32 HintId)
        : gameactions::TGameActionSimple(Type)
        , m_HintId(HintId)
    {
    }

    qint32 hintId() const { return m_HintId; }

private:
    qint32 m_HintId;
};

} // namespace zarno::input
