#pragma once

#include "sessiondumpgen/TSessiondumpFileWriter.h"

#include <QByteArray>

namespace sessiondumpgen {

// A short recording over the starter assets, in the wire form: the login, the player's data, a full map of grass
// with the player in the middle and a creature east of it, a chat line of the creature, and the creature's step
// one field further east. The tutorial's form adds a loose object, daylight, the player's basic data (on which the
// tutorial names and dresses the new character) and the object's move that the tutorial asks the player for.
class TSessiondumpDemo
{
public:
    static constexpr quint32 PlayerId = 0x10000001;
    static constexpr quint32 CreatureId = 0x40000011;
    static constexpr int CentreX = 100;
    static constexpr int CentreY = 200;
    static constexpr int CentreZ = 7;
    static constexpr int CreatureStartX = CentreX + 2;
    static constexpr int CreatureY = CentreY + 1;
    static constexpr int CreatureEndX = CentreX + 3;
    // Where the tutorial recording leaves a plain object lying on the grass, for the player to move, and the field
    // north-west of the player, east of the object, where the recorded move puts it. Both lie on the row above the
    // player's name, so that the label the demonstrating pointer draws to its right passes above the name.
    static constexpr int LooseObjectX = CentreX - 2;
    static constexpr int LooseObjectY = CentreY - 2;
    static constexpr int LooseObjectTargetX = CentreX - 1;
    static constexpr int LooseObjectTargetY = CentreY - 2;
    // The open sky at noon: full intensity, white (the last of the 216 web-safe colours).
    static constexpr quint8 DaylightIntensity = 255;
    static constexpr quint8 DaylightColor = 215;
    // Packet times in milliseconds.
    static constexpr quint32 ChatTime = 400;
    // The tutorial's recorded move of the loose object: later than the time at which the tutorial holds until the
    // player has made the move, so that the player sees the object go where it was dropped.
    static constexpr quint32 ObjectMoveTime = 650;
    static constexpr quint32 StepTime = 800;
    static constexpr quint32 EndTime = 1200;
    static const char* const CreatureName;
    static const char* const ChatText;

    static TSessiondumpFileWriter::TMetadata metadata();
    static QByteArray recording();
    // The same recording with a plain object of the standard set lying on the grass: a tutorial asks to move it.
    static QByteArray tutorialRecording();
    // The recording cut inside its last packet.
    static QByteArray cut();
    // The recording with the magic byte of the creature's step packet damaged.
    static QByteArray corrupt();
    // The recording's head followed by a packet that announces almost 4 GiB.
    static QByteArray oversized();

    // The wire-form messages of the recording.
    static QByteArray loginSuccess();
    static QByteArray playerData();
    // No premium, no vocation, no known spells.
    static QByteArray playerDataBasic();
    static QByteArray worldLight();
    static QByteArray fullMap(bool WithLooseObject = false);
    static QByteArray chatLine();
    static QByteArray creatureStep();
    // The loose object leaves its field and lies on its target field.
    static QByteArray looseObjectRemoval();
    static QByteArray looseObjectArrival();
    static QByteArray ping();
    // A ping as the client's recorder stores it: a serialised envelope.
    static QByteArray recordedPing();
    // A small file of the given metadata version and encoding: a ping, a client message and a second ping in a
    // packet of type 2, in the encoding's form.
    static QByteArray sample(quint16 Version, quint8 MessageEncoding);
};

} // namespace sessiondumpgen
