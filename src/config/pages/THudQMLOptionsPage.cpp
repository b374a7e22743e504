/*
 * Moves the HUD options between TClientOptions and the page. Two tables pair an option with a page
 * member, and the base class walks them in both directions, so a row added there is both read and
 * written. The three arc values of type double have no table and are copied by hand, which means a
 * new one needs a line in both methods.
 */
#include "config/pages/THudQMLOptionsPage.h"

#include "config/TClientOptions.h"

namespace zarno::config {

// Built on the first call and shared by all instances; it holds member pointers, not values, so
// one table serves any page object.
const TOptionPageQMLWrapperBase::TBoolRows<THudQMLOptionsPage>& THudQMLOptionsPage::boolRows()
{
    using P = THudQMLOptionsPage;
    static const TBoolRows<P> Rows = {
        { playerHudEnabled, &P::m_PlayerHudEnabled },
        { playerHudShowBars, &P::m_PlayerHudShowBars },
        { playerHudShowArcs, &P::m_PlayerHudShowArcs },
        { playerShowName, &P::m_PlayerShowName },
        { playerShowHealth, &P::m_PlayerShowHealth },
        { playerShowMana, &P::m_PlayerShowMana },
        { playerShowMarks, &P::m_PlayerShowMarks },
        { creatureHudEnabled, &P::m_CreatureHudEnabled },
        { creatureShowName, &P::m_CreatureShowName },
        { creatureShowHealth, &P::m_CreatureShowHealth },
        { creatureShowMarks, &P::m_CreatureShowMarks },
        { creatueShowNpcIcon, &P::m_CreatureNpcShowIcon },
        { statusBarEnabled, &P::m_StatusBarEnabled },
        { statusPanelEnabled, &P::m_StatusPanelEnabled },
    };
    return Rows;
}

const TOptionPageQMLWrapperBase::TUIntRows<THudQMLOptionsPage>& THudQMLOptionsPage::uintRows()
{
    using P = THudQMLOptionsPage;
    static const TUIntRows<P> Rows = {
        { playerHudArcWidth, &P::m_PlayerHudArcWidth },
    };
    return Rows;
}

void THudQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    readUIntRows(Options, *this, uintRows());
    // The float widens to double without loss, so an unedited value narrows back to the same float
    // in writeToClientOptions.
    m_PlayerHudArcOpacity = Options.getFloatOption(playerHudArcOpacity);
    m_PlayerHudArcDistance = Options.getFloatOption(playerHudArcDistance);
    m_PlayerHudArcHeight = Options.getFloatOption(playerHudArcHeight);
    // Comes after both tables and the arc values, so that QML re-reads a fully loaded page.
    Q_EMIT changed();
}

void THudQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
    writeUIntRows(Options, *this, uintRows());
    Options.setFloatOption(playerHudArcOpacity, static_cast<float>(m_PlayerHudArcOpacity));
    Options.setFloatOption(playerHudArcDistance, static_cast<float>(m_PlayerHudArcDistance));
    Options.setFloatOption(playerHudArcHeight, static_cast<float>(m_PlayerHudArcHeight));
}

} // namespace zarno::config
