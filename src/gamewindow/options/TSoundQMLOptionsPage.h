/*
 * Holds the edited sound settings as members that QML reads and writes directly, with one
 * changed() signal for all of them. The base's table helpers fill and store the members, while
 * soundEnabled is computed from the audio device and the master volume.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The sound page: master volume and the volumes of music, ambience, item sounds and events. It also tells
// the other sound pages whether sound can play at all.
class TSoundQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(uint masterVolume MEMBER m_MasterVolume NOTIFY changed)
    Q_PROPERTY(uint musicVolume MEMBER m_MusicVolume NOTIFY changed)
    Q_PROPERTY(bool anthemEnabled MEMBER m_AnthemEnabled NOTIFY changed)
    Q_PROPERTY(uint ambienceVolume MEMBER m_AmbienceVolume NOTIFY changed)
    Q_PROPERTY(uint itemsVolume MEMBER m_ItemsVolume NOTIFY changed)
    Q_PROPERTY(bool eatingEnabled MEMBER m_EatingEnabled NOTIFY changed)
    Q_PROPERTY(bool moveItemEnabled MEMBER m_MoveItemEnabled NOTIFY changed)
    Q_PROPERTY(uint eventsVolume MEMBER m_EventsVolume NOTIFY changed)
    Q_PROPERTY(bool soundEnabled READ soundEnabled NOTIFY changed)
    Q_PROPERTY(bool soundEngineInitialized READ soundEngineInitialized NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Overwrites whatever was edited on the page, so it belongs to opening or reloading, not to
    // applying.
    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;

    // Needs both a device and a master volume above 0: volume 1 with a device gives true, volume 0
    // gives false even though the engine is ready.
    bool soundEnabled() const { return soundEngineInitialized() && m_MasterVolume != 0; }
    bool soundEngineInitialized() const;

Q_SIGNALS:
    // Qt emits this itself when QML changes a MEMBER property to a different value. Sharing it
    // also refreshes soundEnabled when only masterVolume was edited.
    void changed();

private:
    // Static because the rows hold member pointers and no values, so they depend on no particular
    // page.
    static const TBoolRows<TSoundQMLOptionsPage>& boolRows();
    static const TUIntRows<TSoundQMLOptionsPage>& uintRows();

    // The zeros and false values are placeholders until readFromClientOptions runs. Writing the
    // page before that would store them as the player's settings.
    uint m_MasterVolume = 0;
    uint m_MusicVolume = 0;
    bool m_AnthemEnabled = false;
    uint m_AmbienceVolume = 0;
    uint m_ItemsVolume = 0;
    bool m_EatingEnabled = false;
    bool m_MoveItemEnabled = false;
    uint m_EventsVolume = 0;
};

} // namespace zarno::config
