/*
 * Holds an editable copy of the action-bar options for a QML page, together with marks for bars to
 * be cleared. Values are loaded from the client options, changed by QML through properties bound
 * straight to the members, and reach the client options again only when they are written back. The
 * clear marks take another path: QML can only read them, and the click slots flip them. Nothing is
 * cleared here; a caller asks for each mark and the show option of its bar, and resets the marks
 * afterwards.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

#include <array>

namespace zarno::config {

// The action-bars page: which of the nine bars show, what a button displays, and which bars are to be
// cleared on Apply.
class TActionBarsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showBottomActionBar1 MEMBER m_ShowBottomActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar2 MEMBER m_ShowBottomActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar3 MEMBER m_ShowBottomActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBars MEMBER m_ShowBottomActionBars NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar1 MEMBER m_ShowLeftActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar2 MEMBER m_ShowLeftActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar3 MEMBER m_ShowLeftActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBars MEMBER m_ShowLeftActionBars NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar1 MEMBER m_ShowRightActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar2 MEMBER m_ShowRightActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar3 MEMBER m_ShowRightActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBars MEMBER m_ShowRightActionBars NOTIFY changed)
    Q_PROPERTY(bool showHotkey MEMBER m_ShowHotkey NOTIFY changed)
    Q_PROPERTY(bool showAmount MEMBER m_ShowAmount NOTIFY changed)
    Q_PROPERTY(bool showSpellParameters MEMBER m_ShowSpellParameters NOTIFY changed)
    Q_PROPERTY(bool showCooldown MEMBER m_ShowCooldown NOTIFY changed)
    Q_PROPERTY(bool showCooldownNumber MEMBER m_ShowCooldownNumber NOTIFY changed)
    Q_PROPERTY(bool allowTooltip MEMBER m_AllowTooltip NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar1 READ clearBottomActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar2 READ clearBottomActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar3 READ clearBottomActionBar3 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar1 READ clearLeftActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar2 READ clearLeftActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar3 READ clearLeftActionBar3 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar1 READ clearRightActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar2 READ clearRightActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar3 READ clearRightActionBar3 NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Overwrites edits that have not been written back and drops the clear marks, then emits
    // changed once.
    void readFromClientOptions(const TClientOptions& Options) override;
    // Changes only the options passed in; the page's own state and the clear marks stay as they
    // are.
    void writeToClientOptions(TClientOptions& Options) override;

    // The clear marks in the order bottom 1 to 3, left 1 to 3, right 1 to 3, each with the show option of its bar.
    static constexpr int ClearMarkCount = 9;
    // Valid for 0 up to ClearMarkCount - 1; at() throws std::out_of_range otherwise.
    bool clearMark(int Index) const { return m_ClearMarks.at(Index); }
    // Uses the same index as clearMark(), so a caller can walk both with one loop from 0 to
    // ClearMarkCount.
    static EClientOption clearMarkShowOption(int Index);
    // Drops every mark once the dialog has cleared the marked bars.
    void resetClearMarks();
    // One getter per bar, because a Q_PROPERTY reader takes no index. The left group starts at 3
    // and the right one at 6, so the second right bar is 6 + 1 = 7.
    bool clearBottomActionBar1() const { return m_ClearMarks[0]; }
    bool clearBottomActionBar2() const { return m_ClearMarks[1]; }
    bool clearBottomActionBar3() const { return m_ClearMarks[2]; }
    bool clearLeftActionBar1() const { return m_ClearMarks[3]; }
    bool clearLeftActionBar2() const { return m_ClearMarks[4]; }
    bool clearLeftActionBar3() const { return m_ClearMarks[5]; }
    bool clearRightActionBar1() const { return m_ClearMarks[6]; }
    bool clearRightActionBar2() const { return m_ClearMarks[7]; }
    bool clearRightActionBar3() const { return m_ClearMarks[8]; }

public Q_SLOTS:
    // The indices must match those of the getters above, or a click would show its mark on another
    // bar.
    void onClearBottomActionBar1Clicked() { toggleClearMark(0); }
    void onClearBottomActionBar2Clicked() { toggleClearMark(1); }
    void onClearBottomActionBar3Clicked() { toggleClearMark(2); }
    void onClearLeftActionBar1Clicked() { toggleClearMark(3); }
    void onClearLeftActionBar2Clicked() { toggleClearMark(4); }
    void onClearLeftActionBar3Clicked() { toggleClearMark(5); }
    void onClearRightActionBar1Clicked() { toggleClearMark(6); }
    void onClearRightActionBar2Clicked() { toggleClearMark(7); }
    void onClearRightActionBar3Clicked() { toggleClearMark(8); }

Q_SIGNALS:
    // Shared by all properties. Qt emits it itself when QML changes a MEMBER property; C++ code
    // that assigns the members has to emit it.
    void changed();

private:
    // The table of option and member pairs that reading and writing share. It is a member
    // function, so it can name the private members.
    static const TBoolRows<TActionBarsQMLOptionsPage>& boolRows();
    // Flips one mark and emits changed, which the read-only clear properties depend on.
    void toggleClearMark(int Index);

    // The false defaults are only placeholders until readFromClientOptions has run; writing before
    // that would store them as the user's choice.
    bool m_ShowBottomActionBar1 = false;
    bool m_ShowBottomActionBar2 = false;
    bool m_ShowBottomActionBar3 = false;
    // The switch for the whole group is an option of its own, and changing it here does not touch
    // the three single bars.
    bool m_ShowBottomActionBars = false;
    bool m_ShowLeftActionBar1 = false;
    bool m_ShowLeftActionBar2 = false;
    bool m_ShowLeftActionBar3 = false;
    bool m_ShowLeftActionBars = false;
    bool m_ShowRightActionBar1 = false;
    bool m_ShowRightActionBar2 = false;
    bool m_ShowRightActionBar3 = false;
    bool m_ShowRightActionBars = false;
    // From here on the members concern what the buttons show, not which bars are visible.
    bool m_ShowHotkey = false;
    bool m_ShowAmount = false;
    bool m_ShowSpellParameters = false;
    bool m_ShowCooldown = false;
    bool m_ShowCooldownNumber = false;
    bool m_AllowTooltip = false;
    // The empty braces set all marks to false. The order is the one clearMarkShowOption() uses, so
    // both have to change together.
    std::array<bool, ClearMarkCount> m_ClearMarks {};
    // The lock options have no control here; they are carried so that Apply writes them back as read.
    bool m_BottomLocked = false;
    bool m_LeftLocked = false;
    bool m_RightLocked = false;
};

} // namespace zarno::config
