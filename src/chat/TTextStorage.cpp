/*
 * Holds the texts of the world view as plain state that an overlay polls through getters; changes
 * to the texts send no signals. Setters replace a text together with its colour and format, and
 * the getters hand out copies, or shared pointers for bubbles. Time matters only to the status
 * text: setting it stores an expiry, and update() compares that expiry with the time it is given.
 * Status visibility is therefore as fresh as the last update() or setStatusText() call. Screen
 * messages, bubbles and anchored texts stay until they are replaced or cleared.
 */
#include "chat/TTextStorage.h"

#include "chat/TPersonalizedSpeechBubble.h"
#include "shared/platform/IClockService.h"

#include <stdexcept>

namespace zarno::chat {

TTextStorage::TTextStorage(
    std::shared_ptr<::shared::IClockService> pClockService, int MaximumSpeechBubbleCount, int MaximumWaitingCount)
    : m_pClockService(std::move(pClockService))
    , m_MaximumSpeechBubbleCount(MaximumSpeechBubbleCount)
    , m_MaximumWaitingCount(MaximumWaitingCount)
{
}

TTextStorage::~TTextStorage() = default;

void TTextStorage::update(const qint64& Now)
{
    // The end is exclusive: a text set at 1000 expires at 6000, so it is visible at 5999 and
    // hidden at 6000.
    m_StatusTextVisible = Now < m_StatusTextExpiry;
}

int TTextStorage::maximumSpeechBubbleCount() const
{
    return m_MaximumSpeechBubbleCount;
}

bool TTextStorage::isStatusTextVisible() const
{
    return m_StatusTextVisible;
}

void TTextStorage::setStatusText(const QString& Text, const QColor& Color, bool IsHtml)
{
    // Without a clock the text counts as set at 0 and expires at 5000 on the time scale passed to
    // update().
    const qint64 Now = m_pClockService ? m_pClockService->currentMilliseconds() : 0;
    m_StatusText = Text;
    m_StatusTextColor = Color;
    m_StatusTextHtml = IsHtml;
    m_StatusTextStart = Now;
    m_StatusTextExpiry = Now + StatusTextDuration;
    // Shown at once, so a reader need not wait for the next update().
    m_StatusTextVisible = true;
}

QString TTextStorage::statusText() const
{
    return m_StatusText;
}

QColor TTextStorage::statusTextColor() const
{
    return m_StatusTextColor;
}

bool TTextStorage::isStatusTextHtml() const
{
    return m_StatusTextHtml;
}

void TTextStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<zarno::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = std::move(pPlayer);
}

const TTextStorage::TScreenMessage* TTextStorage::screenMessage(int Slot) const
{
    // The one range check for slots. The getters below turn its null into an inactive, empty or
    // default answer, so asking for slot 4 or -1 is harmless.
    return Slot >= 0 && Slot < ScreenMessageSlotCount ? &m_ScreenMessages.at(static_cast<std::size_t>(Slot)) : nullptr;
}

bool TTextStorage::isScreenMessageActive(int Slot) const
{
    const TScreenMessage* pMessage = screenMessage(Slot);
    return pMessage != nullptr && pMessage->active;
}

QString TTextStorage::screenMessageText(int Slot) const
{
    const TScreenMessage* pMessage = screenMessage(Slot);
    return pMessage != nullptr ? pMessage->text : QString();
}

QColor TTextStorage::screenMessageColor(int Slot) const
{
    const TScreenMessage* pMessage = screenMessage(Slot);
    return pMessage != nullptr ? pMessage->color : QColor();
}

bool TTextStorage::isScreenMessageRichText(int Slot) const
{
    const TScreenMessage* pMessage = screenMessage(Slot);
    // For slots 2 and 3 the answer is false even when the stored message was set with RichText
    // true.
    return pMessage != nullptr && Slot <= 1 && pMessage->richText;
}

void TTextStorage::setScreenMessage(int Slot, const QString& Text, const QColor& Color, bool RichText)
{
    if (screenMessage(Slot) == nullptr) {
        throw std::out_of_range("screen message slot out of range");
    }
    // Replaces the whole slot, so nothing of the earlier message, its rich text flag included,
    // carries over.
    m_ScreenMessages.at(static_cast<std::size_t>(Slot)) = TScreenMessage { true, Text, Color, RichText };
}

void TTextStorage::clearScreenMessage(int Slot)
{
    if (screenMessage(Slot) != nullptr) {
        // Only the flag drops; text and colour stay readable, so callers must ask
        // isScreenMessageActive() first.
        m_ScreenMessages.at(static_cast<std::size_t>(Slot)).active = false;
    }
}

bool TTextStorage::hasSpeechBubbles() const
{
    return !m_SpeechBubbles.empty();
}

int TTextStorage::speechBubbleCount() const
{
    return static_cast<int>(m_SpeechBubbles.size());
}

std::shared_ptr<TPersonalizedSpeechBubble> TTextStorage::speechBubble(int Index) const
{
    if (Index < 0 || Index >= speechBubbleCount()) {
        return nullptr;
    }
    return m_SpeechBubbles.at(static_cast<std::size_t>(Index));
}

void TTextStorage::addSpeechBubble(const std::shared_ptr<TPersonalizedSpeechBubble>& pBubble)
{
    m_SpeechBubbles.push_back(pBubble);
}

void TTextStorage::clearSpeechBubbles()
{
    m_SpeechBubbles.clear();
}

bool TTextStorage::anchoredRichTextsEnabled() const
{
    return m_AnchoredRichTextsEnabled;
}

int TTextStorage::anchoredRichTextCount() const
{
    return static_cast<int>(m_AnchoredRichTexts.size());
}

TAnchoredRichText TTextStorage::anchoredRichText(int Index) const
{
    if (Index < 0 || Index >= anchoredRichTextCount())
        return TAnchoredRichText {};
    return m_AnchoredRichTexts[static_cast<std::size_t>(Index)];
}

void TTextStorage::setAnchoredRichTexts(bool Enabled, std::vector<TAnchoredRichText> Texts)
{
    m_AnchoredRichTextsEnabled = Enabled;
    m_AnchoredRichTexts = std::move(Texts);
}

} // namespace zarno::chat
