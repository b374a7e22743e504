#include "input/HotkeyActionTable.h"
#include "config/TZarnoHotkeyActionSetting.h"
#include "input/TGameActionActionButtonTriggered.h"

#include <gtest/gtest.h>

namespace {

TEST(HotkeyActionTable, ActionButtonTriggersForNineBarsOfFiftyButtons)
{
    const auto pTable = zarno::input::hotkeyActionTable();
    const auto& pTrigger = pTable->at(QStringLiteral("TriggerActionButton_9.50"));
    ASSERT_TRUE(pTrigger);
    EXPECT_EQ(pTrigger->type(), 230);
    const auto& Trigger = static_cast<const zarno::input::TGameActionActionButtonTriggered&>(*pTrigger);
    EXPECT_EQ(Trigger.actionBar(), 9);
    EXPECT_EQ(Trigger.actionButton(), 50);
    EXPECT_EQ(pTable->count(QStringLiteral("TriggerActionButton_10.1")), 0u);
    EXPECT_EQ(pTable->count(QStringLiteral("TriggerActionButton_1.51")), 0u);
    EXPECT_THROW(pTable->at(QStringLiteral("triggeractionbutton_1.1")), std::out_of_range);
    EXPECT_EQ(pTable->at(QStringLiteral("GoNorth")), nullptr) << "walking is left to the movement input";
    EXPECT_EQ(pTable, zarno::input::hotkeyActionTable()) << "built once";
}

TEST(HotkeyActionTable, HotkeysDescribeTheirActionButtonThroughTheTable)
{
    zarno::config::setStaticActionTable(zarno::input::hotkeyActionTable());
    zarno::config::TZarnoHotkeyActionSetting Setting;
    Setting.action = QStringLiteral("TriggerActionButton_8.12");
    EXPECT_TRUE(Setting.description().startsWith(QStringLiteral("right actionbar: ")));
    zarno::config::setStaticActionTable(nullptr);
}

} // namespace
