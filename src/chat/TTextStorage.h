#pragma once

#include "chat/TAnchoredRichText.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::creatures {
class TCreature;
}

namespace zarno::chat {

class TPersonalizedSpeechBubble;

// The texts shown over the world view of one game session: the status line (a text that stays 5000 ms after it was
// set; the overlay reads it before each frame), four screen-message slots and the speakers' speech bubbles.
class TTextStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr int ScreenMessageSlotCount = 4;

    static constexpr qint64 StatusTextDuration = 5000;

    TTextStorage(
        std::shared_ptr<::shared::IClockService> pClockService, int MaximumSpeechBubbleCount, int MaximumWaitingCount);
    ~TTextStorage() override;

    // Recomputes what is visible at Now.
    virtual void update(const qint64& Now);
    virtual int maximumSpeechBubbleCount() const;
    virtual bool isStatusTextVisible() const;
    // Replaces the status text; visible from now until 5000 ms later.
    virtual void setStatusText(const QString& Text, const QColor& Color, bool IsHtml);
    virtual QString statusText() const;
    virtual QColor statusTextColor() const;
    virtual bool isStatusTextHtml() const;

    // Slots 0 to 3; only slots 0 and 1 can hold rich text.
    virtual bool isScreenMessageActive(int Slot) const;
    virtual QString screenMessageText(int Slot) const;
    virtual QColor screenMessageColor(int Slot) const;
    virtual bool isScreenMessageRichText(int Slot) const;
    // Throws std::out_of_range for a slot outside 0 to 3.
    virtual void setScreenMessage(int Slot, const QString& Text, const QColor& Color, bool RichText = false);
    virtual void clearScreenMessage(int Slot);

    virtual bool hasSpeechBubbles() const;
    virtual int speechBubbleCount() const;
    // Empty for an index outside the list.
    virtual std::shared_ptr<TPersonalizedSpeechBubble> speechBubble(int Index) const;
    virtual void addSpeechBubble(const std::shared_ptr<TPersonalizedSpeechBubble>& pBubble);
    virtual void clearSpeechBubbles();

    // Rich texts anchored at map fields; the overlay shows the active ones while they are enabled.
    virtual bool anchoredRichTextsEnabled() const;
    virtual int anchoredRichTextCount() const;
    // An inactive, empty text for an index outside the list.
    virtual TAnchoredRichText anchoredRichText(int Index) const;
    virtual void setAnchoredRichTexts(bool Enabled, std::vector<TAnchoredRichText> Texts);

public Q_SLOTS:
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<zarno::creatures::TCreature> pPlayer);

private:
    struct TScreenMessage
    {
        bool active = false;
        QString text;
        QColor color { Qt::transparent };
        bool richText = false;
    };

    const TScreenMessage* screenMessage(int Slot) const;

    std::array<TScreenMessage, ScreenMessageSlotCount> m_ScreenMessages;
    std::vector<std::shared_ptr<TPersonalizedSpeechBubble>> m_SpeechBubbles;
    bool m_AnchoredRichTextsEnabled = false;
    std::vector<TAnchoredRichText> m_AnchoredRichTexts;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    int m_MaximumSpeechBubbleCount;
    int m_MaximumWaitingCount;
    std::weak_ptr<zarno::creatures::TCreature> m_pPlayerCreature;
    QString m_StatusText;
    QColor m_StatusTextColor = Qt::white;
    qint64 m_StatusTextStart = 0;
    qint64 m_StatusTextExpiry = 0;
    bool m_StatusTextVisible = false;
    bool m_StatusTextHtml = false;
};

} // namespace zarno::chat
