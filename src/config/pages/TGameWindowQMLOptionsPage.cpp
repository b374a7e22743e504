/*
 * Copies the game-window switches between the client options and the page through one table, and
 * offers one combined setter for the two target flags. Loading ends with a single signal after all
 * rows are in, so QML does not react to a half-loaded page.
 */
#include "config/pages/TGameWindowQMLOptionsPage.h"

#include "config/TClientOptions.h"

namespace zarno::config {

const TOptionPageQMLWrapperBase::TBoolRows<TGameWindowQMLOptionsPage>& TGameWindowQMLOptionsPage::boolRows()
{
    using P = TGameWindowQMLOptionsPage;
    // The member pointers can be formed here because boolRows belongs to the class; the members
    // are private to outside code. A new switch needs a member, a property and a row here, or it
    // will not be loaded and stored.
    static const TBoolRows<P> Rows = {
        { gameWindowShowTextualEffects, &P::m_ShowTextualEffects },
        { gameWindowShowMessages, &P::m_ShowMessages },
        { gameWindowShowPrivateMessages, &P::m_ShowPrivateMessages },
        { gameWindowShowBoostedCreatureMessages, &P::m_ShowBoostedCreatureMessages },
        { gameWindowShowOfflineTrainingMessages, &P::m_ShowOfflineTrainingMessages },
        { gameWindowShowStoreMessages, &P::m_ShowStoreMessages },
        { gameWindowShowPotionMessages, &P::m_ShowPotionMessages },
        { gameWindowShowHotkeyUsageMessages, &P::m_ShowHotkeyUsageMessages },
        { gameWindowShowLootMessages, &P::m_ShowLootMessages },
        { gameWindowShowLootHighlighting, &P::m_ShowLootHighlighting },
        { gameWindowShowOwnSpells, &P::m_ShowOwnSpells },
        { gameWindowShowOthersSpells, &P::m_ShowOthersSpells },
        { combatShowFrames, &P::m_ShowFrames },
        { combatShowPvpFrames, &P::m_ShowFramesPvp },
        { gameWindowShowTragetFrame, &P::m_ShowTargetFrame },
        { gameWindowShowTargetHighlight, &P::m_ShowTargetHighlight },
    };
    return Rows;
}

void TGameWindowQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    Q_EMIT changed();
}

void TGameWindowQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
}

void TGameWindowQMLOptionsPage::setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight)
{
    if (ShowFrame == m_ShowTargetFrame && ShowHighlight == m_ShowTargetHighlight) {
        return;
    }
    // Both flags are set before the signal. Going from frame only to highlight only through the
    // two properties would signal twice and show (false, false) in between.
    m_ShowTargetFrame = ShowFrame;
    m_ShowTargetHighlight = ShowHighlight;
    Q_EMIT changed();
}

} // namespace zarno::config
