/*
 * Pins down how pairs of game action contexts compare through the static functions
 * IGameActionContext::matches and IGameActionContext::equals. Each test fills a local table of
 * TComparison rows, with contexts built by make and held as shared pointers to the interface, and
 * passes every row to checkBothOrders. That helper puts both questions in both argument orders, so
 * a row states a symmetric expectation. Throughout the tables a pair expected to be equal is also
 * expected to match, while some pairs match without being equal. The tests share no state and can
 * run in any order.
 */
#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/contexts/TDecoItemKitObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TLocationActionButtonGameActionContext.h"
#include "gameactions/contexts/TLocationBattleListGameActionContext.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationNPCChatKeywordGameActionContext.h"
#include "gameactions/contexts/TLocationNpcTradeGameActionContext.h"
#include "gameactions/contexts/TLocationPlayerTradeGameActionContext.h"
#include "gameactions/contexts/TLocationUnknownContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"
#include "gameactions/contexts/TUpgradeableObjectApperanceTypeGameActionContext.h"

#include <gtest/gtest.h>

namespace {

using zarno::input::IGameActionContext;
using zarno::worldmap::TWorldMapCoordinate;
using TContext = std::shared_ptr<IGameActionContext>;

// T has to be named at the call, since it appears only in the body, while TArgs is deduced.
// Returning the interface pointer gives contexts of different classes one type, so they fit the
// same table column. Arguments keep the type they have at the call: a null pointer must be written
// as nullptr, because a literal 0 would arrive in the constructor as an int and no longer convert
// to a pointer.
template <typename T, typename... TArgs> TContext make(TArgs&&... Args)
{
    // The returned pointer converts to the interface pointer, which compiles only if T derives
    // accessibly from IGameActionContext. The control block still remembers T, so the object is
    // destroyed as a T.
    return std::make_shared<T>(std::forward<TArgs>(Args)...);
}

// One row of a comparison table, filled by position in the order name, first, second, matches,
// equals. The two flags stand side by side and have the same type, so swapping them compiles
// without complaint: { ..., true, false } means the pair matches but is not equal.
struct TComparison
{
    // Added to each failure message. Every row runs through the same four checks, so the source
    // position of a failure does not tell which row it came from.
    const char* name;
    TContext first;
    // May be empty: a nullptr in the table becomes an empty shared pointer, which is how the row
    // about an empty context is written.
    TContext second;
    // Expected answer of matches, the looser of the two questions, whichever context comes first.
    bool matches;
    // Expected answer of equals for the same pair. No row sets this while leaving matches false.
    bool equals;
};

// Runs four independent checks on one row. They are EXPECT checks, so a wrong answer is recorded
// and the remaining checks and rows still run. Both functions are called statically with the
// pointers as arguments, not on one of the contexts, so an empty pointer can stand on either side.
void checkBothOrders(const TComparison& Case)
{
    EXPECT_EQ(IGameActionContext::matches(Case.first, Case.second), Case.matches) << Case.name;
    // Catches an answer that depends on the class of the first argument. For a stack position
    // against its bare field, this call puts the bare field first and must still answer true.
    EXPECT_EQ(IGameActionContext::matches(Case.second, Case.first), Case.matches) << Case.name << " (swapped)";
    EXPECT_EQ(IGameActionContext::equals(Case.first, Case.second), Case.equals) << Case.name;
    // The swapped order matters for pairs of different classes, such as a kit and a plain object,
    // where either class may come first and the answer has to stay the same.
    EXPECT_EQ(IGameActionContext::equals(Case.second, Case.first), Case.equals) << Case.name << " (swapped)";
}

// A stack position is compared only when both sides have one. Position 2 on a field matches the
// bare field but is not equal to it, whereas positions 1 and 2 on the same field neither match nor
// are equal. Code that groups contexts by matches therefore can't conclude that two contexts
// matching the same bare field also match each other.
TEST(GameActionContext, MapFieldsMatchWithAndWithoutStackPosition)
{
    using namespace zarno::input;
    // Used by most rows, so that the coordinate is the same on both sides and only the stack
    // position or the class varies. The row about another field changes just the last number, from
    // 7 to 8, and that alone is enough to stop the match.
    const TWorldMapCoordinate Field(32000, 31000, 7);
    // The last row pairs the coordinate (1, 0, 0) with inventory slot 1. The shared number 1 must
    // not count, because the two contexts describe different kinds of place.
    const TComparison Cases[] = {
        { "stack position against the bare field", make<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 2),
            make<TLocationWorldMapCoordinateContext>(Field), true, false },
        { "stack position against another field", make<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 2),
            make<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(32000, 31000, 8)), false, false },
        { "two stack positions on one field", make<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 1),
            make<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 2), false, false },
        { "one stack position on one field", make<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 2),
            make<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 2), true, true },
        { "two bare fields", make<TLocationWorldMapCoordinateContext>(Field),
            make<TLocationWorldMapCoordinateContext>(Field), true, true },
        { "a field is no inventory slot", make<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(1, 0, 0)),
            make<TLocationInventoryGameActionContext>(1), false, false },
    };
    for (const TComparison& Case : Cases)
        checkBothOrders(Case);
}

// For objects, matches looks at the type number and ignores the second value, while equals depends
// on the class. Liquid 4310 with 1 and 4310 with 2 match but are not equal, and the same goes for
// tiers 1 and 2 of type 3000. Decoration kits are the exception: 2000 with 10 and 2000 with 11 are
// both matching and equal.
TEST(GameActionContext, ObjectTypesMatchWhateverTheirVariant)
{
    using namespace zarno::input;
    // A liquid and a plain object of type 4310 are expected to differ under equals, yet a kit and
    // a plain object of type 2000 are expected to be equal, since the decoration counts for
    // nothing. The last row uses the number 7 on both sides to show that an object type and a
    // creature id are never compared with each other by number.
    const TComparison Cases[] = {
        { "liquid and plain of one type", make<TLiquidObjectApperanceTypeGameActionContext>(4310, 1),
            make<TObjectApperanceTypeGameActionContext>(4310), true, false },
        { "two liquids of one type", make<TLiquidObjectApperanceTypeGameActionContext>(4310, 1),
            make<TLiquidObjectApperanceTypeGameActionContext>(4310, 1), true, true },
        { "two liquids of one type, different liquid", make<TLiquidObjectApperanceTypeGameActionContext>(4310, 1),
            make<TLiquidObjectApperanceTypeGameActionContext>(4310, 2), true, false },
        { "tiers of one type", make<TUpgradeableObjectApperanceTypeGameActionContext>(3000, 1),
            make<TUpgradeableObjectApperanceTypeGameActionContext>(3000, 2), true, false },
        { "kits holding different decorations", make<TDecoItemKitObjectApperanceTypeGameActionContext>(2000, 10),
            make<TDecoItemKitObjectApperanceTypeGameActionContext>(2000, 11), true, true },
        { "a kit and a plain object of its type", make<TDecoItemKitObjectApperanceTypeGameActionContext>(2000, 10),
            make<TObjectApperanceTypeGameActionContext>(2000), true, true },
        { "different types", make<TLiquidObjectApperanceTypeGameActionContext>(4310, 1),
            make<TLiquidObjectApperanceTypeGameActionContext>(2875, 1), false, false },
        { "an object is no creature", make<TObjectApperanceTypeGameActionContext>(7),
            make<TObjectCreatureGameActionContext>(7), false, false },
    };
    // For the mixed rows the swapped checks put the plain object first, so equality between a kit
    // and a plain object has to hold from either side.
    for (const TComparison& Case : Cases)
        checkBothOrders(Case);
}

// Equality is not reflexive for every context. Unknown places, action buttons and both kinds of
// trade entry are expected to differ even from themselves, so a search that relies on equals would
// not find such a context again in a list that contains it. Battle-list entries are the opposite
// case: they are built without arguments and two separate ones are equal.
TEST(GameActionContext, PlacesThatAlwaysOrNeverCompareEqual)
{
    using namespace zarno::input;
    // The same pointer goes into both sides of a row. A shortcut that answers true for identical
    // pointers would break this expectation, which the row with two separately made unknown places
    // could not reveal.
    const TContext Unknown = make<TLocationUnknownContext>();
    // The cast makes the first forwarded argument a quint8 instead of an int. This context also
    // serves as the non-empty side of the row with an empty context.
    const TContext Button = make<TLocationActionButtonGameActionContext>(quint8(1), 5);
    // Only the constructor argument is null here; the context itself exists. That keeps this case
    // apart from the empty context in the last row, and the comparison has to answer false with
    // such an entry on both sides.
    const TContext NpcTrade = make<TLocationNpcTradeGameActionContext>(nullptr);
    // Both sides of its row hold the values 3 and 0, being one object, and still neither function
    // may answer true.
    const TContext PlayerTrade = make<TLocationPlayerTradeGameActionContext>(3, 0);
    // The battle-list row makes two objects on purpose of the comparison, so its true answers
    // can't come from the pointers being the same. In the last row nullptr becomes an empty
    // TContext.
    const TComparison Cases[] = {
        { "two unknown places", make<TLocationUnknownContext>(), make<TLocationUnknownContext>(), false, false },
        { "an unknown place with itself", Unknown, Unknown, false, false },
        { "two battle-list entries", make<TLocationBattleListGameActionContext>(),
            make<TLocationBattleListGameActionContext>(), true, true },
        { "an action button with itself", Button, Button, false, false },
        { "an NPC trade entry with itself", NpcTrade, NpcTrade, false, false },
        { "a player trade entry with itself", PlayerTrade, PlayerTrade, false, false },
        { "an empty context", Button, nullptr, false, false },
    };
    // For the rows that pair a context with itself the swap repeats the same call. It matters for
    // the last row, where it moves the empty pointer into the first position.
    for (const TComparison& Case : Cases)
        checkBothOrders(Case);
}

// These contexts compare by the values they were built from, and in each row matches and equals
// give the same answer, unlike for fields with a stack position or objects with a variant.
TEST(GameActionContext, MemberWiseEquality)
{
    using namespace zarno::input;
    // Container 2, slot 5 equals container 2, slot 5 although only one side was given the flag,
    // while container 3, slot 5 differs. Keywords are case-sensitive, so "trade" and "Trade" are
    // different. A depot entry and an inbox entry with the same number 4 stay apart because their
    // classes differ, and creature ids that differ only in the last digit are different creatures.
    const TComparison Cases[] = {
        { "container slot, flags ignored", make<TLocationContainerWithSlotGameActionContext>(quint8(2), 5, true),
            make<TLocationContainerWithSlotGameActionContext>(quint8(2), 5), true, true },
        { "container slot, other container", make<TLocationContainerWithSlotGameActionContext>(quint8(2), 5),
            make<TLocationContainerWithSlotGameActionContext>(quint8(3), 5), false, false },
        { "keyword, exact", make<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")),
            make<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")), true, true },
        { "keyword, other case", make<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")),
            make<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("Trade")), false, false },
        { "depot entry", make<TLocationDepotSearchDepotItemGameActionContext>(4),
            make<TLocationDepotSearchDepotItemGameActionContext>(4), true, true },
        { "depot and inbox entry", make<TLocationDepotSearchDepotItemGameActionContext>(4),
            make<TLocationDepotSearchInboxItemGameActionContext>(4), false, false },
        { "creature", make<TObjectCreatureGameActionContext>(0x10000001),
            make<TObjectCreatureGameActionContext>(0x10000002), false, false },
    };
    // Since the two expected flags agree in every row of this table, a row that fails for only one
    // of the functions shows that the two no longer follow the same rule for that class.
    for (const TComparison& Case : Cases)
        checkBothOrders(Case);
}

} // namespace
