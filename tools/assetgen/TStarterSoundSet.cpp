#include "assetgen/TStarterSoundSet.h"

#include "assetgen/TSoundCatalogueBuilder.h"
#include "protobuf/sounds.pb.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Fade-in and fade-out of every tone.
constexpr int StarterToneFadeMilliseconds = 10;

qint16 starterToneSample(const TStarterSoundSet::TTone& Tone, int Frame, int Frames)
{
    const int FadeFrames = int(TStarterSoundSet::SampleRate) * StarterToneFadeMilliseconds / 1000;
    const double Envelope = std::min({ 1.0, double(Frame) / FadeFrames, double(Frames - 1 - Frame) / FadeFrames });
    const double Value = std::sin(2.0 * M_PI * Tone.frequency * Frame / TStarterSoundSet::SampleRate);
    return qint16(Value * Envelope * 12000.0);
}

} // namespace

const std::vector<TStarterSoundSet::TTone>& TStarterSoundSet::tones()
{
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
    const int Frames = int(SampleRate) * Tone.milliseconds / 1000;
    const quint32 DataBytes = quint32(Frames) * 2;
    QByteArray Data;
    QDataStream Out(&Data, QIODevice::WriteOnly);
    Out.setByteOrder(QDataStream::LittleEndian);
    Out.writeRawData("RIFF", 4);
    Out << quint32(36 + DataBytes);
    Out.writeRawData("WAVEfmt ", 8);
    // PCM, one channel, 16 bits.
    Out << quint32(16) << quint16(1) << quint16(1) << SampleRate << quint32(SampleRate * 2) << quint16(2) << quint16(16);
    Out.writeRawData("data", 4);
    Out << DataBytes;
    for (int Frame = 0; Frame < Frames; ++Frame) {
        Out << starterToneSample(Tone, Frame, Frames);
    }
    return Data;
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
