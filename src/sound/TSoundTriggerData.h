#pragma once

#include <QMetaType>
#include <QVariant>

namespace zarno::sound {

// One sound to play, as views, chat and the protocol ask for it.
class TSoundTriggerData
{
public:
    // The kind of the sounds that the interface and chat channels trigger.
    static constexpr int InterfaceSoundKind = 1;
    // The game window tells which screen shows; source holds true while the start screen's background covers the
    // world.
    static constexpr int GameWindowStateKind = 2;

    int kind = InterfaceSoundKind;
    // The sound's identifier in the sound catalogue.
    int soundId = 0;
    // Empty for a sound without a source; otherwise a shared pointer to the thing that sounds.
    QVariant source;
    int extra = 0;
};

} // namespace zarno::sound

Q_DECLARE_METATYPE(zarno::sound::TSoundTriggerData)
