/*
 * Moves the action-bar options between the client options and the page's members, and keeps the
 * marks for bars to be cleared. One table pairs options with members and serves both reading and
 * writing, while the three lock options are copied by hand. The clear marks are page state only:
 * reading the options drops them, and writing does not store them.
 */
#include "config/pages/TActionBarsQMLOptionsPage.h"

#include "config/TClientOptions.h"

namespace zarno::config {

// Built once, on the first call. As both directions use these rows, a new checkbox needs one row
// here besides its member and property.
const TOptionPageQMLWrapperBase::TBoolRows<TActionBarsQMLOptionsPage>& TActionBarsQMLOptionsPage::boolRows()
{
    using P = TActionBarsQMLOptionsPage;
    static const TBoolRows<P> Rows = {
        { actionBarShowBottom1, &P::m_ShowBottomActionBar1 },
        { actionBarShowBottom2, &P::m_ShowBottomActionBar2 },
        { actionBarShowBottom3, &P::m_ShowBottomActionBar3 },
        { actionBarsShowBottom, &P::m_ShowBottomActionBars },
        { actionBarShowLeft1, &P::m_ShowLeftActionBar1 },
        { actionBarShowLeft2, &P::m_ShowLeftActionBar2 },
        { actionBarShowLeft3, &P::m_ShowLeftActionBar3 },
        { actionBarsShowLeft, &P::m_ShowLeftActionBars },
        { actionBarShowRight1, &P::m_ShowRightActionBar1 },
        { actionBarShowRight2, &P::m_ShowRightActionBar2 },
        { actionBarShowRight3, &P::m_ShowRightActionBar3 },
        { actionBarsShowRight, &P::m_ShowRightActionBars },
        { actionButtonShowHotkey, &P::m_ShowHotkey },
        { actionButtonShowAmount, &P::m_ShowAmount },
        { actionButtonShowSpellParameters, &P::m_ShowSpellParameters },
        { actionButtonShowGraphicalCooldown, &P::m_ShowCooldown },
        { actionButtonShowCooldownNumbers, &P::m_ShowCooldownNumber },
        { actionButtonAllowTooltip, &P::m_AllowTooltip },
    };
    return Rows;
}

void TActionBarsQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    m_BottomLocked = Options.getBoolOption(actionBarBottomLocked);
    m_LeftLocked = Options.getBoolOption(actionBarLeftLocked);
    m_RightLocked = Options.getBoolOption(actionBarRightLocked);
    // Marks left from an earlier visit must not survive a reload, or they would still count as
    // chosen.
    m_ClearMarks.fill(false);
    // Plain member assignments notify nobody, so one signal after the last of them lets QML read a
    // complete state.
    Q_EMIT changed();
}

void TActionBarsQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
    Options.setBoolOption(actionBarBottomLocked, m_BottomLocked);
    Options.setBoolOption(actionBarLeftLocked, m_LeftLocked);
    Options.setBoolOption(actionBarRightLocked, m_RightLocked);
}

// Follows the order of the marks: index 4 gives actionBarShowLeft2, the second left bar. at()
// throws std::out_of_range for an index outside 0 to 8.
EClientOption TActionBarsQMLOptionsPage::clearMarkShowOption(int Index)
{
    static constexpr std::array<EClientOption, ClearMarkCount> ShowOptions
        = { actionBarShowBottom1, actionBarShowBottom2, actionBarShowBottom3, actionBarShowLeft1, actionBarShowLeft2,
              actionBarShowLeft3, actionBarShowRight1, actionBarShowRight2, actionBarShowRight3 };
    return ShowOptions.at(Index);
}

void TActionBarsQMLOptionsPage::resetClearMarks()
{
    m_ClearMarks.fill(false);
    Q_EMIT changed();
}

// A second click takes the mark back. The index is not checked here; the click slots pass 0 to 8.
void TActionBarsQMLOptionsPage::toggleClearMark(int Index)
{
    m_ClearMarks[Index] = !m_ClearMarks[Index];
    Q_EMIT changed();
}

} // namespace zarno::config
