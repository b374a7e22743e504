#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace zarno::sessiondump {

// What is known of the packet being read; positions are byte offsets in the recording.
struct TSessiondumpPacketInfo
{
    bool headerRead = false;
    quint32 packetLength = 0;
    quint32 messageBytes = 0;
    // 255 until a header has been read.
    quint32 packetType = 255;
    qint64 time = 0;
    quint32 endPosition = 0;
    quint32 firstMessagePosition = 0;
    quint32 startPosition = 0;
};

} // namespace zarno::sessiondump

Q_DECLARE_METATYPE(zarno::sessiondump::TSessiondumpPacketInfo)
