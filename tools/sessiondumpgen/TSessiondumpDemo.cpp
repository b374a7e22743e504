#include "sessiondumpgen/TSessiondumpDemo.h"

#include "assetgen/TAppearancesFileBuilder.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"

#include <vector>

namespace sessiondumpgen {

namespace {

using W = TSessiondumpFileWriter;

// A decimal with a precision, as the wire form carries the speed formula.
QByteArray scaled(quint8 Precision, qint64 Value)
{
    return W::u8(Precision) + W::u32(static_cast<quint32>(Value + 2147483647));
}

// A creature the client sees for the first time: full marker, nothing replaced, name, health, look south or west,
// the plain outfit without colours or add-ons, no mount, no light, speed 220, no icons, skull, party or guild, its
// type again (a player's with vocation 0), no speech flag, mark or inspection, passable.
QByteArray fullCreature(quint32 Id, quint8 Type, const QByteArray& Name, quint8 Direction)
{
    QByteArray Bytes = W::u16(97) + W::u32(0) + W::u32(Id) + W::u8(Type) + W::string16(Name) + W::u8(100)
        + W::u8(Direction);
    Bytes += W::u16(assetgen::TAppearancesFileBuilder::PlainOutfit) + QByteArray(5, '\0');
    Bytes += W::u16(0) + W::u8(0) + W::u8(0) + W::u16(220) + W::u8(0) + W::u8(0) + W::u8(0) + W::u8(0) + W::u8(Type);
    if (Type == 0) {
        Bytes += W::u8(0);
    }
    Bytes += W::u8(0) + W::u8(0) + W::u8(0) + W::u8(0);
    return Bytes;
}

} // namespace

const char* const TSessiondumpDemo::CreatureName = "Moss Tortoise";
const char* const TSessiondumpDemo::ChatText = "the tide turns at dusk";

TSessiondumpFileWriter::TMetadata TSessiondumpDemo::metadata()
{
    TSessiondumpFileWriter::TMetadata Metadata;
    Metadata.messageEncoding = 0;
    Metadata.loginIdentifier = PlayerId;
    return Metadata;
}

// A server beat of 50 ms and the speed formula 100 * ln(speed): speed 220 on grass (ground speed 100) makes a step
// of 200 ms, so the creature's step ends well before the recording does and its clock stops.
QByteArray TSessiondumpDemo::loginSuccess()
{
    return W::u8(23) + W::u32(PlayerId) + W::u16(50) + scaled(0, 100) + scaled(0, 0) + scaled(0, 0) + W::u8(0)
        + W::u8(1) + W::string16("store") + W::u16(25) + W::u8(1);
}

// 150 of 150 hit points, capacity 400, experience 1000, level 8 at 50 %, gains of 100 %, 35 of 35 mana, 100 soul
// points, 42 hours of stamina, speed 220, food, training and store boost empty, no boost button, no mana shield.
QByteArray TSessiondumpDemo::playerData()
{
    return W::u8(160) + W::u32(150) + W::u32(150) + W::u32(40000) + W::u32(1000) + W::u32(0) + W::u16(8) + W::u8(50)
        + W::u16(100) + W::u16(0) + W::u16(0) + W::u16(100) + W::u32(35) + W::u32(35) + W::u8(100) + W::u16(2520)
        + W::u16(220) + W::u16(0) + W::u16(0) + W::u16(0) + W::u8(0) + W::u32(0) + W::u32(0);
}

// Not premium (and no end of it), no vocation, no player flag, no known spells, no magic shield.
QByteArray TSessiondumpDemo::playerDataBasic()
{
    return W::u8(159) + W::u8(0) + W::u32(0) + W::u8(0) + W::u8(0) + W::u16(0) + W::u8(0);
}

QByteArray TSessiondumpDemo::worldLight()
{
    return W::u8(130) + W::u8(DaylightIntensity) + W::u8(DaylightColor);
}

// The surface floor field by field, column by column from (92, 194), each column from north to south; the seven
// floors above are empty.
QByteArray TSessiondumpDemo::fullMap(bool WithLooseObject)
{
    QByteArray Map = W::u8(100) + W::u16(CentreX) + W::u16(CentreY) + W::u8(CentreZ);
    for (int Column = 0; Column < 18; ++Column) {
        for (int Row = 0; Row < 14; ++Row) {
            const int X = CentreX - 8 + Column;
            const int Y = CentreY - 6 + Row;
            Map += W::u16(assetgen::TAppearancesFileBuilder::GrassGround);
            if (WithLooseObject && X == LooseObjectX && Y == LooseObjectY) {
                Map += W::u16(assetgen::TAppearancesFileBuilder::PlainObject);
            }
            if (X == CentreX && Y == CentreY) {
                Map += fullCreature(PlayerId, 0, "Sera Quillon", 2);
            } else if (X == CreatureStartX && Y == CreatureY) {
                Map += fullCreature(CreatureId, 1, CreatureName, 3);
            }
            Map += W::u16(0xFF00);
        }
    }
    // An end marker is one field; its low byte counts the empty fields after it.
    for (int Left = 7 * 18 * 14; Left > 0; Left -= 256) {
        Map += W::u16(static_cast<quint16>(0xFF00 + qMin(Left, 256) - 1));
    }
    return Map;
}

// The creature says the line on its field.
QByteArray TSessiondumpDemo::chatLine()
{
    return W::u8(170) + W::u32(0) + W::string16(CreatureName) + W::u16(0) + W::u8(1) + W::u16(CreatureStartX)
        + W::u16(CreatureY) + W::u8(CentreZ) + W::string16(ChatText);
}

// From its field (stack position 1, above the ground) one field east.
QByteArray TSessiondumpDemo::creatureStep()
{
    return W::u8(109) + W::u16(CreatureStartX) + W::u16(CreatureY) + W::u8(CentreZ) + W::u8(1) + W::u16(CreatureEndX)
        + W::u16(CreatureY) + W::u8(CentreZ);
}

// The object is the only thing above the ground on either field: stack position 1 on both.
QByteArray TSessiondumpDemo::looseObjectRemoval()
{
    return W::u8(108) + W::u16(LooseObjectX) + W::u16(LooseObjectY) + W::u8(CentreZ) + W::u8(1);
}

QByteArray TSessiondumpDemo::looseObjectArrival()
{
    return W::u8(106) + W::u16(LooseObjectTargetX) + W::u16(LooseObjectTargetY) + W::u8(CentreZ) + W::u8(1)
        + W::u16(assetgen::TAppearancesFileBuilder::PlainObject);
}

QByteArray TSessiondumpDemo::ping()
{
    return W::u8(29);
}

namespace {

// The world as the recording starts. The tutorial's form lights the meadow and sends the player's basic data after
// the map, once the player's creature exists to be renamed and dressed.
QByteArray demoFirstPacket(bool Tutorial)
{
    using sessiondumpgen::TSessiondumpDemo;
    const quint8 Server = W::ServerMessage;
    std::vector<QByteArray> Messages { W::message(Server, TSessiondumpDemo::loginSuccess()),
        W::message(Server, TSessiondumpDemo::playerData()) };
    if (Tutorial) {
        Messages.push_back(W::message(Server, TSessiondumpDemo::worldLight()));
    }
    Messages.push_back(W::message(Server, TSessiondumpDemo::fullMap(Tutorial)));
    if (Tutorial) {
        Messages.push_back(W::message(Server, TSessiondumpDemo::playerDataBasic()));
    }
    return W::packet(0, Messages);
}

QByteArray demoRecording(bool Tutorial)
{
    using sessiondumpgen::TSessiondumpDemo;
    const quint8 Server = W::ServerMessage;
    QByteArray Recording = W::fileHeader(TSessiondumpDemo::metadata()) + demoFirstPacket(Tutorial)
        + W::packet(TSessiondumpDemo::ChatTime, { W::message(Server, TSessiondumpDemo::chatLine()) });
    if (Tutorial) {
        Recording += W::packet(TSessiondumpDemo::ObjectMoveTime,
            { W::message(Server, TSessiondumpDemo::looseObjectRemoval()),
                W::message(Server, TSessiondumpDemo::looseObjectArrival()) });
    }
    return Recording
        + W::packet(TSessiondumpDemo::StepTime, { W::message(Server, TSessiondumpDemo::creatureStep()) }, 2)
        + W::packet(TSessiondumpDemo::EndTime, { W::message(Server, TSessiondumpDemo::ping()) });
}

} // namespace

QByteArray TSessiondumpDemo::recording()
{
    return demoRecording(false);
}

QByteArray TSessiondumpDemo::tutorialRecording()
{
    return demoRecording(true);
}

QByteArray TSessiondumpDemo::cut()
{
    const QByteArray Whole = recording();
    // The last packet is the ping: 10 header bytes and a 4-byte message; keep its header and one byte.
    return Whole.left(Whole.size() - 3);
}

QByteArray TSessiondumpDemo::corrupt()
{
    QByteArray Damaged = recording();
    const int Second = W::fileHeader(metadata()).size() + demoFirstPacket(false).size()
        + W::packet(ChatTime, { W::message(W::ServerMessage, chatLine()) }).size();
    Damaged[Second] = 'q';
    return Damaged;
}

QByteArray TSessiondumpDemo::oversized()
{
    return W::fileHeader(metadata()) + W::packetHeader(0, 0xFFFFFFF0u);
}

} // namespace sessiondumpgen

namespace sessiondumpgen {

QByteArray TSessiondumpDemo::recordedPing()
{
    zarno::protobuf::protocol::GameserverMessage Envelope;
    Envelope.set_type(zarno::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PING);
    Envelope.MutableExtension(zarno::protobuf::protocol::GameserverMessagePing::payload);
    Envelope.mutable_meta_data()->set_receive_time(0);
    const std::string Bytes = Envelope.SerializeAsString();
    return QByteArray(Bytes.data(), static_cast<int>(Bytes.size()));
}

QByteArray TSessiondumpDemo::sample(quint16 Version, quint8 MessageEncoding)
{
    TSessiondumpFileWriter::TMetadata Metadata = metadata();
    Metadata.version = Version;
    Metadata.messageEncoding = MessageEncoding;
    Metadata.assetsVersionNumber = 1234;
    const QByteArray Ping = MessageEncoding == 1 ? recordedPing() : ping();
    // A client ping in the wire form.
    const QByteArray ClientPing = W::u8(29);
    return W::fileHeader(Metadata)
        + W::packet(10, { W::message(W::ServerMessage, Ping), W::message(W::ClientMessage, ClientPing) })
        + W::packet(20, { W::message(W::ServerMessage, Ping) }, 2);
}

} // namespace sessiondumpgen
