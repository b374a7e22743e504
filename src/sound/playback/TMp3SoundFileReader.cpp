/*
 * Lets SFML decode MP3 data through mpg123, which pulls its bytes from the sf::InputStream by way
 * of two callbacks. Once registered, the class is asked by SFML's factory whether it recognises a
 * stream, and open then sets up the handle and channel count that seek and read rely on. The
 * stream has to stay alive as long as the reader, since mpg123 keeps a pointer to it. SFML counts
 * samples over all channels and mpg123 counts them per channel, hence the conversions by channel
 * count.
 */
#include "sound/playback/TMp3SoundFileReader.h"

#include <SFML/Audio/SoundFileFactory.hpp>
#include <SFML/System/InputStream.hpp>

#include <mpg123.h>

#include <array>
#include <mutex>

namespace zarno::sound {

namespace {

constexpr std::size_t Id3HeaderLength = 10;
constexpr std::size_t FrameHeaderLength = 4;

// Bit rates in kbit/s by [MPEG-1 or not][layer 1..3][index].
constexpr std::array<std::array<std::array<int, 16>, 3>, 2> Mp3BitRates { {
    { { { 0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0 },
        { 0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0 },
        { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0 } } },
    { { { 0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0 },
        { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0 },
        { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0 } } },
} };
constexpr std::array<int, 3> Mp3SampleRatesMpeg1 { 44100, 48000, 32000 };

std::uint32_t mp3BigEndian(const unsigned char* pBytes)
{
    return (std::uint32_t(pBytes[0]) << 24) | (std::uint32_t(pBytes[1]) << 16) | (std::uint32_t(pBytes[2]) << 8)
        | std::uint32_t(pBytes[3]);
}

// The parts of a header two frames of one stream share: version, layer and sample rate.
std::uint32_t mp3StreamBits(std::uint32_t Header)
{
    // Bit rate and padding are masked out because they may change from one frame to the next.
    return Header & 0xFFFE0C00U;
}

bool mp3ReadAt(sf::InputStream& Stream, sf::Int64 Offset, unsigned char* pBytes, std::size_t Length)
{
    // A short read counts as failure, so callers never look at partly filled bytes.
    return Stream.seek(Offset) == Offset && Stream.read(pBytes, sf::Int64(Length)) == sf::Int64(Length);
}

mpg123_ssize_t mp3ReadCallback(void* pHandle, void* pBuffer, size_t Length)
{
    auto* pStream = static_cast<sf::InputStream*>(pHandle);
    return mpg123_ssize_t(pStream->read(pBuffer, sf::Int64(Length)));
}

off_t mp3SeekCallback(void* pHandle, off_t Offset, int Whence)
{
    auto* pStream = static_cast<sf::InputStream*>(pHandle);
    // SFML seeks to absolute positions only, so the other two origins are converted: -128 from the
    // end of 10000 bytes becomes 9872.
    sf::Int64 Target = Offset;
    if (Whence == SEEK_CUR) {
        Target += pStream->tell();
    } else if (Whence == SEEK_END) {
        Target += pStream->getSize();
    }
    return off_t(pStream->seek(Target));
}

void mp3InitializeLibrary()
{
    static std::once_flag Once;
    std::call_once(Once, [] { mpg123_init(); });
}

} // namespace

TMp3SoundFileReader::TMp3SoundFileReader() = default;

TMp3SoundFileReader::~TMp3SoundFileReader()
{
    // An open that fails half-way leaves its handle in place, and it is freed here.
    if (m_pHandle != nullptr) {
        mpg123_close(m_pHandle);
        mpg123_delete(m_pHandle);
    }
}

void TMp3SoundFileReader::registerReader()
{
    static std::once_flag Once;
    std::call_once(Once, [] {
        mp3InitializeLibrary();
        sf::SoundFileFactory::registerReader<TMp3SoundFileReader>();
    });
}

// Returns the distance in bytes from this header to the next one, or 0 when the bits are no usable
// header. 0xFFFB9000 is MPEG-1 layer III with bit rate index 9 and sample rate index 0, so 144 *
// 128000 / 44100 gives 417 bytes.
std::size_t TMp3SoundFileReader::frameLength(std::uint32_t Header)
{
    if ((Header & 0xFFE00000U) != 0xFFE00000U) {
        return 0;
    }
    const unsigned Version = (Header >> 19) & 3U; // 0 MPEG-2.5, 1 reserved, 2 MPEG-2, 3 MPEG-1
    const unsigned LayerBits = (Header >> 17) & 3U; // 1 layer III, 2 layer II, 3 layer I, 0 reserved
    const unsigned BitRateIndex = (Header >> 12) & 15U;
    const unsigned SampleRateIndex = (Header >> 10) & 3U;
    const unsigned Padding = (Header >> 9) & 1U;
    // Free-format frames carry no length in their header; the reader does not take them.
    if (Version == 1 || LayerBits == 0 || BitRateIndex == 0 || BitRateIndex == 15 || SampleRateIndex == 3) {
        return 0;
    }
    const unsigned Layer = 4 - LayerBits;
    const bool Mpeg1 = Version == 3;
    const int BitRate = Mp3BitRates[Mpeg1 ? 0 : 1][Layer - 1][BitRateIndex] * 1000;
    // MPEG-2 halves the MPEG-1 rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
    const int SampleRate = Mp3SampleRatesMpeg1[SampleRateIndex] >> (Mpeg1 ? 0 : (Version == 2 ? 1 : 2));
    if (Layer == 1) {
        return std::size_t((12 * BitRate / SampleRate + int(Padding)) * 4);
    }
    // Layer III frames below MPEG-1 hold half as many samples, which halves the factor.
    const int Factor = (Layer == 3 && !Mpeg1) ? 72 : 144;
    return std::size_t(Factor * BitRate / SampleRate + int(Padding));
}

bool TMp3SoundFileReader::check(sf::InputStream& Stream)
{
    std::array<unsigned char, Id3HeaderLength> Start {};
    if (!mp3ReadAt(Stream, 0, Start.data(), FrameHeaderLength)) {
        return false;
    }
    // A tag is accepted by its header alone, without looking for audio behind it. Its four size
    // bytes carry seven bits each, so a set top bit rules the tag out.
    if (Start[0] == 'I' && Start[1] == 'D' && Start[2] == '3') {
        return mp3ReadAt(Stream, 0, Start.data(), Id3HeaderLength) && Start[3] != 0xFF && Start[4] != 0xFF
            && (Start[6] & 0x80) == 0 && (Start[7] & 0x80) == 0 && (Start[8] & 0x80) == 0 && (Start[9] & 0x80) == 0;
    }
    const std::uint32_t First = mp3BigEndian(Start.data());
    const std::size_t Length = frameLength(First);
    if (Length == 0) {
        return false;
    }
    // The sync bits can turn up by chance in other data, so a second matching header must follow
    // exactly one frame length later. Data with a single frame is therefore turned down.
    std::array<unsigned char, FrameHeaderLength> Next {};
    if (!mp3ReadAt(Stream, sf::Int64(Length), Next.data(), Next.size())) {
        return false;
    }
    const std::uint32_t Second = mp3BigEndian(Next.data());
    return frameLength(Second) != 0 && mp3StreamBits(First) == mp3StreamBits(Second);
}

bool TMp3SoundFileReader::open(sf::InputStream& Stream, Info& FileInfo)
{
    mp3InitializeLibrary();
    m_pHandle = mpg123_new(nullptr, nullptr);
    if (m_pHandle == nullptr) {
        return false;
    }
    // Gapless decoding leaves out the silence that encoders add at both ends.
    mpg123_param(m_pHandle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // Only signed 16-bit output, at whatever rate and channel count the stream has.
    mpg123_format_none(m_pHandle);
    const long* pRates = nullptr;
    size_t RateCount = 0;
    mpg123_rates(&pRates, &RateCount);
    for (size_t Index = 0; Index < RateCount; ++Index) {
        // read lets mpg123 write straight into an sf::Int16 array, which requires that no other
        // encoding is enabled.
        mpg123_format(m_pHandle, pRates[Index], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    // The callbacks must be in place before the handle is opened, and the stream goes back to its
    // start because check may have moved it.
    if (mpg123_replace_reader_handle(m_pHandle, &mp3ReadCallback, &mp3SeekCallback, nullptr) != MPG123_OK
        || Stream.seek(0) != 0 || mpg123_open_handle(m_pHandle, &Stream) != MPG123_OK) {
        return false;
    }
    long Rate = 0;
    int Channels = 0;
    int Encoding = 0;
    if (mpg123_getformat(m_pHandle, &Rate, &Channels, &Encoding) != MPG123_OK || Rate <= 0 || Channels <= 0) {
        return false;
    }
    // Goes through the whole stream so that the length is exact; without it mpg123 may only
    // estimate.
    mpg123_scan(m_pHandle);
    const off_t Frames = mpg123_length(m_pHandle);
    m_ChannelCount = unsigned(Channels);
    FileInfo.channelCount = m_ChannelCount;
    FileInfo.sampleRate = unsigned(Rate);
    // 44100 stereo frames make 88200 samples; an unknown length is reported as 0.
    FileInfo.sampleCount = Frames > 0 ? sf::Uint64(Frames) * m_ChannelCount : 0;
    return true;
}

void TMp3SoundFileReader::seek(sf::Uint64 SampleOffset)
{
    if (m_pHandle != nullptr && m_ChannelCount > 0) {
        // Sample 88200 of a stereo stream is frame 44100.
        mpg123_seek(m_pHandle, off_t(SampleOffset / m_ChannelCount), SEEK_SET);
    }
}

sf::Uint64 TMp3SoundFileReader::read(sf::Int16* pSamples, sf::Uint64 MaxCount)
{
    if (m_pHandle == nullptr) {
        return 0;
    }
    sf::Uint64 Count = 0;
    while (Count < MaxCount) {
        size_t Done = 0;
        const int Result = mpg123_read(m_pHandle, reinterpret_cast<unsigned char*>(pSamples + Count),
            size_t(MaxCount - Count) * sizeof(sf::Int16), &Done);
        // Counted before the result is judged, so samples delivered together with an end or error
        // result are kept.
        Count += Done / sizeof(sf::Int16);
        // A format notice can arrive without samples and must not be taken for the end by the
        // check below.
        if (Result == MPG123_NEW_FORMAT) {
            continue;
        }
        if (Result != MPG123_OK || Done == 0) {
            break;
        }
    }
    return Count;
}

} // namespace zarno::sound
