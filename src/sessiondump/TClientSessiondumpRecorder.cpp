/*
 * Turns game server messages of a live session into length-prefixed records and adds them to an
 * in-memory dump that a crash report can write out as a file. startRecording sets time zero and
 * opens a first packet; handleAnyMessage then groups records into packets by sequence number and,
 * at intervals, drops the oldest part. Two metadata copies move along with two time marks, so that
 * the description in the file's head belongs to the oldest packets kept. Both build methods leave
 * the locking to the dump.
 */
#include "sessiondump/TClientSessiondumpRecorder.h"

#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "sessiondump/ESessiondumpMessageEncoding.h"
#include "shared/platform/TClockService.h"

#include <QDataStream>
#include <QTimeZone>

namespace zarno::sessiondump {

using zarno::protobuf::protocol::GameserverMessage;

// The dump exists from construction on, so both build methods have an object to call even before
// startRecording.
TClientSessiondumpRecorder::TClientSessiondumpRecorder(
    std::weak_ptr<zarno::game::IGameSession> pSession, std::shared_ptr<::shared::IClockService> pRecordingClock)
    : m_pSession(std::move(pSession))
    , m_pRecordingClock(pRecordingClock ? std::move(pRecordingClock) : std::make_shared<::shared::TClockService>())
    , m_pPartialSessiondump(std::make_shared<TClientPartialSessiondump>())
{
}

TClientSessiondumpRecorder::~TClientSessiondumpRecorder() = default;

qint64 TClientSessiondumpRecorder::now() const
{
    return m_pRecordingClock->currentMilliseconds() - m_RecordingStart;
}

void TClientSessiondumpRecorder::startRecording(
    const QString& CharacterName, const QString& WorldName, const QString& AssetsVersion)
{
    m_RecordingStart = m_pRecordingClock->currentMilliseconds();
    m_PreviousMark = 0;
    m_CurrentMark = 0;
    // A fresh dump discards whatever an earlier recording left.
    m_pPartialSessiondump = std::make_shared<TClientPartialSessiondump>();
    m_pPartialSessiondump->beginPacket(0, 0);

    m_CurrentMetadata = TSessiondumpMetadata();
    m_CurrentMetadata.characterName = CharacterName;
    m_CurrentMetadata.worldName = WorldName;
    m_CurrentMetadata.assetsVersion = AssetsVersion;
    m_CurrentMetadata.version = 7;
    m_CurrentMetadata.clientVersion = 1334;
    m_CurrentMetadata.messageEncoding = ProtobufRecords;
    m_SegmentMetadata = m_CurrentMetadata;
    m_pPartialSessiondump->setMetadata(m_SegmentMetadata);
}

void TClientSessiondumpRecorder::handleAnyMessage(std::shared_ptr<GameserverMessage> pGameserverMessage)
{
    if (!pGameserverMessage) {
        return;
    }
    using zarno::protobuf::protocol::GameserverMessageLoginSuccess;
    if (pGameserverMessage->HasExtension(GameserverMessageLoginSuccess::payload)) {
        const quint32 LoginIdentifier
            = pGameserverMessage->GetExtension(GameserverMessageLoginSuccess::payload).player_creature_id();
        m_SegmentMetadata.loginIdentifier = LoginIdentifier;
        m_CurrentMetadata.loginIdentifier = LoginIdentifier;
    }

    const qint64 Now = now();
    // Example: messages at 10001 and 20002 ms both pass the limit. The first sets the marks to 0
    // and 10001 and drops nothing; the second sets them to 10001 and 20002 and drops the packets
    // begun before 10001, so about ten to twenty seconds remain.
    if (Now > m_CurrentMark + SegmentMilliseconds) {
        m_PreviousMark = m_CurrentMark;
        // Copied before the new recordingTime is set below: from the second rotation on, the dump
        // thus gets the time taken at m_PreviousMark, not the present one.
        m_SegmentMetadata = m_CurrentMetadata;
        m_CurrentMark = Now;
        m_CurrentMetadata.recordingTime = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Berlin"));
        m_pPartialSessiondump->dropPacketsBefore(m_SegmentMetadata, m_PreviousMark);
    }

    const quint32 PacketNumber
        = pGameserverMessage->has_meta_data() ? pGameserverMessage->meta_data().sequence_number() : 0;
    if (PacketNumber != m_pPartialSessiondump->currentPacketNumber()) {
        m_pPartialSessiondump->beginPacket(PacketNumber, now());
    }

    // This writes into the shared message itself, so other holders of the pointer see the receive
    // time too.
    pGameserverMessage->mutable_meta_data()->set_receive_time(now());
    std::string Serialized;
    using zarno::protobuf::protocol::GameserverMessageReadyForSecondaryConnection;
    if (pGameserverMessage->HasExtension(GameserverMessageReadyForSecondaryConnection::payload)) {
        // The second connection's token is a credential: a crash report carries the message without it.
        GameserverMessage Copy = *pGameserverMessage;
        Copy.MutableExtension(GameserverMessageReadyForSecondaryConnection::payload)->clear_secondary_login_text();
        Serialized = Copy.SerializePartialAsString();
    } else {
        Serialized = pGameserverMessage->SerializePartialAsString();
    }
    // The record's length field has 16 bits: a longer message is left out rather than written behind a cut length.
    if (Serialized.size() > 0xFFFF) {
        return;
    }
    QByteArray Record;
    QDataStream Stream(&Record, QIODevice::WriteOnly);
    Stream.setByteOrder(QDataStream::LittleEndian);
    // A 300-byte message gives 0x6D, then 0x2C 0x01 for the length, then its bytes: 303 in all.
    Stream << static_cast<quint8>(0x6D) << static_cast<quint16>(Serialized.size());
    Stream.writeRawData(Serialized.data(), static_cast<int>(Serialized.size()));
    m_pPartialSessiondump->appendToCurrentPacket(Record);
}

QByteArray TClientSessiondumpRecorder::buildFileBytes()
{
    return m_pPartialSessiondump->buildFileBytes();
}

QByteArray TClientSessiondumpRecorder::buildFileBytesForCrash()
{
    return m_pPartialSessiondump->buildFileBytesForCrash(CrashPatience);
}

} // namespace zarno::sessiondump

// The generated meta-object code passes the records by value, so it is compiled here where they are complete.
#include "moc_TClientSessiondumpRecorder.cpp"
