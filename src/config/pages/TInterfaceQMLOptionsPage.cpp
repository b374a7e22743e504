/*
 * Moves the interface options between TClientOptions and the page, the bool ones through a table
 * and the loot colouring style by its own getter and setter. The style is held as a number but
 * offered to QML as a position in a list of translated texts, so both directions of that
 * translation go through colorizeLootStyleText.
 */
#include "config/pages/TInterfaceQMLOptionsPage.h"

#include "config/TClientOptions.h"

namespace zarno::config {

const TOptionPageQMLWrapperBase::TBoolRows<TInterfaceQMLOptionsPage>& TInterfaceQMLOptionsPage::boolRows()
{
    using P = TInterfaceQMLOptionsPage;
    static const TBoolRows<P> Rows = {
        { mouseHighlightTarget, &P::m_HighlightMouseTarget },
        { mouseSystemCursor, &P::m_SystemCursor },
        { mouseAnimatedCursor, &P::m_AnimatedMouseCursor },
        { mouseBigCursor, &P::m_BigMouseCursor },
        { cooldownBarEnabled, &P::m_ShowCooldownBar },
        { linkCopyWarningEnabled, &P::m_ShowLinkCopyWarning },
        { showExpireInInventory, &P::m_ShowExpireInInventory },
        { showExpireInContainers, &P::m_ShowExpireInContainers },
        { showExpireWhenUnused, &P::m_ShowExpireWhenUnused },
    };
    return Rows;
}

void TInterfaceQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    m_ColorizeLootStyle = Options.getColorizeLootStyle();
    Q_EMIT changed();
}

void TInterfaceQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
    Options.setColorizeLootStyle(m_ColorizeLootStyle);
}

QString TInterfaceQMLOptionsPage::colorizeLootStyleText(int Style)
{
    switch (Style) {
    case 0:
        return qtTrId("colorizelootstyle_none");
    case 1:
        return qtTrId("colorizelootstyle_normal");
    case 2:
        return qtTrId("colorizelootstyle_compact");
    default:
        return qtTrId("dummy_unknown");
    }
}

QStringList TInterfaceQMLOptionsPage::colorizeLootStyleListModel() const
{
    return { colorizeLootStyleText(0), colorizeLootStyleText(1), colorizeLootStyleText(2) };
}

// A held style outside 0 to 2, say 7, gets the unknown text, is not found in the list and shows as
// index 0; the held 7 stays until another style is set.
uint TInterfaceQMLOptionsPage::colorizeLootStyleIndex() const
{
    return listIndexOfValue(colorizeLootStyleListModel(), colorizeLootStyleText(m_ColorizeLootStyle));
}

void TInterfaceQMLOptionsPage::setColorizeLootStyleIndex(uint Index)
{
    // Matches by text: index 2 picks the compact text, and trying 0, 1 and 2 in turn finds it at
    // style 2. An index past the end gives style 0.
    const int Style = valueOfListIndex(colorizeLootStyleListModel(), static_cast<int>(Index), { 0, 1, 2 },
        &TInterfaceQMLOptionsPage::colorizeLootStyleText);
    // Setting the current style again emits nothing, which keeps a binding from triggering itself.
    if (Style != m_ColorizeLootStyle) {
        m_ColorizeLootStyle = Style;
        Q_EMIT changed();
    }
}

} // namespace zarno::config
