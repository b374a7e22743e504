#pragma once

#include "TTestGameSession.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TManualClock.h"
#include "support/serverwire/ServerMessageDelivery.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <string>

namespace gametest {

// A session whose handlers get server messages from their wire bytes through the session's queue, as a live session
// gives them.
class TQueuedServerMessageTest : public ::testing::Test
{
protected:
    // Report: what receive returns besides the text of what the handlers threw.
    explicit TQueuedServerMessageTest(testsupport::EDeliveryReport Report) : m_Report(Report)
    {
        m_pSession->initialize(std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>());
    }

    // Hands one message to the session's queue. Returns the text of what the handlers threw, or else what Report
    // asks for.
    std::string receive(const QByteArray& Wire)
    {
        return testsupport::deliverServerMessage(
            Wire,
            [this](std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> pEnvelope) {
                m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(std::move(pEnvelope));
            },
            m_Report);
    }

    std::shared_ptr<TTestGameSession> m_pSession
        = std::make_shared<TTestGameSession>(std::make_shared<testsupport::TManualClock>());

private:
    testsupport::EDeliveryReport m_Report;
};

} // namespace gametest
