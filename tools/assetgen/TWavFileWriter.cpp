/*
 * Builds a WAV file in memory: a 44-byte header, then the samples.
 */
#include "assetgen/TWavFileWriter.h"

#include <QDataStream>

namespace assetgen {

QByteArray TWavFileWriter::write(
    quint32 SampleRate, quint16 ChannelCount, const std::vector<qint16>& Samples, quint16 Format)
{
    QByteArray Data;
    QDataStream Out(&Data, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, but RIFF numbers are little-endian.
    Out.setByteOrder(QDataStream::LittleEndian);
    const quint32 DataBytes = quint32(Samples.size() * 2);
    Out.writeRawData("RIFF", 4);
    // Counts what follows this number: 4 bytes "WAVE", 24 of format chunk, 8 of data header, then
    // the samples.
    Out << quint32(36 + DataBytes);
    Out.writeRawData("WAVEfmt ", 8);
    Out << quint32(16) << Format << ChannelCount << SampleRate << quint32(SampleRate * ChannelCount * 2)
        << quint16(ChannelCount * 2) << quint16(16);
    Out.writeRawData("data", 4);
    Out << DataBytes;
    for (const qint16 Sample : Samples) {
        Out << Sample;
    }
    return Data;
}

} // namespace assetgen
