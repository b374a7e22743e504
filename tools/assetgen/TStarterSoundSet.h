#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace assetgen {

// The starter set's sounds: short generated tones, 16-bit mono WAV at a low rate, and the catalogue that makes
// them an interface sound, a battle sound, title and field music and an ambience stream. Placeholders that keep
// every kind of sound reachable, not game content.
class TStarterSoundSet
{
public:
    struct TTone
    {
        quint32 soundId;
        const char* file;
        double frequency;
        int milliseconds;
    };

    static constexpr quint32 SampleRate = 11025;

    // Sound ids.
    static constexpr quint32 ClickSound = 1;
    static constexpr quint32 HitSound = 2;
    static constexpr quint32 TitleMusicSound = 3;
    static constexpr quint32 FieldMusicSound = 4;
    static constexpr quint32 BreezeSound = 5;
    static constexpr quint32 ChirpSound = 6;
    // Numeric sound effect ids.
    static constexpr quint32 InterfaceEffect = 1;
    static constexpr quint32 BattleEffect = 2;
    static constexpr quint32 ChirpEffect = 3;
    // Ambience stream and music template ids.
    static constexpr quint32 MeadowAmbience = 1;
    static constexpr quint32 TitleMusic = 1;
    static constexpr quint32 FieldMusic = 2;

    static const std::vector<TTone>& tones();
    // The tone as a WAV file: a sine with short fades at both ends, so that it starts and stops without a click.
    static QByteArray wav(const TTone& Tone);
    // The serialised catalogue ("sounds.dat").
    static QByteArray metadata();
};

} // namespace assetgen
