#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace zarno::sessiondump {

// What is known of the message being read. The reader leaves the time 0; playback stamps the packet's time.
struct TSessiondumpMessageInfo
{
    bool headerRead = false;
    quint16 length = 0;
    // 0x6D a server message, 0x63 a client message.
    quint32 kind = 0;
    quint32 endPosition = 0;
    quint32 startPosition = 0;
    // The body's first byte, looked at without consuming it: in the wire form the message type.
    quint8 firstByte = 0;
    qint64 time = 0;
};

} // namespace zarno::sessiondump

Q_DECLARE_METATYPE(zarno::sessiondump::TSessiondumpMessageInfo)
