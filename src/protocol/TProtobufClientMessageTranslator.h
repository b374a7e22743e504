#pragma once

#include "protobuf/ProtocolForward.h"
#include "protocol/TAppearanceTypeSets.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shared {
class TRsaHelper;
}
namespace zarno::shared {
class TIODeviceWriter;
}

namespace zarno::protocol {

class TProtobufObjectPositionHelper;
class TProtocolWriter;

// Writes one client message in wire form (its type byte, then little-endian fields) into the buffer of the
// protocol writer. A value that does not fit its wire field (a wide integer, a long list, a position off the
// 16-bit grid, a login block longer than the server key) refuses the whole message with std::invalid_argument
// naming the message type and the field, never the value: a message is sent whole or not at all.
class TProtobufClientMessageTranslator
{
public:
    TProtobufClientMessageTranslator(std::shared_ptr<TProtocolWriter> pProtocolWriter,
        std::shared_ptr<::shared::TRsaHelper> pRsaHelper,
        std::shared_ptr<TProtobufObjectPositionHelper> pObjectPositionHelper,
        const TAppearanceTypeSets& AppearanceTypeSets);
    TProtobufClientMessageTranslator(const TProtobufClientMessageTranslator&) = delete;
    TProtobufClientMessageTranslator& operator=(const TProtobufClientMessageTranslator&) = delete;
    virtual ~TProtobufClientMessageTranslator();

    // "MOVEOBJECT (120)": how errors name a client message type.
    static QString messageTypeName(int Type);

    virtual void translate(const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pMessage);
    // The fields behind type byte 10, with the credentials in a block encrypted by the server's public key.
    virtual void translateLogin(const zarno::protobuf::protocol::GameclientMessageLogin& Message);
    virtual void translateSecondaryLogin(const zarno::protobuf::protocol::GameclientMessageSecondaryLogin& Message);

    // Movement, objects and containers: the fields behind the type byte.
    virtual void writeGoPath(const zarno::protobuf::protocol::GameclientMessageGoPath& Message);
    virtual void writeEquipObject(const zarno::protobuf::protocol::GameclientMessageEquipObject& Message);
    virtual void writeMoveObject(const zarno::protobuf::protocol::GameclientMessageMoveObject& Message);
    virtual void writeToggleWrapState(const zarno::protobuf::protocol::GameclientMessageToggleWrapState& Message);
    virtual void writeTurnObject(const zarno::protobuf::protocol::GameclientMessageTurnObject& Message);
    virtual void writeConfigureShowOffSocket(
        const zarno::protobuf::protocol::GameclientMessageConfigureShowOffSocket& Message);
    virtual void writeUseObject(const zarno::protobuf::protocol::GameclientMessageUseObject& Message);
    virtual void writeUseTwoObjects(const zarno::protobuf::protocol::GameclientMessageUseTwoObjects& Message);
    virtual void writeUseOnCreature(const zarno::protobuf::protocol::GameclientMessageUseOnCreature& Message);
    virtual void writeLook(const zarno::protobuf::protocol::GameclientMessageLook& Message);
    virtual void writeLookAtCreature(const zarno::protobuf::protocol::GameclientMessageLookAtCreature& Message);
    virtual void writeInspectPlayer(const zarno::protobuf::protocol::GameclientMessageInspectPlayer& Message);
    virtual void writeInspectObject(const zarno::protobuf::protocol::GameclientMessageInspectObject& Message);
    virtual void writeCloseContainer(const zarno::protobuf::protocol::GameclientMessageCloseContainer& Message);
    virtual void writeUpContainer(const zarno::protobuf::protocol::GameclientMessageUpContainer& Message);
    virtual void writeSeekInContainer(const zarno::protobuf::protocol::GameclientMessageSeekInContainer& Message);
    virtual void writeBrowseField(const zarno::protobuf::protocol::GameclientMessageBrowseField& Message);
    virtual void writeSetCreaturePodiumConfiguration(
        const zarno::protobuf::protocol::GameclientMessageSetCreaturePodiumConfiguration& Message);
    virtual void writeGetObjectInfo(const zarno::protobuf::protocol::GameclientMessageGetObjectInfo& Message);
    virtual void writeTeleport(const zarno::protobuf::protocol::GameclientMessageTeleport& Message);
    virtual void writeQuickLoot(const zarno::protobuf::protocol::GameclientMessageQuickLoot& Message);
    virtual void writeQuickLootBlackWhitelist(
        const zarno::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist& Message);
    virtual void writeGatherAll(const zarno::protobuf::protocol::GameclientMessageGatherAll& Message);
    virtual void writeManagedContainer(const zarno::protobuf::protocol::GameclientMessageManagedContainer& Message);
    virtual void writeStashAction(const zarno::protobuf::protocol::GameclientMessageStashAction& Message);
    virtual void writeDepotSearchType(const zarno::protobuf::protocol::GameclientMessageDepotSearchType& Message);
    virtual void writeOpenParentContainer(
        const zarno::protobuf::protocol::GameclientMessageOpenParentContainer& Message);
    virtual void writeDepotSearchRetrieve(
        const zarno::protobuf::protocol::GameclientMessageDepotSearchRetrieve& Message);
    virtual void writeGetTextForReport(const zarno::protobuf::protocol::GameclientMessageGetTextForReport& Message);

private:
    // Each raises a refusal naming the field; translate adds the message type.
    void writePosition(const zarno::protobuf::protocol::ObjectPosition& Position, const char* pField);
    void writePosition(const zarno::protobuf::protocol::Coordinate& Coordinate, const char* pField);
    // Position, uint16 object type id, stack byte.
    void writeObject(const zarno::protobuf::protocol::ObjectPosition& Position,
        const zarno::protobuf::protocol::ObjectIdentifier& Identifier, const char* pField);
    // Writes the first payload in search order that the envelope holds; false when it holds none.
    bool writeFirstPresentPayload(const zarno::protobuf::protocol::GameclientMessage& Envelope);
    // Lays out a plain block in a buffer of its own, encrypts it and wipes the plain bytes.
    QByteArray encryptBlock(const std::function<void(zarno::shared::TIODeviceWriter&)>& WritePlainBlock);

    std::shared_ptr<TProtocolWriter> m_pProtocolWriter;
    std::shared_ptr<zarno::shared::TIODeviceWriter> m_pDeviceWriter;
    std::shared_ptr<::shared::TRsaHelper> m_pRsaHelper;
    std::shared_ptr<TProtobufObjectPositionHelper> m_pObjectPositionHelper;
    TAppearanceTypeSets m_AppearanceTypeSets;
    // The message being laid out; written to the device once it is whole.
    QByteArray m_Message;
    static constexpr int MessageBufferReserve = 256;
    // Reused by every translation: the envelope's wire form and the search positions of the payloads it holds.
    std::string m_EnvelopeWire;
    std::vector<int> m_PayloadCandidates;
};

} // namespace zarno::protocol
