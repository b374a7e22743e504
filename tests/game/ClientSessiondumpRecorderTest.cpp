/*
 * Feeds ping messages to the recorder under a clock that moves only when a test moves it, and
 * checks the bytes of the finished dump. TRecording starts the recording in its constructor;
 * messages then go in through handleAnyMessage, and buildFileBytes returns a header, a metadata
 * block and the packets. One test compares an empty dump byte by byte, the other counts the
 * packets that remain as time passes.
 */
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "sessiondump/TClientSessiondumpRecorder.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

using zarno::protobuf::protocol::GameserverMessage;
using zarno::sessiondump::TClientSessiondumpRecorder;

namespace {

std::shared_ptr<GameserverMessage> recordedPing(bool WithMetaData, quint32 SequenceNumber)
{
    auto pMessage = std::make_shared<GameserverMessage>();
    // Asking for the mutable extension is enough to mark the payload as present; a ping needs no
    // fields.
    pMessage->MutableExtension(zarno::protobuf::protocol::GameserverMessagePing::payload);
    // Without metadata the message has no sequence number at all, which differs from having the
    // number 0.
    if (WithMetaData) {
        pMessage->mutable_meta_data()->set_sequence_number(SequenceNumber);
    }
    return pMessage;
}

struct TRecording
{
    TRecording()
        : pClock(std::make_shared<testsupport::TManualClock>())
        , Recorder(std::weak_ptr<zarno::game::IGameSession>(), pClock)
    {
        // Far from zero on purpose: the empty dump must still hold 0 as its time, so an absolute
        // clock value in the file would show.
        pClock->setMilliseconds(500000);
        auto pMetaInfo = std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>();
        pMetaInfo->LoginRequestData.CharacterLoginData.CharacterName = QStringLiteral("Velmora");
        pMetaInfo->LoginRequestData.CharacterLoginData.WorldName = QStringLiteral("Thornvale");
        pMetaInfo->LoginRequestData.AssetsVersion = QStringLiteral("a1");
        // Not passed to startRecording; it is set so that the first test can look for it in the
        // file.
        pMetaInfo->LoginRequestData.Password = QStringLiteral("hunter-of-the-moors");
        const auto& LoginData = pMetaInfo->LoginRequestData;
        Recorder.startRecording(LoginData.CharacterLoginData.CharacterName, LoginData.CharacterLoginData.WorldName,
            LoginData.AssetsVersion);
    }

    // Packet records (0x70) in the file after the header and the metadata block.
    int packetCount()
    {
        const QByteArray File = Recorder.buildFileBytes();
        // Little-endian in bytes 3 and 4, and the five header bytes don't count. Here the block
        // has 42 bytes, so packets start at 47. The casts keep bytes above 0x7F from being
        // sign-extended where char is signed.
        const int BlockSize = static_cast<quint8>(File[3]) | (static_cast<quint8>(File[4]) << 8);
        int Count = 0;
        // A record is one type byte, four length bytes and the payload: with a payload of 20 at
        // position 47 the next record starts at 72.
        for (int Position = 5 + BlockSize; Position + 5 <= File.size(); ++Count) {
            // EXPECT and not ASSERT, because ASSERT returns without a value and this method
            // returns an int.
            EXPECT_EQ(File[Position], '\x70');
            const quint32 Length = static_cast<quint8>(File[Position + 1])
                | (static_cast<quint8>(File[Position + 2]) << 8) | (static_cast<quint8>(File[Position + 3]) << 16)
                | (static_cast<quint32>(static_cast<quint8>(File[Position + 4])) << 24);
            Position += 5 + static_cast<int>(Length);
        }
        return Count;
    }

    // Must stay ahead of Recorder, which is initialised from it.
    std::shared_ptr<testsupport::TManualClock> pClock;
    TClientSessiondumpRecorder Recorder;
};

} // namespace

TEST(ClientSessiondumpRecorder, AnEmptyDumpIsTheHeaderAndTheDescriptionsThreeTexts)
{
    TRecording Recording;
    const QByteArray File = Recording.Recorder.buildFileBytes();
    // 64 6D 70, block size, version 7, client version 1334, encoding 1, "a1", no time yet, "Thornvale", login id 0,
    // "Velmora", extra byte, empty extra text, two extra numbers.
    const QByteArray Block = QByteArray::fromHex("0700"
                                                 "36050000"
                                                 "01"
                                                 "02")
        + "a1"
        + QByteArray::fromHex("00000000"
                              "09")
        + "Thornvale"
        + QByteArray::fromHex("00000000"
                              "07")
        + "Velmora"
        + QByteArray::fromHex("00"
                              "00"
                              "0000"
                              "0000");
    // The block is short enough for the low size byte, so the high one is 0. Comparing as hex
    // makes a failure readable.
    EXPECT_EQ(File.toHex(),
        (QByteArray::fromHex("646D70") + QByteArray(1, char(Block.size())) + QByteArray(1, '\0') + Block).toHex());
    EXPECT_FALSE(File.contains("hunter")) << "nothing but the three texts is taken from the description";
}

TEST(ClientSessiondumpRecorder, PacketsFollowTheSequenceNumbersAndOldOnesFallOutAtBoundaries)
{
    TRecording Recording;
    TClientSessiondumpRecorder& Recorder = Recording.Recorder;
    // A message without metadata doesn't add to the three packets counted below.
    Recorder.handleAnyMessage(recordedPing(false, 0));
    Recorder.handleAnyMessage(recordedPing(true, 0));
    Recorder.handleAnyMessage(recordedPing(true, 5));
    // The repeated number joins the open packet; any change begins a new one, even to a lower
    // number.
    Recorder.handleAnyMessage(recordedPing(true, 5));
    Recorder.handleAnyMessage(recordedPing(true, 4));
    EXPECT_EQ(Recording.packetCount(), 3) << "0, 5 and back to 4: three packets";

    // Exactly 10,000 ms after the start is no boundary; one more millisecond is, and keeps the packets since 0.
    Recording.pClock->advanceMilliseconds(10000);
    Recorder.handleAnyMessage(recordedPing(true, 6));
    Recording.pClock->advanceMilliseconds(1);
    Recorder.handleAnyMessage(recordedPing(true, 7));
    EXPECT_EQ(Recording.packetCount(), 5);
    // The next boundary drops everything that began before the previous one.
    Recording.pClock->advanceMilliseconds(10001);
    // The clock is at 520002 and the previous boundary was at 510001, so the packets 0, 5, 4 and 6
    // go.
    Recorder.handleAnyMessage(recordedPing(true, 8));
    EXPECT_EQ(Recording.packetCount(), 2) << "the packets 7 and 8 are left";
}
