#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace assetgen {

// Our own writer of 16-bit WAV files: the starter set's tones and the sound tests' files.
class TWavFileWriter
{
public:
    static constexpr quint16 PcmFormat = 1;

    // Samples interleaved by channel. A format other than PCM gives a header that promises an encoding the samples
    // are not in (the tests' broken file).
    static QByteArray write(quint32 SampleRate, quint16 ChannelCount, const std::vector<qint16>& Samples,
        quint16 Format = PcmFormat);
};

} // namespace assetgen
