#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace zarno::sessiondump {

// The metadata block at the head of a recording, shared by the recorder, the readers, the loader and the player.
// A field that the block's version does not carry stays 0 or empty; a default record has no recording time.
struct TSessiondumpMetadata
{
    bool isLoaded = false;
    quint16 metadataLength = 0;
    quint16 version = 0;
    quint32 clientVersion = 0;
    quint32 messageEncoding = 0;
    QString assetsVersion;
    QDateTime recordingTime;
    QString worldName;
    quint32 loginIdentifier = 0;
    QString characterName;
    quint32 extraByte = 0;
    QString extraText;
    quint16 extraNumber1 = 0;
    quint16 extraNumber2 = 0;
};

} // namespace zarno::sessiondump

Q_DECLARE_METATYPE(zarno::sessiondump::TSessiondumpMetadata)
