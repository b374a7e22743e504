// Records travel by value through queued signals, so a handler on another thread gets its own intact copy.

#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protobuf/gameserver_envelope_metatypes.h"
#include "protobuf/gameserver_map_metatypes.h"

#include "support/EventLoop.h"

#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Exists to emit the signal from the test's thread. The moc output included at the end of the file
// supplies the signal's body.
class TRecordSender : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void messageReceived(zarno::protobuf::protocol::GameserverMessageMessage Message);
};

class TRecordReceiver : public QObject
{
    Q_OBJECT

public:
    // Written on the worker thread without a lock; the test reads it only after that thread has
    // ended.
    zarno::protobuf::protocol::GameserverMessageMessage m_Received;
    QThread* m_pReceivingThread = nullptr;
    // Polled by the test while the worker may be writing it, hence atomic.
    std::atomic<bool> m_Done { false };

public Q_SLOTS:
    void handleMessageMessage(zarno::protobuf::protocol::GameserverMessageMessage Message)
    {
        // The argument is the slot's own object, so it can be moved from without touching the
        // sender's record.
        m_Received = std::move(Message);
        m_pReceivingThread = QThread::currentThread();
        // Set last, so that whoever sees true also finds the two fields above filled.
        m_Done = true;
    }
};

} // namespace

using namespace zarno::protobuf::protocol;

TEST(TQueuedRecordTest, RecordCrossesAQueuedConnectionToAWorkerThreadIntact)
{
    registerProtocolMetaTypes();

    QThread Worker;
    TRecordReceiver Receiver;
    // Queued slots run in the thread the receiver belongs to, so without this move the handler
    // would run on the test's own thread.
    Receiver.moveToThread(&Worker);
    Worker.start();
    TRecordSender Sender;
    QObject::connect(&Sender, &TRecordSender::messageReceived, &Receiver, &TRecordReceiver::handleMessageMessage,
        Qt::QueuedConnection);

    GameserverMessageMessage Message;
    Message.set_mode(CHATMESSAGE_MODE_DAMAGE_RECEIVED);
    Message.mutable_position()->set_x(32000);
    // Too large for 32 bits, and negative.
    Message.set_value(-123456789012LL);
    Message.set_text("A rat hits you.");
    // The tag 80 7D is 125 * 128 = 16000, that is field 2000 as a varint, with the value 9.
    // Merging keeps the fields set above; a plain parse would clear them first.
    ASSERT_TRUE(Message.MergeFromString(std::string("\x80\x7D\x09", 3))); // an unknown field rides along
    // Taken before the record is cleared below.
    const std::string Expected = Message.SerializeAsString();

    Q_EMIT Sender.messageReceived(Message);
    Message.Clear(); // the queued copy is independent of the sender's record

    // A plain expectation, so a timeout still reaches the lines that stop the thread.
    EXPECT_TRUE(testsupport::waitUntil([&] { return Receiver.m_Done.load(); }));
    Worker.quit();
    Worker.wait();
    EXPECT_EQ(Receiver.m_pReceivingThread, &Worker);
    EXPECT_EQ(Receiver.m_Received.SerializeAsString(), Expected);
    EXPECT_EQ(Receiver.m_Received.text(), "A rat hits you.");
}

TEST(TQueuedRecordTest, MessageRecordsAreMetaTypesUnderTheirFullNames)
{
    registerProtocolMetaTypes();
    for (const char* Name :
        { "zarno::protobuf::protocol::GameserverMessage", "zarno::protobuf::protocol::GameclientMessage",
            "zarno::protobuf::protocol::GameserverMessageMessage", "zarno::protobuf::protocol::GameclientMessageTalk",
            "zarno::protobuf::protocol::GameserverMessageTextForReport" }) {
        EXPECT_NE(QMetaType::type(Name), QMetaType::UnknownType) << Name;
    }
    // Payload, map and creature records, and the listed exceptions, stay out of the meta-type system.
    for (const char* Name :
        { "zarno::protobuf::protocol::GameserverMessageUnknown", "zarno::protobuf::protocol::GameclientMessageUnknown",
            "zarno::protobuf::protocol::GameclientMessageBuyToContainerChanged",
            "zarno::protobuf::protocol::GameclientMessageConnectionPingBack",
            "zarno::protobuf::protocol::GameserverMessageSoundTrigger", "zarno::protobuf::protocol::CreatureData",
            "zarno::protobuf::protocol::Coordinate", "zarno::protobuf::protocol::GameserverMessageMetaData" }) {
        EXPECT_EQ(QMetaType::type(Name), QMetaType::UnknownType) << Name;
    }
    // The id found through the C++ type and the one found through the name must be the same
    // registration.
    EXPECT_EQ(
        qMetaTypeId<GameclientMessageTalk>(), QMetaType::type("zarno::protobuf::protocol::GameclientMessageTalk"));
}

#include "TQueuedRecordTest.moc"
