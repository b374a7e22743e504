/*
 * Carries no character or offer; id 281 alone is the order, so two such actions do not differ in
 * content.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Open the character trade.
class TGameActionOpenTradeCharacterDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 281;

    TGameActionOpenTradeCharacterDialog()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
