#pragma once

#include "sound/playback/ESoundDataState.h"

#include <QByteArray>
#include <QFileInfo>
#include <QMetaType>

#include <memory>
#include <variant>

namespace sf {
class SoundBuffer;
}

namespace zarno::sound {

// A sound's data in the form a player takes: a file or bytes to stream, a buffer of decoded samples, or a state.
// The buffer is shared: players and the cache hold the same samples.
using TPlayableSoundData = std::variant<QFileInfo, QByteArray, std::shared_ptr<const sf::SoundBuffer>, ESoundDataState>;

} // namespace zarno::sound

Q_DECLARE_METATYPE(zarno::sound::TPlayableSoundData)
