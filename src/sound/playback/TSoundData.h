#pragma once

#include "sound/playback/ESoundDataState.h"
#include "sound/playback/TRawSoundSamples.h"

#include <QByteArray>
#include <QFileInfo>
#include <QMetaType>

#include <variant>

namespace zarno::sound {

// A sound's data as the cache keeps it between uses: its file, the file's bytes, decoded samples or a state.
using TSoundData = std::variant<QFileInfo, QByteArray, TRawSoundSamples, ESoundDataState>;

} // namespace zarno::sound

Q_DECLARE_METATYPE(zarno::sound::TSoundData)
