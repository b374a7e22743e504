#pragma once

#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/map_base.pb.h"
#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtobufServerMessageTranslator.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarno::network {
class TUnencryptedRawMessageStream;
}

// Object type ids chosen for the reader tests, one set each; ExpireId and ExpireStopId differ only in their set.
namespace testids {
constexpr quint16 Cumulative = 3031;
constexpr quint16 Liquid = 4310;
constexpr quint16 Container = 1988;
constexpr quint16 ShowOffSocket = 5021;
constexpr quint16 Upgradeable = 3300;
constexpr quint16 Wearout = 3400;
constexpr quint16 Expire = 3500;
constexpr quint16 ExpireStop = 3501;
constexpr quint16 DecoKit = 3600;
// In the cumulative and the container set: the first set decides.
constexpr quint16 CumulativeContainer = 3032;
// In no set.
constexpr quint16 Plain = 100;
} // namespace testids

zarno::protocol::TAppearanceTypeSets readerTestAppearanceTypeSets();

// A translator whose readers the tests may call one by one, reading from bytes fed to its stream.
class TReaderProbe : public zarno::protocol::TProtobufServerMessageTranslator
{
public:
    TReaderProbe(const zarno::protocol::TAppearanceTypeSets& Sets,
        std::shared_ptr<zarno::protocol::TProtocolReader> pProtocolReader);

    using TProtobufServerMessageTranslator::readAvailableOutfit;
    using TProtobufServerMessageTranslator::readBossSlot;
    using TProtobufServerMessageTranslator::readByteAndText;
    using TProtobufServerMessageTranslator::readBytePair;
    using TProtobufServerMessageTranslator::readChannelParticipants;
    using TProtobufServerMessageTranslator::readCreature;
    using TProtobufServerMessageTranslator::readCyclopediaCharacterInfo;
    using TProtobufServerMessageTranslator::readFieldObjects;
    using TProtobufServerMessageTranslator::readMapArea;
    using TProtobufServerMessageTranslator::readObject;
    using TProtobufServerMessageTranslator::readObjectIdentifier;
    using TProtobufServerMessageTranslator::readOutfitColors;
    using TProtobufServerMessageTranslator::readOutfitData;
    using TProtobufServerMessageTranslator::readPercentSkill;
    using TProtobufServerMessageTranslator::readSkill;
    using TProtobufServerMessageTranslator::readSkillWithoutProgress;
    using TProtobufServerMessageTranslator::readStoreOpenParameters;
    using TProtobufServerMessageTranslator::readStoreVisualisation;
};

// The stream, readers and probe translator of one test, with the test appearance sets.
struct TReaderBench
{
    TReaderBench();
    ~TReaderBench();

    void feed(const QByteArray& Bytes);
    qint64 consumed() const;
    qint64 remaining() const;

    std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> pStream;
    std::shared_ptr<TReaderProbe> pProbe;
};

// Bytes written as hex, with text between single quotes standing for its Latin-1 bytes: "0300'abc' 01".
QByteArray wireBytes(const QByteArray& Wire);

// A map coordinate record of the given place.
void mapCoordinate(zarno::protobuf::protocol::Coordinate& Record, quint32 X, quint32 Y, quint32 Z);

// Hex of a record's serialized form, so that a failed comparison shows where the records differ.
std::string recordHex(const std::string& Serialized);

// One row of a message table: the message's bytes written from its layout, the envelope expected from them and how
// many of the bytes (put there on purpose) must be left unread.
struct TMessageCase
{
    const char* pName;
    QByteArray Bytes;
    std::string ExpectedEnvelope;
    int Unread = 0;
};

// The serialized envelope of type Type whose record Fill fills.
template <typename TRecord> std::string expectedEnvelope(quint8 Type, const std::function<void(TRecord&)>& Fill)
{
    zarno::protobuf::protocol::GameserverMessage Envelope;
    Envelope.set_type(static_cast<zarno::protobuf::protocol::GAMESERVER_MESSAGE_TYPE>(Type));
    Fill(*Envelope.MutableExtension(TRecord::payload));
    return Envelope.SerializeAsString();
}

// Translates each row on a fresh translator and compares envelope and bytes consumed.
void checkMessageCases(const std::vector<TMessageCase>& Cases);

// The serialized client envelope of type Type whose record Fill fills, as a recorded client message reads back.
template <typename TRecord> std::string expectedClientEnvelope(quint8 Type, const std::function<void(TRecord&)>& Fill)
{
    zarno::protobuf::protocol::GameclientMessage Envelope;
    Envelope.set_type(static_cast<zarno::protobuf::protocol::EGameclientMessageType>(Type));
    Fill(*Envelope.MutableExtension(TRecord::payload));
    return Envelope.SerializeAsString();
}

// The same as checkMessageCases, for recorded client messages read through translateClientMessage.
void checkClientMessageCases(const std::vector<TMessageCase>& Cases);
