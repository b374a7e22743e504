/*
 * Checks the records that describe a game session before anything fills them. One table-driven
 * test builds the live, replay and tutorial kinds through factories and compares their common
 * fields with the same starting values. The other tests check that two descriptions do not share a
 * movement configuration and that the login and tutorial records start empty.
 */
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "game/session/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "player/TPlayerMovementIntentHandlerConfiguration.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using zarno::game::TGameSessionMetaInfo;

TEST(GameSessionMetaInfo, EachKindStartsWithTheSharedDefaults)
{
    // Adding a kind means adding a row; the loop body holds for all rows alike.
    const struct
    {
        const char* Name;
        // The common return type lets one loop use three different classes through their base
        // pointer.
        std::function<std::shared_ptr<TGameSessionMetaInfo>()> make;
        // The numbers are written out as 0, 1 and 2, so reordering the enumerators makes this test
        // fail.
        TGameSessionMetaInfo::EKind Kind;
    } Rows[] = {
        { "live", [] { return std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>(); },
            static_cast<TGameSessionMetaInfo::EKind>(0) },
        { "replay", [] { return std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>(); },
            static_cast<TGameSessionMetaInfo::EKind>(1) },
        { "tutorial", [] { return std::make_shared<zarno::game::TTutorialSessiondumpGameSessionMetaInfo>(); },
            static_cast<TGameSessionMetaInfo::EKind>(2) },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        const auto pMetaInfo = Row.make();
        EXPECT_EQ(pMetaInfo->kind(), Row.Kind);
        EXPECT_EQ(pMetaInfo->pProtocolMessageQueueConfiguration, nullptr);
        EXPECT_EQ(pMetaInfo->MaximumNumberOfEffects, 0);
        EXPECT_EQ(pMetaInfo->AmbientLightChangeDuration, 0);
        EXPECT_EQ(pMetaInfo->MaximumChatBacklogLength, 0);
        // Stops the test here on null, because the next two checks dereference the pointer.
        ASSERT_NE(pMetaInfo->pPlayerMovementConfiguration, nullptr);
        EXPECT_EQ(pMetaInfo->pPlayerMovementConfiguration->MaxMillisecondsToFinishCurrentMovementBeforeSendNext, 0);
        EXPECT_EQ(pMetaInfo->pPlayerMovementConfiguration->MinPercentageOfCurrentMovementBeforeSendNext, 1.0);
    }
}

TEST(GameSessionMetaInfo, EveryDescriptionHasItsOwnMovementConfiguration)
{
    // The client core fills one description's movement keys; another description must not change with it.
    zarno::game::TGameserverGameSessionMetaInfo First;
    zarno::game::TGameserverGameSessionMetaInfo Second;
    // Were the configuration shared, the 0.5 written through First would also be read through
    // Second instead of 1.0.
    First.pPlayerMovementConfiguration->MinPercentageOfCurrentMovementBeforeSendNext = 0.5;
    EXPECT_EQ(Second.pPlayerMovementConfiguration->MinPercentageOfCurrentMovementBeforeSendNext, 1.0);
}

TEST(GameSessionMetaInfo, NewRecordsAreEmpty)
{
    const zarno::game::TGameserverGameSessionMetaInfo Live;
    const auto& Login = Live.LoginRequestData;
    // The conditions are joined, so a failure says that some text is filled but not which one.
    EXPECT_TRUE(Login.EMail.isEmpty() && Login.Password.isEmpty() && Login.SessionKey.isEmpty()
        && Login.AssetsVersion.isEmpty());
    EXPECT_FALSE(Login.StayLoggedIn);
    EXPECT_EQ(Login.CharacterLoginData.UnprotectedPort, 0);
    EXPECT_EQ(Login.CharacterLoginData.ProtectedPort, 0);
    EXPECT_FALSE(Login.CharacterLoginData.Tutorial || Login.CharacterLoginData.IsMale);

    const zarno::game::TTutorialSessiondumpGameSessionMetaInfo Tutorial;
    EXPECT_TRUE(Tutorial.SessiondumpDescription.Url.isEmpty() && Tutorial.SessiondumpDescription.HintsUrl.isEmpty());
    EXPECT_EQ(Tutorial.SessiondumpDescription.Mode, 0);
    EXPECT_FALSE(Tutorial.Final || Tutorial.IsMale);
    EXPECT_TRUE(Tutorial.CharacterName.isEmpty() && Tutorial.TutorialProgressUrl.isEmpty());
}
