#include "support/serverwire/ServerMessageDelivery.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A storage that the accepted message fills and a handler that refuses the other one with its text.
struct TRefusingHandler
{
    int stored = 0;

    std::string receive(const QByteArray& Wire)
    {
        if (Wire == "accepted") {
            stored = 7;
            return {};
        }
        return "unhandled enum value";
    }
};

// The failures that expectRefused reports for one row, caught instead of failing this test.
std::vector<std::string> failuresOf(TRefusingHandler& Handler, bool Pictured, const std::string& Refusal)
{
    testsupport::TRefusedRow Row { "kind", "accepted", "refused", nullptr };
    if (Pictured) {
        Row.stored = [&Handler] { return std::to_string(Handler.stored); };
    }
    ::testing::TestPartResultArray Results;
    {
        const ::testing::ScopedFakeTestPartResultReporter Catch(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &Results);
        testsupport::expectRefused(
            { Row }, [&Handler](const QByteArray& Wire) { return Handler.receive(Wire); }, Refusal);
    }
    std::vector<std::string> Failures;
    for (int Index = 0; Index < Results.size(); ++Index) {
        Failures.emplace_back(Results.GetTestPartResult(Index).message());
    }
    return Failures;
}

} // namespace

// A row is checked through the storage's picture, the handler's refusal text or both; a row with neither would pass
// whatever the handler did, so it fails.
TEST(ExpectRefused, ARowWithoutAPictureOrARefusalFails)
{
    const struct
    {
        const char* name;
        bool pictured;
        const char* refusal;
        const char* failure;
    } Cases[] = {
        { "picture and refusal", true, "unhandled enum value", nullptr },
        { "picture only", true, "", nullptr },
        { "refusal only", false, "unhandled enum value", nullptr },
        { "neither", false, "", "it checks nothing" },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        TRefusingHandler Handler;
        const std::vector<std::string> Failures = failuresOf(Handler, Case.pictured, Case.refusal);
        if (Case.failure == nullptr) {
            EXPECT_TRUE(Failures.empty()) << Failures.front();
        } else {
            ASSERT_EQ(Failures.size(), 1U);
            EXPECT_NE(Failures.front().find(Case.failure), std::string::npos) << Failures.front();
        }
    }
}
