#pragma once

#include "chat/overlaytexts/TFleetingText.h"
#include "chat/overlaytexts/TNpcSpeechBubble.h"
#include "chat/overlaytexts/TTextMessageQueue.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QColor>
#include <QObject>
#include <QString>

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

// The texts shown over the world view of one game session with their lifetimes: the status line, the information
// text, the queues of game and private messages, the speakers' speech bubbles and one bubble per NPC conversation.
// It draws nothing; the text overlay reads it before each frame, and update moves it on. GUI thread only.
class TTextStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 StatusTextDuration = 5000;
    static constexpr int MaximumNpcSpeechBubbleCount = 10;
    // The distance in fields beyond which the player has left an NPC's conversation.
    static constexpr int NpcConversationDistance = 3;

    TTextStorage(
        std::shared_ptr<::shared::IClockService> pClockService, int MaximumSpeechBubbleCount, int MaximumWaitingCount);
    ~TTextStorage() override;

    // Recomputes what is visible at Now, lets waiting texts follow and drops what has expired.
    virtual void update(const qint64& Now);
    virtual int maximumSpeechBubbleCount() const;
    // The message visible longest disappears (never the status text).
    virtual void clearOldestMessage();

    virtual bool isStatusTextVisible() const;
    // Visible from now for 5000 ms.
    virtual void setStatusText(const QString& Text, const QColor& Color, bool IsHtml);
    virtual QString statusText() const;
    virtual QColor statusTextColor() const;
    virtual bool isStatusTextHtml() const;

    virtual bool isInformationTextVisible() const;
    // Visible from now for 3000 ms and 50 ms per character.
    virtual void setInformationText(const QString& Text, const QColor& Color, bool IsHtml);
    virtual QString informationText() const;
    virtual QColor informationTextColor() const;
    virtual bool isInformationTextHtml() const;

    virtual bool isGameMessageVisible() const;
    virtual void addGameMessage(const QString& Text, const QColor& Color);
    // Shown as "speaker:" over the text; only the text counts for the duration.
    virtual void addGameMessageFromSpeaker(const QString& Speaker, const QString& Text, const QColor& Color);
    virtual QString gameMessageText() const;
    virtual QColor gameMessageColor() const;

    virtual bool isPrivateMessageVisible() const;
    virtual void addPrivateMessage(const QString& Speaker, const QString& Text, const QColor& Color);
    virtual QString privateMessageText() const;
    virtual QColor privateMessageColor() const;

    virtual bool hasSpeechBubbles() const;
    // Joins the bubble of the same speaker, volume, colour and field, or opens a new one.
    virtual void addSpeech(const QString& Speaker, const int& Volume, const QString& Text, const QColor& Color,
        const zarno::worldmap::TWorldMapCoordinate& Position);
    virtual int speechBubbleCount() const;
    // Throws std::out_of_range "invalid vector subscript" at or beyond the count.
    virtual std::shared_ptr<TPersonalizedSpeechBubble> speechBubble(unsigned Index) const;

    virtual bool hasVisibleNpcSpeechBubble() const;
    // Starts a conversation with the NPC: its bubble moves to the front and forgets its earlier answers.
    virtual void openNpcSpeechBubble(
        const QString& NpcName, const QColor& Color, const zarno::worldmap::TWorldMapCoordinate& Position);
    // Dropped unless the NPC's bubble is open.
    virtual void addNpcSpeech(const QString& NpcName, const QString& Text);
    virtual int npcSpeechBubbleCount() const;
    // Throws std::out_of_range "invalid vector subscript" at or beyond the count.
    virtual const TNpcSpeechBubble& npcSpeechBubble(unsigned Index) const;

    static qint64 textDuration(const QString& Text);
    static qint64 privateMessageDuration(const QString& Text);
    static qint64 npcSpeechDuration(const QString& Text);

public Q_SLOTS:
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<zarno::creatures::TCreature> pPlayer);

private:
    qint64 now() const;
    bool hasLeftNpcConversation(const TNpcSpeechBubble& Bubble) const;

    std::shared_ptr<::shared::IClockService> m_pClockService;
    int m_MaximumSpeechBubbleCount;
    std::weak_ptr<zarno::creatures::TCreature> m_pPlayerCreature;
    TFleetingText m_StatusText;
    TFleetingText m_InformationText;
    TTextMessageQueue m_GameMessages;
    TTextMessageQueue m_PrivateMessages;
    // Most recently opened first.
    std::vector<TNpcSpeechBubble> m_NpcSpeechBubbles;
    // In creation order.
    std::vector<std::shared_ptr<TPersonalizedSpeechBubble>> m_SpeechBubbles;
};

} // namespace zarno::chat
