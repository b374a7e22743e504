#pragma once

#include "protobuf/ProtocolForward.h"
#include "protocol/TAppearanceTypeSets.h"
#include "worldmap/TWorldMapCoordinate.h"

#include <QString>

#include <memory>
#include <string>

namespace zarno::shared {
class TIODeviceReader;
}

namespace zarno::protocol {

class TProtocolReader;

// Reads one server message (a type byte, then little-endian fields) into an envelope that carries the type and
// exactly one extension with the message's record. Type bytes that name no message become the unknown-message
// envelope (type 0); whether that is refused is up to the message processor.
class TProtobufServerMessageTranslator
{
public:
    TProtobufServerMessageTranslator(
        const TAppearanceTypeSets& AppearanceTypeSets, std::shared_ptr<TProtocolReader> pProtocolReader);
    TProtobufServerMessageTranslator(const TProtobufServerMessageTranslator&) = delete;
    TProtobufServerMessageTranslator& operator=(const TProtobufServerMessageTranslator&) = delete;
    virtual ~TProtobufServerMessageTranslator();

    virtual std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> translate();
    // Count bytes holding a serialized envelope, as recordings store them.
    virtual std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> translateSerialized(quint32 Count);
    // A client message in wire form, as recordings replay the player's own messages.
    virtual std::shared_ptr<zarno::protobuf::protocol::GameclientMessage> translateClientMessage();
    virtual std::shared_ptr<zarno::protobuf::protocol::GameclientMessage> translateSerializedClientMessage(
        quint32 Count);
    virtual zarno::worldmap::TWorldMapCoordinate currentCentre() const;

    // Whether a server type byte names a message; every other byte takes the unknown-message path.
    static bool isKnownServerMessageType(quint8 Type);

protected:
    virtual void readSessionDumpStart(zarno::protobuf::protocol::GameserverMessageSessionDumpStart& Message);
    virtual void readLoginSuccess(zarno::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void readSessionEndInformation(zarno::protobuf::protocol::GameserverMessageSessionEndInformation& Message);
    virtual void readLoginChallenge(zarno::protobuf::protocol::GameserverMessageLoginChallenge& Message);
    virtual void readLoginError(zarno::protobuf::protocol::GameserverMessageLoginError& Message);
    virtual void readLoginAdvice(zarno::protobuf::protocol::GameserverMessageLoginAdvice& Message);
    virtual void readLoginWait(zarno::protobuf::protocol::GameserverMessageLoginWait& Message);
    virtual void readStoreButtonIndicators(zarno::protobuf::protocol::GameserverMessageStoreButtonIndicators& Message);
    virtual void readSpecialContainersAvailable(
        zarno::protobuf::protocol::GameserverMessageSpecialContainersAvailable& Message);
    virtual void readBugReportsAllowed(zarno::protobuf::protocol::GameserverMessageBugReportsAllowed& Message);
    virtual void readDead(zarno::protobuf::protocol::GameserverMessageDead& Message);
    // A uint8 kind, then a string.
    virtual void readByteAndText(zarno::protobuf::protocol::GameserverMessageStoreError& Message);
    virtual void readByteAndText(zarno::protobuf::protocol::GameserverMessageStoreSuccess& Message);
    virtual void readByteAndText(zarno::protobuf::protocol::GameserverMessageShowMessageDialog& Message);

    // A wire string (uint16 count, Latin-1 bytes) as the UTF-8 text that records hold.
    std::string readString();

    std::shared_ptr<TProtocolReader> m_pProtocolReader;
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pDeviceReader;
    zarno::worldmap::TWorldMapCoordinate m_MapCentre;
    const TAppearanceTypeSets m_AppearanceTypeSets;

private:
    // Adds the type's extension and reads its fields; false when no reader is built for the type yet.
    bool readPayload(quint8 Type, zarno::protobuf::protocol::GameserverMessage& Envelope);
};

} // namespace zarno::protocol
