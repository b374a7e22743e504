#pragma once

#include <QtGlobal>

namespace zarno::sessiondump {

// How the message bodies of a recording are encoded (its metadata says which).
enum ESessiondumpMessageEncoding : qint32 {
    // Type byte and little-endian fields, as the game server sends them.
    WireFormat = 0,
    // Serialised server envelopes; client messages are not decoded.
    ProtobufRecords = 1,
};

} // namespace zarno::sessiondump
