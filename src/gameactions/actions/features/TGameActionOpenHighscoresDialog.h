/*
 * Carries no filter or starting page; id 280, handed to the base, is the whole order.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Open the highscores.
class TGameActionOpenHighscoresDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 280;

    TGameActionOpenHighscoresDialog()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
