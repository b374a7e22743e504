#pragma once

#include <SFML/Audio/SoundFileReader.hpp>

#include <cstddef>
#include <cstdint>

struct mpg123_handle_struct;

namespace zarno::sound {

// Lets SFML read MP3 files: its own readers know WAV, Ogg Vorbis and FLAC only. Decodes through libmpg123 into
// signed 16-bit samples. Registered once, before the first sound is decoded.
class TMp3SoundFileReader : public sf::SoundFileReader
{
public:
    TMp3SoundFileReader();
    ~TMp3SoundFileReader() override;
    TMp3SoundFileReader(const TMp3SoundFileReader&) = delete;
    TMp3SoundFileReader& operator=(const TMp3SoundFileReader&) = delete;

    // Strict, because readers are asked in turn: an ID3v2 tag, or two valid MPEG audio frame headers in a row at
    // the start of the stream.
    static bool check(sf::InputStream& Stream);

    bool open(sf::InputStream& Stream, Info& FileInfo) override;
    void seek(sf::Uint64 SampleOffset) override;
    sf::Uint64 read(sf::Int16* pSamples, sf::Uint64 MaxCount) override;

    // Makes SFML ask this reader too; safe to call more than once, from the GUI thread.
    static void registerReader();

    // The length in bytes of the MPEG audio frame whose header is Header, or 0 when it is no valid header.
    static std::size_t frameLength(std::uint32_t Header);

private:
    mpg123_handle_struct* m_pHandle = nullptr;
    unsigned int m_ChannelCount = 0;
};

} // namespace zarno::sound
