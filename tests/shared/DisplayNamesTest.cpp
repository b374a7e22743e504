/*
 * Checks the lookups that turn numeric codes into display names, both for known codes and for
 * codes just outside the known range. Translated names are compared with qtTrId of the expected
 * identifier, so the result doesn't depend on a loaded translation. An unknown code gives a
 * placeholder name, an empty string or an exception, depending on the function.
 */
#include "shared/text/DisplayNames.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace zarno::shared;

TEST(DisplayNames, VocationsAndSpellGroups)
{
    struct TVocationCase
    {
        quint8 vocation;
        bool promoted;
        const char* id;
    };
    // The promoted flag changes the identifier only for a known vocation: 1 becomes
    // knight_promoted, but 0, 5 and 255 stay none.
    const std::vector<TVocationCase> Vocations = { { 0, false, "none" }, { 0, true, "none" }, { 1, false, "knight" },
        { 1, true, "knight_promoted" }, { 4, false, "druid" }, { 4, true, "druid_promoted" }, { 5, false, "none" },
        { 5, true, "none" }, { 255, true, "none" } };
    for (const TVocationCase& Case : Vocations) {
        EXPECT_EQ(vocationDisplayName(Case.promoted, Case.vocation), qtTrId(Case.id))
            << int(Case.vocation) << (Case.promoted ? " promoted" : "");
    }

    EXPECT_EQ(spellGroupDisplayName(1), qtTrId("spell_attack"));
    EXPECT_EQ(spellGroupDisplayName(10), qtTrId("spellcooldown_spell_bursts_of_nature"));
    EXPECT_EQ(spellGroupDisplayName(0), QString());
    EXPECT_EQ(spellGroupDisplayName(11), QString());
}

TEST(DisplayNames, WorldTypesAndNewsCategories)
{
    EXPECT_EQ(worldPvpTypeDisplayName(0), qtTrId("world_pvp_open"));
    EXPECT_EQ(worldPvpTypeDisplayName(4), qtTrId("world_pvp_retro_hardcore"));
    EXPECT_EQ(worldPvpTypeDisplayName(5), qtTrId("dummy_unknown"));

    EXPECT_EQ(newsCategoryName(0), "CLIENT FEATURES");
    EXPECT_EQ(newsCategoryName(4), "SUPPORT");
    // Caught by hand because the message is compared as well as the exception type.
    try {
        newsCategoryName(5);
        FAIL() << "category 5 is unknown";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "Implement me: missing case statement!");
    }
}

} // namespace
