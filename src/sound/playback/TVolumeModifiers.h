#pragma once

#include <QtGlobal>

namespace zarno::sound {

// The four percentages whose product is a player's volume. Only fade and distance are capped at 100; a random
// volume above 100 makes a sound louder than its file.
struct TVolumeModifiers
{
    quint8 fade = 100;
    quint8 distance = 100;
    quint8 volume = 100;
    quint8 randomVolume = 100;

    bool operator==(const TVolumeModifiers& Other) const
    {
        return fade == Other.fade && distance == Other.distance && volume == Other.volume
            && randomVolume == Other.randomVolume;
    }
    bool operator!=(const TVolumeModifiers& Other) const { return !(*this == Other); }

    // The SFML volume they make: trunc(100 × fade × distance × volume × random volume), each as a fraction.
    quint8 sourceVolume() const;
};

} // namespace zarno::sound
