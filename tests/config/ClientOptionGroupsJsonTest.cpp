/*
 * Checks how four groups of client options are read from JSON when entries are missing, of the
 * wrong type or out of range, and that writing a group and reading it back gives an equal value.
 */
#include "config/ClientOptionGroupsJson.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

using namespace zarno::config;

namespace {

QJsonObject groupsJson(const char* Json)
{
    return QJsonDocument::fromJson(QByteArray(Json)).object();
}

TEST(ClientOptionGroupsJson, ButtonBarIsCompletedAfterReading)
{
    // With nothing to read, all 24 buttons are enabled, starting with 0.
    const TButtonBarOptions Empty = buttonBarOptionsFromJson(QJsonObject());
    EXPECT_EQ(Empty.enabledButtons.size(), 24u);
    EXPECT_EQ(Empty.enabledButtons.front(), 0);
    EXPECT_TRUE(Empty.disabledButtons.empty());

    const TButtonBarOptions Read = buttonBarOptionsFromJson(groupsJson(R"({
        "enabledButtons": ["vipWidget", "VipWidget", "vipWidget", "unjustifiedPointsWidget", 5],
        "disabledButtons": ["skillsWidget", "unjustifiedPoinsWidget"]})"));
    // Names must match exactly, so "VipWidget", "unjustifiedPointsWidget" and the number 5 are
    // dropped, while the repeated "vipWidget" stays as 3, 3. Buttons found in neither list are
    // then appended to the enabled ones in ascending order: 1, 2, then 4 to 23 without the
    // disabled 8.
    std::vector<int> Expected = { 3, 3, 1, 2 };
    for (int Type = 4; Type < 24; ++Type) {
        if (Type != 8) {
            Expected.push_back(Type);
        }
    }
    EXPECT_EQ(Read.enabledButtons, Expected);
    EXPECT_EQ(Read.disabledButtons, (std::vector<int> { 0, 8 }));
    EXPECT_EQ(buttonBarOptionsFromJson(buttonBarOptionsToJson(Read)), Read);
}

TEST(ClientOptionGroupsJson, ChatOptions)
{
    const TChatOptions Read = chatOptionsFromJson(groupsJson(R"({"openChannels": [7, 65543, "x", 2.5, 1e12]})"));
    // Channel numbers keep their low 16 bits: 65543 is 65536 + 7 and becomes 7. Text, fractions
    // and numbers beyond the int range become 0 but keep their place in the list.
    EXPECT_EQ(Read.openChannels, (std::vector<uint16_t> { 7, 7, 0, 0, 0 }));
    EXPECT_TRUE(Read.chatModeOn);
    EXPECT_FALSE(Read.lootChannelOpen);
    TChatOptions Options;
    Options.openChannels = { 1, 65535 };
    // Both flags are set against their defaults, so a flag lost on the way would show.
    Options.chatModeOn = false;
    Options.lootChannelOpen = true;
    EXPECT_EQ(chatOptionsFromJson(chatOptionsToJson(Options)), Options);
}

TEST(ClientOptionGroupsJson, WhiteAndBlackListsKeepNonStringsAsEmptyNames)
{
    const TWhiteBlacklistOptions Read
        = whiteBlacklistOptionsFromJson(groupsJson(R"({"blacklistedNames": ["Bob", 3], "whitelistedNames": "Al"})"));
    // The 3 keeps its place as an empty name, whereas a value that is no array gives an empty
    // list.
    EXPECT_EQ(Read.blacklistedNames, (std::vector<QString> { "Bob", "" }));
    EXPECT_TRUE(Read.whitelistedNames.empty());
    EXPECT_EQ(whiteBlacklistOptionsFromJson(whiteBlacklistOptionsToJson(Read)), Read);
}

TEST(ClientOptionGroupsJson, SurveyIsClamped)
{
    EXPECT_EQ(
        surveyInvitationOptionsFromJson(groupsJson(R"({"id": -5, "status": 9})")), (TSurveyInvitationOptions { 0, 2 }));
    // 4294967296 is one more than 32 bits can hold and is held at the maximum; wrapping round
    // would give 0.
    EXPECT_EQ(surveyInvitationOptionsFromJson(groupsJson(R"({"id": 4294967296})")).id, 4294967295u);
    EXPECT_EQ(surveyInvitationOptionsFromJson(QJsonObject()), (TSurveyInvitationOptions { 0, 0 }));
    // This identifier is above the largest signed 32-bit value, so it survives only if it is never
    // passed through an int.
    const TSurveyInvitationOptions Options { 4000000000u, 1 };
    EXPECT_EQ(surveyInvitationOptionsFromJson(surveyInvitationOptionsToJson(Options)), Options);
}

} // namespace
