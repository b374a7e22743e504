/*
 * Keeps a copy of one VIP's values for a list row and turns state changes into a timed highlight.
 * A changed state and the end of a highlight both emit vipRenderInfoChanged with the character's
 * ID.
 */
#include "gamewindow/vip/TVipRenderInfo.h"

namespace zarno::gamewindow {

namespace {

using zarno::creatures::EVipState;

bool vipRowStateIsOffline(EVipState State)
{
    return State == EVipState::Offline || State == EVipState::Logout;
}

bool vipRowStateIsOnline(EVipState State)
{
    return State == EVipState::Online || State == EVipState::InitialLogin;
}

} // namespace

// A row created with an online state starts without a highlight, since only setState compares an
// old state with a new one.
TVipRenderInfo::TVipRenderInfo(const zarno::creatures::TVipData& VipData, const QString& GroupName, bool FirstRow)
    : m_CharacterID(VipData.CharacterID)
    , m_Name(VipData.Name)
    , m_IconID(VipData.IconID)
    , m_State(VipData.State)
    , m_GroupIDs(VipData.GroupIDs)
    , m_GroupName(GroupName)
    , m_FirstRow(FirstRow)
{
    m_HighlightTimer.setSingleShot(true);
    m_HighlightTimer.setInterval(HighlightDurationMs);
    connect(&m_HighlightTimer, &QTimer::timeout, this, &TVipRenderInfo::onHighlightedTimerTimeout);
}

TVipRenderInfo::~TVipRenderInfo() = default;

void TVipRenderInfo::setState(zarno::creatures::EVipState State)
{
    if (m_State == State)
        return;
    // A highlight whose timer is stopped would never end: it goes with its timer.
    m_HighlightTimer.stop();
    // Needs the old state, so m_State is overwritten only afterwards. Offline to Online
    // highlights; a further change from Online to InitialLogin within the second ends the
    // highlight early.
    m_Highlighted = vipRowStateIsOffline(m_State) && vipRowStateIsOnline(State);
    if (m_Highlighted)
        m_HighlightTimer.start();
    m_State = State;
    // Emitted last, so that listeners read the new state and highlight.
    Q_EMIT vipRenderInfoChanged(m_CharacterID);
}

void TVipRenderInfo::onHighlightedTimerTimeout()
{
    m_Highlighted = false;
    Q_EMIT vipRenderInfoChanged(m_CharacterID);
}

} // namespace zarno::gamewindow
