/*
 * Checks how offered game actions are put into a context menu's order and how client options map
 * to action bar numbers. The menu cases run one list of offered actions through several order
 * lists, in which the id 1 stands for a separator, and compare the results as text. The action bar
 * test walks nine options in bar order and then asks for one option that has no single bar.
 */
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/options/TActionBarManager.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionContextMenuSeparator.h"
#include "gameactions/actions/client/TGameActionSimple.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zarno::gamewindow::TGameActionList;

// Makes a list comparable at a glance: 9, separator, 3 reads "9 | 3", and an empty list reads "".
std::string typesOf(const TGameActionList& Actions)
{
    std::string Text;
    for (const auto& pAction : Actions)
        Text += (Text.empty() ? "" : " ")
            + (pAction->type() == zarno::input::GAMEACTION_ContextMenuSeparator ? std::string("|")
                                                                                : std::to_string(pAction->type()));
    return Text;
}

TEST(ContextMenuGameActions, SeparatorsOnlyBetweenGroups)
{
    // The null entry checks that both functions step over a missing action. It also shifts the
    // others by one, so type 26 is at index 3.
    TGameActionList Offered = { nullptr };
    for (const int Type : { 3, 9, 26, 39 })
        Offered.push_back(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type));
    struct Case
    {
        const char* name;
        std::vector<int> order;
        const char* menu;
    };
    // In { 9, 1, 20, 21, 1, 3 } neither 20 nor 21 is offered, so two separators meet and just one
    // may stay.
    const Case Cases[] = {
        { "groups", { 9, 1, 3, 26, 1, 39 }, "9 | 3 26 | 39" },
        { "leading separator", { 1, 9, 3 }, "9 3" },
        { "trailing separators", { 9, 1, 1, 26, 1, 1 }, "9 | 26" },
        { "a group with nothing offered", { 9, 1, 20, 21, 1, 3 }, "9 | 3" },
        { "nothing offered", { 1, 20, 1 }, "" },
        { "ids not offered are skipped", { 27, 9, 28 }, "9" },
    };
    for (const Case& C : Cases)
        EXPECT_EQ(typesOf(zarno::gamewindow::orderGameActionsForContextMenu(Offered, C.order)), C.menu) << C.name;

    EXPECT_EQ(zarno::gamewindow::findGameActionByType(Offered, 26), Offered[3]);
    EXPECT_EQ(zarno::gamewindow::findGameActionByType(Offered, 27), nullptr);
}

TEST(ActionBarManager, ShowBarOptionsGiveTheirBars)
{
    using namespace zarno::config;
    const EClientOption Options[]
        = { actionBarShowBottom1, actionBarShowBottom2, actionBarShowBottom3, actionBarShowLeft1, actionBarShowLeft2,
              actionBarShowLeft3, actionBarShowRight1, actionBarShowRight2, actionBarShowRight3 };
    // The counter goes up with each option, so the order of the array matters: bottom gives bars 1
    // to 3, left 4 to 6, right 7 to 9.
    int ExpectedBar = 1;
    for (const EClientOption Option : Options)
        EXPECT_EQ(zarno::gamewindow::TActionBarManager::actionBarIdForClientOption(Option), ExpectedBar++) << Option;
    // FAIL() is reached only if the call returns instead of throwing.
    try {
        zarno::gamewindow::TActionBarManager::actionBarIdForClientOption(actionBarsShowBottom);
        FAIL() << "option 6 shows a group, not a bar";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "ClientOption is not manged by any TActionBarManager");
    }
}

} // namespace
