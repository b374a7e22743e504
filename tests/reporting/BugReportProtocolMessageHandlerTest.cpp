#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_session.pb.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TReportingStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using zarno::protobuf::protocol::GameserverMessageBugReportsAllowed;

// The server's word reaches the storage through the handler, which holds it; each state keeps its number and a
// state the table lacks is refused with the storage left as it was.
TEST(BugReportProtocolMessageHandlerTest, TheServersStateReachesTheStorageAndAnUnknownOneIsRefused)
{
    const auto pStorage = std::make_shared<zarno::reporting::TReportingStorage>();
    zarno::reporting::TBugReportProtocolMessageHandler Handler(pStorage);
    EXPECT_EQ(pStorage->bugReportState(), -1);
    for (const int State : { 3, 0, 2, 1 }) {
        GameserverMessageBugReportsAllowed Message;
        Message.set_bug_reports_allowed(static_cast<zarno::protobuf::protocol::BUGREPORTSALLOWED>(State));
        Handler.handleBugReportsAllowedMessage(Message);
        EXPECT_EQ(pStorage->bugReportState(), State);
    }

    // An undeclared state as a parse keeps it: among the record's unknown fields.
    for (const int State : { 4, 255 }) {
        GameserverMessageBugReportsAllowed Message;
        zarno::protobuf::protocol::appendUnknownVarint(*Message.mutable_unknown_fields(),
            GameserverMessageBugReportsAllowed::kBugReportsAllowedFieldNumber, State);
        try {
            Handler.handleBugReportsAllowedMessage(Message);
            ADD_FAILURE() << "no exception for " << State;
        } catch (const std::runtime_error& Error) {
            EXPECT_STREQ(Error.what(), "unhandled enum value");
        }
        EXPECT_EQ(pStorage->bugReportState(), 1) << "still blacklisted, not taken as allowed";
    }
}

} // namespace
