/*
 * Moves the sound settings between the client options and the page's members through two tables
 * that pair an option with a member. Reading and writing use the same tables, so a new row covers
 * both directions.
 */
#include "gamewindow/options/TSoundQMLOptionsPage.h"

#include "config/TClientOptions.h"
#include "sound/playback/AudioDevice.h"

namespace zarno::config {

const TOptionPageQMLWrapperBase::TBoolRows<TSoundQMLOptionsPage>& TSoundQMLOptionsPage::boolRows()
{
    using P = TSoundQMLOptionsPage;
    // Built once and shared by all page objects; member pointers let the same table serve
    // whichever page is passed along with it.
    static const TBoolRows<P> Rows = {
        { soundAnthemEnabled, &P::m_AnthemEnabled },
        { soundEatingEnabled, &P::m_EatingEnabled },
        { soundMoveItemEnabled, &P::m_MoveItemEnabled },
    };
    return Rows;
}

const TOptionPageQMLWrapperBase::TUIntRows<TSoundQMLOptionsPage>& TSoundQMLOptionsPage::uintRows()
{
    using P = TSoundQMLOptionsPage;
    static const TUIntRows<P> Rows = {
        { soundMasterVolume, &P::m_MasterVolume },
        { soundMusicVolume, &P::m_MusicVolume },
        { soundAmbienceVolume, &P::m_AmbienceVolume },
        { soundItemsVolume, &P::m_ItemsVolume },
        { soundEventsVolume, &P::m_EventsVolume },
    };
    return Rows;
}

void TSoundQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    readUIntRows(Options, *this, uintRows());
    // Emitted once after both tables are read, so bindings see the complete new set and not a
    // mixture.
    Q_EMIT changed();
}

void TSoundQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
    // A muted page writes a master volume of 0 here but leaves the remembered one alone: after
    // applying 60 and then 0, the options hold 0 and 60.
    writeUIntRows(Options, *this, uintRows());
    // "soundMasterVolumeOld" always holds the last master volume above 0, for switching sound back on.
    if (m_MasterVolume != 0) {
        Options.setIntOption(soundMasterVolumeOld, static_cast<int>(m_MasterVolume));
    }
}

bool TSoundQMLOptionsPage::soundEngineInitialized() const
{
    return zarno::sound::isAudioDeviceAvailable();
}

} // namespace zarno::config
