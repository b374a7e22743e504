/*
 * Generates short sine tones as WAV files and the catalogue that refers to them. The table from
 * tones feeds both sides: wav turns one entry into samples, while metadata registers every entry
 * and then adds the effects, ambience and music that point at those sound ids. A new tone needs a
 * table entry, and a further record if an effect or music is to use it.
 */
#include "assetgen/TStarterSoundSet.h"

#include "assetgen/TSoundCatalogueBuilder.h"
#include "assetgen/TWavFileWriter.h"
#include "protobuf/sounds.pb.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Fade-in and fade-out of every tone.
constexpr int StarterToneFadeMilliseconds = 10;

qint16 starterToneSample(const TStarterSoundSet::TTone& Tone, int Frame, int Frames)
{
    const int FadeFrames = int(TStarterSoundSet::SampleRate) * StarterToneFadeMilliseconds / 1000;
    // The smallest of three values: full level, the rise from the start and the fall to the end.
    // The fade is 11025 * 10 / 1000 = 110 frames, so the level is 0 at frame 0, 1 from frame 110
    // on, and 0 again at the last frame.
    const double Envelope = std::min({ 1.0, double(Frame) / FadeFrames, double(Frames - 1 - Frame) / FadeFrames });
    const double Value = std::sin(2.0 * M_PI * Tone.frequency * Frame / TStarterSoundSet::SampleRate);
    return qint16(Value * Envelope * 12000.0);
}

} // namespace

const std::vector<TStarterSoundSet::TTone>& TStarterSoundSet::tones()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<TTone> Tones {
        { ClickSound, "starter-click.wav", 880.0, 80 },
        { HitSound, "starter-hit.wav", 140.0, 150 },
        { TitleMusicSound, "starter-title-music.wav", 330.0, 600 },
        { FieldMusicSound, "starter-field-music.wav", 392.0, 600 },
        { BreezeSound, "starter-breeze.wav", 220.0, 400 },
        { ChirpSound, "starter-chirp.wav", 1320.0, 60 },
    };
    return Tones;
}

QByteArray TStarterSoundSet::wav(const TTone& Tone)
{
    // Multiplied before dividing to keep the precision: 80 ms give 882000 / 1000 = 882 frames. The
    // product fits an int up to about 194 seconds.
    const int Frames = int(SampleRate) * Tone.milliseconds / 1000;
    std::vector<qint16> Samples;
    Samples.reserve(std::size_t(Frames));
    for (int Frame = 0; Frame < Frames; ++Frame) {
        Samples.push_back(starterToneSample(Tone, Frame, Frames));
    }
    return TWavFileWriter::write(SampleRate, 1, Samples);
}

QByteArray TStarterSoundSet::metadata()
{
    TSoundCatalogueBuilder Builder;
    for (const TTone& Tone : tones()) {
        Builder.sound(Tone.soundId, QString::fromLatin1(Tone.file));
    }
    // The chirp comes with a little spread, as a sound heard over and over should.
    return Builder.simpleEffect(InterfaceEffect, zarno::protobuf::sound::NUMERIC_SOUND_TYPE_UI, ClickSound)
        .simpleEffect(BattleEffect, zarno::protobuf::sound::NUMERIC_SOUND_TYPE_WEAPON_ATTACK, HitSound)
        .simpleEffect(ChirpEffect, zarno::protobuf::sound::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, ChirpSound,
            TSoundCatalogueBuilder::TRange { 0.9F, 1.1F }, TSoundCatalogueBuilder::TRange { 0.6F, 0.9F })
        .ambienceStream(MeadowAmbience, BreezeSound, { { ChirpEffect, 4 } })
        .music(TitleMusic, TitleMusicSound, zarno::protobuf::sound::MUSIC_TYPE_MUSIC_TITLE)
        .music(FieldMusic, FieldMusicSound, zarno::protobuf::sound::MUSIC_TYPE_MUSIC)
        .bytes();
}

} // namespace assetgen
