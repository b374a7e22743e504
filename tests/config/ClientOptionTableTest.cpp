/*
 * Pins down the fixed tables behind the client options: names, types, read limits and groups, the
 * list positions of the control and loot schemes, and the availability and display names of
 * renderers. The expected values are written out by hand, so a shifted row, a changed count or a
 * reordered list shows up as a failure.
 */
#include "config/ClientOptionTable.h"
#include "config/hotkeys/ControlAndLootSchemes.h"
#include "config/QtRenderer.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace zarno::config;

namespace {

TEST(ClientOptionTable, NamesAreUniqueAndFollowTheEnumeration)
{
    EXPECT_EQ(clientOptionName(actionBarBottomLocked), "actionBarBottomLocked");
    EXPECT_EQ(clientOptionName(soundVipEnabled), "soundVipEnabled");
    // These two go by number, which fixes the position of the row as well as the exact spelling
    // and case of its name.
    EXPECT_EQ(clientOptionName(static_cast<EClientOption>(85)), "creatueShowNpcIcon");
    EXPECT_EQ(clientOptionName(static_cast<EClientOption>(154)), "ChatEnabled");
    QSet<QString> Names;
    for (int Option = 0; Option < ClientOptionCount; ++Option) {
        const TClientOptionDefinition& Definition = clientOptionDefinition(static_cast<EClientOption>(Option));
        // Definitions are looked up by position, so each row must carry the option equal to its
        // own index. A row inserted in the wrong place would give every later option its
        // neighbour's definition.
        EXPECT_EQ(Definition.option, Option);
        Names.insert(clientOptionName(Definition.option));
    }
    // A set drops duplicates, so a name used twice would make it smaller than the number of
    // options.
    EXPECT_EQ(Names.size(), ClientOptionCount);
    EXPECT_EQ(clientOptionNameTable().size(), static_cast<size_t>(ClientOptionCount));
    EXPECT_THROW(clientOptionDefinition(static_cast<EClientOption>(175)), std::out_of_range);
}

TEST(ClientOptionTable, TypesAndReadLimitsOfTheIrregularRows)
{
    // Width and height of the same arc differ in type, so one row cannot be copied from the other.
    EXPECT_EQ(clientOptionDefinition(playerHudArcWidth).type, EClientOptionType::Int);
    EXPECT_EQ(clientOptionDefinition(playerHudArcHeight).type, EClientOptionType::Float);
    EXPECT_EQ(clientOptionDefinition(frameRateLimit).readMinimum, 10);
    EXPECT_EQ(clientOptionDefinition(frameRateLimit).readMaximum, 200);
    EXPECT_EQ(clientOptionDefinition(playerHudArcOpacity).readMinimum, 0.2);
    EXPECT_EQ(clientOptionDefinition(nextOSWarningTimestamp).type, EClientOptionType::DateTime);
}

TEST(ClientOptionTable, GroupsHoldTheirMembers)
{
    const auto& Groups = clientOptionGroupTable();
    // Turns the table round: from an option to the groups that contain it. Groups are visited by
    // index, so the expected lists have to follow the order of the group enumeration.
    const auto groupsOf = [&Groups](EClientOption Option) {
        std::vector<EClientOptionGroup> Result;
        for (size_t Group = 0; Group < Groups.size(); ++Group) {
            if (Groups[Group].count(Option) != 0) {
                Result.push_back(static_cast<EClientOptionGroup>(Group));
            }
        }
        return Result;
    };
    EXPECT_EQ(groupsOf(colorizeLootStyle),
        (std::vector<EClientOptionGroup> { EClientOptionGroup::ChatProtocolMessageHandler,
            EClientOptionGroup::ItemTrackingStorage, EClientOptionGroup::ContainerStorageController,
            EClientOptionGroup::AppearanceTypeListModel }));
    // An option need not belong to a group.
    EXPECT_TRUE(groupsOf(frameRateLimit).empty());
    EXPECT_TRUE(groupsOf(soundMasterVolumeOld).empty());
    EXPECT_EQ(groupsOf(soundMusicVolume), std::vector<EClientOptionGroup> { EClientOptionGroup::Sound });
    // Adding an option to either group, or taking one out, means changing its count here.
    EXPECT_EQ(Groups[static_cast<size_t>(EClientOptionGroup::Sound)].size(), 38u);
    EXPECT_EQ(Groups[static_cast<size_t>(EClientOptionGroup::ActionBars)].size(), 21u);
}

TEST(ControlAndLootSchemes, PositionsAndSchemesConvertBothWays)
{
    // The position is the row in the list model, not the value of the enumerator, so each pair is
    // checked in both directions.
    for (auto [Scheme, Position] : { std::pair { EControlScheme::Classic, 0u },
             std::pair { EControlScheme::Legacy, 1u }, std::pair { EControlScheme::LeftSmartClick, 2u } }) {
        EXPECT_EQ(FindControlSchemeListModelIndex(Scheme), Position);
        EXPECT_EQ(FindControlSchemeForListModelIndex(Position), Scheme);
    }
    for (auto [Scheme, Position] : { std::pair { ELootScheme::Right, 0u }, std::pair { ELootScheme::ShiftRight, 1u },
             std::pair { ELootScheme::Left, 2u } }) {
        EXPECT_EQ(FindLootSchemeListModelIndex(Scheme), Position);
        EXPECT_EQ(FindLootSchemeForListModelIndex(Position), Scheme);
    }
    EXPECT_EQ(controlSchemeListModel().size(), 3);
    EXPECT_EQ(lootSchemeText(ELootScheme::ShiftRight), "optionsmenu_lootscheme_shift_right");
}

TEST(ControlAndLootSchemes, SearchesThatFindNothingAreProgrammingErrors)
{
    // Compares the whole message, which names the function that failed. A call that returns
    // normally is recorded as a failure without ending the test, so the remaining calls still run.
    const auto expectLogicError = [](const std::function<void()>& Call, const char* Text) {
        try {
            Call();
            ADD_FAILURE() << "no error for " << Text;
        } catch (const std::logic_error& Error) {
            EXPECT_STREQ(Error.what(), Text);
        }
    };
    // The list has three entries at positions 0 to 2, so 3 is the first position past the end.
    expectLogicError(
        [] { FindControlSchemeForListModelIndex(3); }, "bug: FindControlSchemeForListModelIndex: end of loop");
    expectLogicError([] { FindControlSchemeListModelIndex(static_cast<EControlScheme>(0)); },
        "bug: FindControlSchemeListModelIndex: end of loop");
    expectLogicError([] { FindLootSchemeForListModelIndex(3); }, "bug: FindLootSchemeForListModelIndex: end of loop");
    expectLogicError([] { FindLootSchemeListModelIndex(static_cast<ELootScheme>(7)); },
        "bug: FindLootSchemeListModelIndex: end of loop");
}

TEST(QtRenderer, AvailabilityFollowsThePlatformFlags)
{
    // The mask is a global shared with other code in the same program, so it is put back at the
    // end.
    const uint32_t Saved = supportedRendererMask;
    supportedRendererMask = 0;
    // Renderers 0 and 3 need no flag and are available even with an empty mask; 1 and 5 are not.
    EXPECT_TRUE(isRendererAvailable(0));
    EXPECT_TRUE(isRendererAvailable(3));
    EXPECT_FALSE(isRendererAvailable(1));
    EXPECT_FALSE(isRendererAvailable(5));
    supportedRendererMask = 0x01 | 0x04 | 0x20;
    EXPECT_TRUE(isRendererAvailable(1));
    EXPECT_TRUE(isRendererAvailable(2));
    EXPECT_TRUE(isRendererAvailable(4));
    // An unknown renderer number throws here, while the display name function below answers 9 with
    // a placeholder text.
    EXPECT_THROW(isRendererAvailable(6), std::invalid_argument);
    supportedRendererMask = Saved;
    EXPECT_EQ(qtRendererDisplayName(5), "renderer_anglev2");
    EXPECT_EQ(qtRendererDisplayName(9), "dummy_unknown");
    EXPECT_EQ(antialiasingModeDisplayName(2), "antialiasingmode_retro");
}

} // namespace
