/*
 * Gives texts a start and an expiry time in milliseconds and decides which of them show. The
 * methods that add texts read the clock themselves, while update works with the time its caller
 * passes, so both must count on the same scale. Getters return stored flags without looking at the
 * clock, so time passing changes nothing for readers until update runs. Speech bubbles are created
 * on demand by addSpeech, whereas an NPC's answers need openNpcSpeechBubble first.
 */
#include "chat/overlaytexts/TTextStorage.h"

#include "chat/overlaytexts/TPersonalizedSpeechBubble.h"
#include "creatures/TCreature.h"
#include "shared/platform/IClockService.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace zarno::chat {

namespace {

[[noreturn]] void refuseTextStorageIndex()
{
    throw std::out_of_range("invalid vector subscript");
}

// Overwrites the previous text at once, without a queue, and restarts its lifetime even when the
// text is the same.
void setFleetingText(TFleetingText& Target, const QString& Text, const QColor& Color, bool IsHtml, qint64 Now,
    qint64 Duration)
{
    Target.text = Text;
    Target.color = Color;
    Target.isHtml = IsHtml;
    Target.startTime = Now;
    Target.expiryTime = Now + Duration;
    Target.isVisible = true;
}

} // namespace

TTextStorage::TTextStorage(
    std::shared_ptr<::shared::IClockService> pClockService, int MaximumSpeechBubbleCount, int MaximumWaitingCount)
    : m_pClockService(std::move(pClockService))
    , m_MaximumSpeechBubbleCount(MaximumSpeechBubbleCount)
    , m_GameMessages(MaximumWaitingCount)
    , m_PrivateMessages(MaximumWaitingCount)
{
    // A negative limit is clamped first: cast to an unsigned size it would become a huge number
    // and reserve would throw.
    m_SpeechBubbles.reserve(static_cast<std::size_t>(std::max(MaximumSpeechBubbleCount, 0)));
}

TTextStorage::~TTextStorage() = default;

// 20 characters give 3000 + 50 * 20 = 4000 ms.
qint64 TTextStorage::textDuration(const QString& Text)
{
    return 3000 + 50 * static_cast<qint64>(Text.length());
}

// Half of textDuration: 20 characters give 2000 ms. TTextMessageQueue doubles the duration of a
// text that arrives while nothing shows, which brings such a message back to 4000 ms.
qint64 TTextStorage::privateMessageDuration(const QString& Text)
{
    return 1500 + 25 * static_cast<qint64>(Text.length());
}

// 100 characters give 400000 >> 8 = 1562, so 5562 ms in all.
qint64 TTextStorage::npcSpeechDuration(const QString& Text)
{
    // 15.625 ms per character, rounded down, in the 32-bit arithmetic the durations were tuned with.
    return 4000 + ((static_cast<quint32>(Text.length()) * 4000u) >> 8);
}

qint64 TTextStorage::now() const
{
    // Without a clock the time stays at 0, so a status text set then expires at 5000 on the scale
    // passed to update.
    return m_pClockService ? m_pClockService->currentMilliseconds() : 0;
}

void TTextStorage::update(const qint64& Now)
{
    // The expiry time itself is already outside: a status text set at 1000 shows at 5999 and is
    // hidden at 6000.
    m_StatusText.isVisible = Now < m_StatusText.expiryTime;
    m_InformationText.isVisible = Now < m_InformationText.expiryTime;
    m_GameMessages.advance(Now);
    m_PrivateMessages.advance(Now);

    for (const auto& pBubble : m_SpeechBubbles) {
        auto& Lines = pBubble->lines();
        for (auto& Line : Lines)
            Line.isVisible = Now < Line.expiryTime;
        // Lines leave from the front only, so an expired line behind one that still shows stays in
        // the bubble. With expiries 8000 and 4500 in that order, both go at 8000.
        while (!Lines.empty() && !Lines.front().isVisible)
            Lines.pop_front();
    }
    // Runs after the lines were trimmed, so a bubble goes in the same update as its last line.
    // remove_if keeps the creation order of the rest.
    m_SpeechBubbles.erase(std::remove_if(m_SpeechBubbles.begin(), m_SpeechBubbles.end(),
                              [](const auto& pBubble) { return pBubble->lines().empty(); }),
        m_SpeechBubbles.end());

    // The distance check comes before advance and so judges by the visibility the last advance
    // left. A bubble the player walked away from goes together with its waiting answers, before
    // another of them can come up.
    m_NpcSpeechBubbles.erase(std::remove_if(m_NpcSpeechBubbles.begin(), m_NpcSpeechBubbles.end(),
                                 [this](const TNpcSpeechBubble& Bubble) { return hasLeftNpcConversation(Bubble); }),
        m_NpcSpeechBubbles.end());
    for (auto& Bubble : m_NpcSpeechBubbles)
        Bubble.advance(Now);
}

bool TTextStorage::hasLeftNpcConversation(const TNpcSpeechBubble& Bubble) const
{
    // With no answer showing, the bubble stays open at whatever distance, and addNpcSpeech still
    // finds it.
    if (!Bubble.current().isVisible)
        return false;
    // The creature is held weakly and may be gone; without a living player there is no distance to
    // judge, so the conversation is kept.
    const auto pPlayer = m_pPlayerCreature.lock();
    if (!pPlayer || pPlayer->isDead())
        return false;
    // Floors are not compared: talking up or down a staircase goes on.
    const auto Player = pPlayer->getPosition();
    // Each axis is checked by itself: for an NPC at x 100 a player at 103 is still in the
    // conversation and one at 104 has left, while 3 fields off on both axes still counts as near.
    return std::abs(Bubble.position().x - Player.x) > NpcConversationDistance
        || std::abs(Bubble.position().y - Player.y) > NpcConversationDistance;
}

int TTextStorage::maximumSpeechBubbleCount() const
{
    return m_MaximumSpeechBubbleCount;
}

// Works in two passes: the first finds the earliest start among the texts showing, the second
// clears the one text that has it.
void TTextStorage::clearOldestMessage()
{
    bool Found = false;
    qint64 Oldest = 0;
    TNpcSpeechBubble* pOldestNpcBubble = nullptr;
    TPersonalizedSpeechBubble* pOldestSpeechBubble = nullptr;
    const auto consider = [&](qint64 Start, TNpcSpeechBubble* pNpc, TPersonalizedSpeechBubble* pSpeech) {
        // On equal starts the first candidate wins. The candidates come in the same order as the
        // branches at the end, so both passes settle a tie alike: an information text goes before
        // a bubble that started with it.
        if (Found && Start >= Oldest)
            return;
        Found = true;
        Oldest = Start;
        pOldestNpcBubble = pNpc;
        pOldestSpeechBubble = pSpeech;
    };
    if (m_InformationText.isVisible)
        consider(m_InformationText.startTime, nullptr, nullptr);
    if (m_GameMessages.current().isVisible)
        consider(m_GameMessages.current().startTime, nullptr, nullptr);
    if (m_PrivateMessages.current().isVisible)
        consider(m_PrivateMessages.current().startTime, nullptr, nullptr);
    for (auto& Bubble : m_NpcSpeechBubbles) {
        if (Bubble.current().isVisible)
            consider(Bubble.current().startTime, &Bubble, nullptr);
    }
    for (const auto& pBubble : m_SpeechBubbles) {
        // Lines are appended in time order, so the front one stands for the whole bubble.
        if (!pBubble->lines().empty())
            consider(pBubble->lines().front().startTime, nullptr, pBubble.get());
    }
    if (!Found)
        return;

    // Only a text that is showing can be the one found: one that never showed also starts at 0.
    if (m_InformationText.isVisible && m_InformationText.startTime == Oldest)
        m_InformationText.clear();
    else if (m_GameMessages.current().isVisible && m_GameMessages.current().startTime == Oldest)
        m_GameMessages.clearCurrent();
    else if (m_PrivateMessages.current().isVisible && m_PrivateMessages.current().startTime == Oldest)
        m_PrivateMessages.clearCurrent();
    else if (pOldestNpcBubble)
        pOldestNpcBubble->clearCurrent();
    else if (pOldestSpeechBubble)
        pOldestSpeechBubble->lines().front().clear();
}

bool TTextStorage::isStatusTextVisible() const
{
    return m_StatusText.isVisible;
}

void TTextStorage::setStatusText(const QString& Text, const QColor& Color, bool IsHtml)
{
    setFleetingText(m_StatusText, Text, Color, IsHtml, now(), StatusTextDuration);
}

QString TTextStorage::statusText() const
{
    return m_StatusText.text;
}

QColor TTextStorage::statusTextColor() const
{
    return m_StatusText.color;
}

bool TTextStorage::isStatusTextHtml() const
{
    return m_StatusText.isHtml;
}

bool TTextStorage::isInformationTextVisible() const
{
    return m_InformationText.isVisible;
}

void TTextStorage::setInformationText(const QString& Text, const QColor& Color, bool IsHtml)
{
    setFleetingText(m_InformationText, Text, Color, IsHtml, now(), textDuration(Text));
}

QString TTextStorage::informationText() const
{
    return m_InformationText.text;
}

QColor TTextStorage::informationTextColor() const
{
    return m_InformationText.color;
}

bool TTextStorage::isInformationTextHtml() const
{
    return m_InformationText.isHtml;
}

bool TTextStorage::isGameMessageVisible() const
{
    return m_GameMessages.current().isVisible;
}

void TTextStorage::addGameMessage(const QString& Text, const QColor& Color)
{
    m_GameMessages.enqueue(Text, textDuration(Text), Color);
    // Advances the queue with the current time at once instead of leaving the new text to the next
    // update.
    m_GameMessages.advance(now());
}

void TTextStorage::addGameMessageFromSpeaker(const QString& Speaker, const QString& Text, const QColor& Color)
{
    // Passing both arguments to one arg call fills the placeholders in a single pass, so a "%2"
    // inside the speaker's name is not replaced by the text.
    m_GameMessages.enqueue(QStringLiteral("%1:\n%2").arg(Speaker, Text), textDuration(Text), Color);
    m_GameMessages.advance(now());
}

QString TTextStorage::gameMessageText() const
{
    return m_GameMessages.current().text;
}

QColor TTextStorage::gameMessageColor() const
{
    return m_GameMessages.current().color;
}

bool TTextStorage::isPrivateMessageVisible() const
{
    return m_PrivateMessages.current().isVisible;
}

void TTextStorage::addPrivateMessage(const QString& Speaker, const QString& Text, const QColor& Color)
{
    m_PrivateMessages.enqueue(QStringLiteral("%1:\n%2").arg(Speaker, Text), privateMessageDuration(Text), Color);
    m_PrivateMessages.advance(now());
}

QString TTextStorage::privateMessageText() const
{
    return m_PrivateMessages.current().text;
}

QColor TTextStorage::privateMessageColor() const
{
    return m_PrivateMessages.current().color;
}

bool TTextStorage::hasSpeechBubbles() const
{
    return !m_SpeechBubbles.empty();
}

void TTextStorage::addSpeech(const QString& Speaker, const int& Volume, const QString& Text, const QColor& Color,
    const zarno::worldmap::TWorldMapCoordinate& Position)
{
    // Read once, so that the line's start and expiry rest on the same instant.
    const qint64 Now = now();
    const qint64 Duration = textDuration(Text);
    const auto SpeechVolume = static_cast<ESpeechVolume>(Volume);
    for (const auto& pBubble : m_SpeechBubbles) {
        // All four must match, so a speaker who has moved a field or changes volume gets a second
        // bubble beside the first.
        if (pBubble->speaker() == Speaker && pBubble->volume() == SpeechVolume && pBubble->color() == Color
            && pBubble->position() == Position) {
            pBubble->addLine(Text, Now, Duration);
            return;
        }
    }
    // The check for empty keeps erase from being called with the end iterator when the limit is 0
    // or less. With such a limit one bubble still shows, replaced by each new one.
    if (!m_SpeechBubbles.empty() && static_cast<int>(m_SpeechBubbles.size()) >= m_MaximumSpeechBubbleCount) {
        // The bubble that would vanish first makes room.
        const auto Earliest = std::min_element(m_SpeechBubbles.begin(), m_SpeechBubbles.end(),
            [](const auto& pFirst, const auto& pSecond) {
                return pFirst->latestExpiryTime() < pSecond->latestExpiryTime();
            });
        m_SpeechBubbles.erase(Earliest);
    }
    auto pBubble = std::make_shared<TPersonalizedSpeechBubble>(Speaker, SpeechVolume, Color, Position);
    pBubble->addLine(Text, Now, Duration);
    m_SpeechBubbles.push_back(std::move(pBubble));
}

int TTextStorage::speechBubbleCount() const
{
    return static_cast<int>(m_SpeechBubbles.size());
}

std::shared_ptr<TPersonalizedSpeechBubble> TTextStorage::speechBubble(unsigned Index) const
{
    // A negative index cast to unsigned becomes a huge number and is refused here too.
    if (Index >= m_SpeechBubbles.size())
        refuseTextStorageIndex();
    return m_SpeechBubbles[Index];
}

bool TTextStorage::hasVisibleNpcSpeechBubble() const
{
    return std::any_of(m_NpcSpeechBubbles.begin(), m_NpcSpeechBubbles.end(),
        [](const TNpcSpeechBubble& Bubble) { return Bubble.current().isVisible; });
}

void TTextStorage::openNpcSpeechBubble(
    const QString& NpcName, const QColor& Color, const zarno::worldmap::TWorldMapCoordinate& Position)
{
    // The name is the only key, so two NPCs of the same name share one bubble, which takes the
    // place and colour of the last one opened.
    const auto Found = std::find_if(m_NpcSpeechBubbles.begin(), m_NpcSpeechBubbles.end(),
        [&NpcName](const TNpcSpeechBubble& Bubble) { return Bubble.npcName() == NpcName; });
    if (Found != m_NpcSpeechBubbles.end()) {
        Found->restart(NpcName, Color, Position);
        // Moves the bubble to the front and shifts those before it back by one: reopening C in A,
        // B, C gives C, A, B.
        std::rotate(m_NpcSpeechBubbles.begin(), Found, Found + 1);
        return;
    }
    m_NpcSpeechBubbles.insert(m_NpcSpeechBubbles.begin(), TNpcSpeechBubble());
    m_NpcSpeechBubbles.front().restart(NpcName, Color, Position);
    // The list is ordered by last opening, so cutting the tail drops the conversation opened
    // longest ago when an eleventh begins.
    if (m_NpcSpeechBubbles.size() > static_cast<std::size_t>(MaximumNpcSpeechBubbleCount))
        m_NpcSpeechBubbles.resize(static_cast<std::size_t>(MaximumNpcSpeechBubbleCount));
}

void TTextStorage::addNpcSpeech(const QString& NpcName, const QString& Text)
{
    const auto Found = std::find_if(m_NpcSpeechBubbles.begin(), m_NpcSpeechBubbles.end(),
        [&NpcName](const TNpcSpeechBubble& Bubble) { return Bubble.npcName() == NpcName; });
    if (Found == m_NpcSpeechBubbles.end())
        return;
    // The duration counts the raw text: the braces around keywords add to it, the markup that
    // addSpeech puts in does not.
    Found->addSpeech(NpcName, Text, npcSpeechDuration(Text));
    Found->advance(now());
}

int TTextStorage::npcSpeechBubbleCount() const
{
    return static_cast<int>(m_NpcSpeechBubbles.size());
}

const TNpcSpeechBubble& TTextStorage::npcSpeechBubble(unsigned Index) const
{
    if (Index >= m_NpcSpeechBubbles.size())
        refuseTextStorageIndex();
    // The reference points into the vector, so it must not be kept across a call that opens or
    // removes NPC bubbles.
    return m_NpcSpeechBubbles[Index];
}

void TTextStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<zarno::creatures::TCreature> pPlayer)
{
    // Held weakly, so the storage does not keep the creature alive; hasLeftNpcConversation locks
    // it at each check.
    m_pPlayerCreature = std::move(pPlayer);
}

} // namespace zarno::chat
