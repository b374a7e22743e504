#pragma once

namespace zarno::trade {

// Which list of an NPC trade the player looks at: the trader's goods to buy, or the own goods the trader buys.
enum ETradeDirection : int {
    BUY = 0,
    SELL = 1,
};

} // namespace zarno::trade
