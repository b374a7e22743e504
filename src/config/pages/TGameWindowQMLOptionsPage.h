/*
 * Gives QML sixteen independent display switches, bound straight to members and exchanged with the
 * client options as one set. The target frame and target highlight can also be set together by an
 * invokable method, for a control whose single choice stands for both. Nothing reaches the options
 * until writeToClientOptions is called.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The game-window page: which messages and effects appear on the map, combat frames and the target marker.
class TGameWindowQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showTextualEffects MEMBER m_ShowTextualEffects NOTIFY changed)
    Q_PROPERTY(bool showMessages MEMBER m_ShowMessages NOTIFY changed)
    Q_PROPERTY(bool showPrivateMessages MEMBER m_ShowPrivateMessages NOTIFY changed)
    Q_PROPERTY(bool showBoostedCreatureMessages MEMBER m_ShowBoostedCreatureMessages NOTIFY changed)
    Q_PROPERTY(bool showOfflineTrainingMessages MEMBER m_ShowOfflineTrainingMessages NOTIFY changed)
    Q_PROPERTY(bool showStoreMessages MEMBER m_ShowStoreMessages NOTIFY changed)
    Q_PROPERTY(bool showPotionMessages MEMBER m_ShowPotionMessages NOTIFY changed)
    Q_PROPERTY(bool showHotkeyUsageMessages MEMBER m_ShowHotkeyUsageMessages NOTIFY changed)
    Q_PROPERTY(bool showLootMessages MEMBER m_ShowLootMessages NOTIFY changed)
    Q_PROPERTY(bool showLootHighlighting MEMBER m_ShowLootHighlighting NOTIFY changed)
    Q_PROPERTY(bool showOwnSpells MEMBER m_ShowOwnSpells NOTIFY changed)
    Q_PROPERTY(bool showOthersSpells MEMBER m_ShowOthersSpells NOTIFY changed)
    Q_PROPERTY(bool showFrames MEMBER m_ShowFrames NOTIFY changed)
    Q_PROPERTY(bool showFramesPvp MEMBER m_ShowFramesPvp NOTIFY changed)
    Q_PROPERTY(bool showTargetFrame MEMBER m_ShowTargetFrame NOTIFY changed)
    Q_PROPERTY(bool showTargetHighlight MEMBER m_ShowTargetHighlight NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Overwrites the whole working copy, so it belongs before QML starts editing; edits not yet
    // written are lost.
    void readFromClientOptions(const TClientOptions& Options) override;
    // Stores what the members hold at that moment. On a page that was never loaded these are the
    // false initialisers, which would switch all sixteen options off.
    void writeToClientOptions(TClientOptions& Options) override;

    // The target marker combo box sets both flags at once, with one change notification.
    Q_INVOKABLE void setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight);

Q_SIGNALS:
    void changed();

private:
    // The one list that both loading and storing walk through, which keeps the two directions in
    // step.
    static const TBoolRows<TGameWindowQMLOptionsPage>& boolRows();

    bool m_ShowTextualEffects = false;
    bool m_ShowMessages = false;
    bool m_ShowPrivateMessages = false;
    bool m_ShowBoostedCreatureMessages = false;
    bool m_ShowOfflineTrainingMessages = false;
    bool m_ShowStoreMessages = false;
    bool m_ShowPotionMessages = false;
    bool m_ShowHotkeyUsageMessages = false;
    bool m_ShowLootMessages = false;
    bool m_ShowLootHighlighting = false;
    bool m_ShowOwnSpells = false;
    bool m_ShowOthersSpells = false;
    // The general and the PvP frames are separate options; neither flag changes the other here.
    bool m_ShowFrames = false;
    bool m_ShowFramesPvp = false;
    // Paired with m_ShowTargetHighlight in setShowTargetFrameHighlight, yet each is also writable
    // alone through its property.
    bool m_ShowTargetFrame = false;
    bool m_ShowTargetHighlight = false;
};

} // namespace zarno::config
