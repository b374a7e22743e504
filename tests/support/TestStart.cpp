#include "support/TestStart.h"

#include "support/PointerMoves.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {

class TPointerOffAtTestStart : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override { movePointerOffEveryWindow(); }
};

} // namespace

void startEveryTestWithThePointerOffEveryWindow()
{
    // The listeners own what they are given.
    ::testing::UnitTest::GetInstance()->listeners().Append(new TPointerOffAtTestStart);
}

} // namespace testsupport
