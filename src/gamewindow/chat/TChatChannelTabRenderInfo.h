#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace zarno::gamewindow {

// How a chat tab's caption is drawn.
enum EChatChannelTabHighlight : unsigned
{
    NONE = 0,
    CURRENT = 1,
    FLASH_NEW_ENTRY = 2,
    NEW_ENTRY = 3
};

// One tab of the chat console: its channel, its highlight and the timer that ends a flash.
class TChatChannelTabRenderInfo : public QObject
{
    Q_OBJECT

public:
    // A flash turns into the steady unread highlight this long after the last new line.
    static constexpr int FlashMilliseconds = 1000;

    explicit TChatChannelTabRenderInfo(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);

    std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> identifier() const { return m_pIdentifier; }
    EChatChannelTabHighlight highlight() const { return m_Highlight; }
    // The current tab keeps CURRENT until it is explicitly reset to NONE; a flash request always restarts the timer.
    void setHighlight(EChatChannelTabHighlight Highlight);
    // Makes the tab current without the rules of setHighlight.
    void makeCurrent();
    // Stops a running flash and leaves the tab unhighlighted (a channel moved into the secondary view).
    void clearHighlight();
    void restartFlashTimer() { m_FlashTimer.start(); }
    QTimer& flashTimer() { return m_FlashTimer; }

Q_SIGNALS:
    void tabHighlightChanged(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifiere);

private Q_SLOTS:
    void onFlashTimerTimeout();

private:
    void changeHighlight(EChatChannelTabHighlight Highlight);

    std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> m_pIdentifier;
    EChatChannelTabHighlight m_Highlight = NONE;
    QTimer m_FlashTimer;
};

} // namespace zarno::gamewindow
