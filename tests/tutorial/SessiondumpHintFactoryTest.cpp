/*
 * Checks how createSessiondumpHint turns one JSON object and a time into a hint, and what that
 * hint then publishes. An accepted object passes through hintObject and the factory to
 * takeOnlyAction, whose result is cast to the expected action class to read back the value from
 * the JSON. Input that builds no hint ends in one of two ways: an unknown type string gives a null
 * pointer, a malformed object throws std::invalid_argument.
 */
#include "tutorial/SessiondumpHintFactory.h"
#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "chat/channels/TServerLogChannelIdentifier.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/client/TGameActionSessiondumpSkipTo.h"
#include "gameactions/actions/client/TGameActionTutorialProgress.h"
#include "tutorial/TSessiondumpHintBase.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

using zarno::tutorial::createSessiondumpHint;

namespace {

QJsonObject hintObject(const char* Json)
{
    // Malformed text gives a null document and object() then an empty object, so a typo in a
    // test's JSON looks like {} and not like a parse error.
    return QJsonDocument::fromJson(Json).object();
}

// The one action the hint publishes when it falls due; the hint is then finished.
std::shared_ptr<zarno::input::IGameAction> takeOnlyAction(zarno::tutorial::TSessiondumpHintBase& Hint)
{
    const auto Actions = Hint.takeGameActionsToPublish();
    EXPECT_TRUE(Hint.isFinished());
    // Any count but one gives null, so the caller's null assertion fails before front() could be
    // called on an empty list.
    return Actions.size() == 1 ? Actions.front() : nullptr;
}

} // namespace

TEST(SessiondumpHintFactory, EachKindBuildsItsHintAtTheGivenTime)
{
    // The hint's time comes from the second argument: it sits at 4000 while its action carries
    // -250, a negative value that must get through unchanged.
    const auto pSkip = createSessiondumpHint(hintObject(R"({"type": "SKIP_TO", "skiptotimestamp": -250})"), 4000);
    ASSERT_NE(pSkip, nullptr);
    EXPECT_EQ(pSkip->getHintType(), 2);
    EXPECT_EQ(pSkip->getTimestamp(), 4000);
    const auto pSkipTo = std::dynamic_pointer_cast<zarno::input::TGameActionSessiondumpSkipTo>(takeOnlyAction(*pSkip));
    ASSERT_NE(pSkipTo, nullptr);
    EXPECT_EQ(pSkipTo->timestamp(), -250);

    const auto pProgress
        = createSessiondumpHint(hintObject(R"({"type": "TUTORIAL_PROGRESS", "tutorialprogress": "boat"})"), 7);
    ASSERT_NE(pProgress, nullptr);
    EXPECT_EQ(pProgress->getHintType(), 4);
    const auto pReported
        = std::dynamic_pointer_cast<zarno::input::TGameActionTutorialProgress>(takeOnlyAction(*pProgress));
    ASSERT_NE(pReported, nullptr);
    EXPECT_EQ(pReported->progress(), QStringLiteral("boat"));
}

TEST(SessiondumpHintFactory, OnlyTheServerLogsNumberSwitchesToTheServerLog)
{
    // 131070 and 131071 differ by one, so a range check would fail here. Channel 0 is a valid
    // number for the local chat, whereas an absent channelid is refused.
    const struct
    {
        const char* json;
        bool serverLog;
    } Cases[] = {
        { R"({"type": "SWITCH_CHANNEL", "channelid": 131070})", true },
        { R"({"type": "SWITCH_CHANNEL", "channelid": 131071})", false },
        { R"({"type": "SWITCH_CHANNEL", "channelid": 0})", false },
    };
    for (const auto& Case : Cases) {
        const auto pHint = createSessiondumpHint(hintObject(Case.json), 0);
        ASSERT_NE(pHint, nullptr) << Case.json;
        EXPECT_EQ(pHint->getHintType(), 3);
        const auto pOpen = std::dynamic_pointer_cast<zarno::input::TGameActionChatChannel>(takeOnlyAction(*pHint));
        ASSERT_NE(pOpen, nullptr) << Case.json;
        EXPECT_EQ(pOpen->type(), zarno::input::GAMEACTION_OpenChatChannel);
        const auto* pChannel = pOpen->channel().get();
        EXPECT_EQ(dynamic_cast<const zarno::chat::TServerLogChannelIdentifier*>(pChannel) != nullptr, Case.serverLog)
            << Case.json;
        EXPECT_EQ(dynamic_cast<const zarno::chat::TLocalChatChannelIdentifier*>(pChannel) != nullptr, !Case.serverLog)
            << Case.json;
    }
}

TEST(SessiondumpHintFactory, UnknownKindsGiveNothingAndBadObjectsAreRefused)
{
    // The type is compared with case: this object has a valid time and still counts as unknown.
    EXPECT_EQ(createSessiondumpHint(hintObject(R"({"type": "skip_to", "skiptotimestamp": 5})"), 0), nullptr);
    EXPECT_EQ(createSessiondumpHint(hintObject(R"({"type": "WAIT"})"), 0), nullptr);

    // Values of the wrong kind are not converted: 2.5 is not rounded and the string "5" is not
    // read as a number.
    const char* const Refused[] = {
        R"({"type": 3})",
        R"({})",
        R"({"type": "SKIP_TO", "skiptotimestamp": 2.5})",
        R"({"type": "SKIP_TO", "skiptotimestamp": "5"})",
        R"({"type": "SWITCH_CHANNEL"})",
        R"({"type": "TUTORIAL_PROGRESS", "tutorialprogress": 4})",
    };
    for (const char* Json : Refused) {
        // Caught by hand so that the message can be compared as well; ADD_FAILURE is reached when
        // nothing was thrown.
        try {
            createSessiondumpHint(hintObject(Json), 0);
            ADD_FAILURE() << Json;
        } catch (const std::invalid_argument& Error) {
            EXPECT_STREQ(Error.what(), "Invalid sessiondump hint json object") << Json;
        }
    }
}
