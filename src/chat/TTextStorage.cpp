#include "chat/TTextStorage.h"

#include "shared/IClockService.h"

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
    const qint64 Now = m_pClockService ? m_pClockService->currentMilliseconds() : 0;
    m_StatusText = Text;
    m_StatusTextColor = Color;
    m_StatusTextHtml = IsHtml;
    m_StatusTextStart = Now;
    m_StatusTextExpiry = Now + StatusTextDuration;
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

} // namespace zarno::chat
