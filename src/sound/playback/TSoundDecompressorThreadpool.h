#pragma once

#include "sound/playback/ESoundDataType.h"
#include "sound/playback/TPlayableSoundData.h"
#include "sound/playback/TSoundData.h"
#include "gameactions/sound/TSoundEffectID.h"

#include <QObject>

#include <memory>
#include <variant>

namespace zarno::sound {

// Turns a sound's data from one stage into a later one: a file into its bytes, bytes into decoded samples, samples
// into a buffer a player can play. Building a buffer from decoded samples happens at once; everything else runs as
// a task on Qt's global thread pool and comes back to the GUI thread as a signal.
class TSoundDecompressorThreadpool : public QObject
{
    Q_OBJECT

public:
    // One value of any stage, while it is converted.
    using TWorkingSoundData
        = std::variant<QFileInfo, QByteArray, TRawSoundSamples, std::shared_ptr<const sf::SoundBuffer>>;

    explicit TSoundDecompressorThreadpool(QObject* pParent = nullptr);
    ~TSoundDecompressorThreadpool() override;

    virtual void startConvertingToPlayable(TSoundEffectID SoundId, const TSoundData& Data, ESoundDataType Target);
    virtual void startPreprocessing(TSoundEffectID SoundId, const TSoundData& Data, ESoundDataType Target);

    // The converted data now, the state "being prepared" when a task was started, or "unavailable" when there was
    // nothing to convert.
    TPlayableSoundData convertToPlayable(TSoundEffectID SoundId, const TSoundData& Data, ESoundDataType Target);
    TSoundData preprocess(TSoundEffectID SoundId, const TSoundData& Data, ESoundDataType Target);

    // Converts step by step up to Target; a failed step gives back the value it started from. May run on any thread.
    virtual TWorkingSoundData convert(const TWorkingSoundData& Data, ESoundDataType Target) const;

    static TPlayableSoundData toPlayableSoundData(const TWorkingSoundData& Data);
    static TSoundData toSoundData(const TWorkingSoundData& Data);

Q_SIGNALS:
    void convertingToPlayableSoundDataFinished(
        zarno::sound::TSoundEffectID SoundID, TPlayableSoundData PlayableSoundData);
    void convertingSoundDataFinished(zarno::sound::TSoundEffectID SoundID, TSoundData ProcessedSoundData);
};

} // namespace zarno::sound
