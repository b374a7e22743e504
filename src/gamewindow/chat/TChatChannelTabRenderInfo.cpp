/*
 * Drives one tab's highlight as a small state machine: a new line sets FLASH_NEW_ENTRY, the
 * single-shot timer turns that into NEW_ENTRY, and CURRENT overrides both. Changes pass through
 * changeHighlight or clearHighlight, which signal just real changes.
 */
#include "gamewindow/chat/TChatChannelTabRenderInfo.h"

#include <utility>

namespace zarno::gamewindow {

TChatChannelTabRenderInfo::TChatChannelTabRenderInfo(
    std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
{
    m_FlashTimer.setInterval(FlashMilliseconds);
    m_FlashTimer.setSingleShot(true);
    connect(&m_FlashTimer, &QTimer::timeout, this, &TChatChannelTabRenderInfo::onFlashTimerTimeout);
}

void TChatChannelTabRenderInfo::setHighlight(EChatChannelTabHighlight Highlight)
{
    // NONE has an effect only on a CURRENT tab; an unread mark survives it and needs
    // clearHighlight.
    EChatChannelTabHighlight NewHighlight = m_Highlight;
    if (Highlight == CURRENT)
        NewHighlight = CURRENT;
    else if (m_Highlight == CURRENT)
        NewHighlight = Highlight == NONE ? NONE : CURRENT;
    else if (Highlight != NONE)
        NewHighlight = Highlight;
    changeHighlight(NewHighlight);
    // Started after changeHighlight, which stops the timer on a change.
    if (Highlight == FLASH_NEW_ENTRY)
        m_FlashTimer.start();
}

void TChatChannelTabRenderInfo::makeCurrent()
{
    changeHighlight(CURRENT);
}

void TChatChannelTabRenderInfo::clearHighlight()
{
    m_FlashTimer.stop();
    if (m_Highlight != NONE) {
        m_Highlight = NONE;
        Q_EMIT tabHighlightChanged(m_pIdentifier);
    }
}

void TChatChannelTabRenderInfo::onFlashTimerTimeout()
{
    // A flash request on the current tab starts the timer too, so its end must not overwrite
    // CURRENT.
    if (m_Highlight != CURRENT)
        changeHighlight(NEW_ENTRY);
}

void TChatChannelTabRenderInfo::changeHighlight(EChatChannelTabHighlight Highlight)
{
    if (Highlight == m_Highlight)
        return;
    m_Highlight = Highlight;
    m_FlashTimer.stop();
    Q_EMIT tabHighlightChanged(m_pIdentifier);
}

} // namespace zarno::gamewindow
