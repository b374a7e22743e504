/*
 * Keeps a channel's chat entries in a deque and gives them ids that are not stored but follow from
 * position: the id is m_FirstId plus the index. Dropping from the front raises m_FirstId, so the
 * remaining entries keep their ids and an id is not used again. Each change to the entries sends
 * the new id range, with the end exclusive. The tutorial marker refers to an entry by id and is
 * removed once that entry has left the backlog.
 */
#include "chat/channels/TChatChannel.h"

#include "chat/ChatLogging.h"
#include "chat/channels/TServerLogChannelIdentifier.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "gameactions/sound/TNumericSound.h"

namespace zarno::chat {

TChatChannel::TChatChannel(int BacklogLimit, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
    : m_BacklogLimit(BacklogLimit)
    , m_pIdentifier(std::move(pIdentifier))
    , m_SubscribedToServerLog(m_pIdentifier && m_pIdentifier->kind() == TServerLogChannelIdentifier::Kind)
{
    registerChatEntryIDMetaType();
}

TChatChannel::~TChatChannel() = default;

std::shared_ptr<TChatChannelIdentifierBase> TChatChannel::identifier() const
{
    return m_pIdentifier;
}

void TChatChannel::addEntryWithSound(const TChatEntry& Entry, quint16 SoundId)
{
    zarno::sound::TNumericSound Sound;
    Sound.numericSoundEffectId = SoundId;
    Sound.channel = m_pIdentifier;
    Sound.source = 0;
    zarno::qmlcomponents::TSoundHelperService::instance()->playSound(zarno::sound::TSoundTriggerData(Sound));
    addEntry(Entry);
}

void TChatChannel::addEntry(const TChatEntry& Entry)
{
    // An unsigned comparison, as the limit is meant: a negative limit never drops anything.
    if (!m_Entries.empty() && m_Entries.size() >= static_cast<quint32>(m_BacklogLimit)) {
        // With a limit of 3 and ids 10 to 12 held, dropping 10 makes 11 the first id, the new
        // entry gets 13 and the range sent is 11 to 14. With a limit of 0 one entry is still held,
        // because an empty backlog drops nothing.
        dropOldestEntry();
        removeTutorialMarkerBefore(m_FirstId);
    }
    m_Entries.push_back(Entry);
    // The range goes out first, so a listener connected directly to both signals knows the new id
    // before it hears of the entry.
    Q_EMIT idRangeChanged(m_FirstId, afterLastId());
    Q_EMIT chatEntryAdded(m_pIdentifier);
}

void TChatChannel::removeOldestEntry()
{
    if (m_Entries.empty()) {
        return;
    }
    dropOldestEntry();
    Q_EMIT idRangeChanged(m_FirstId, afterLastId());
    removeTutorialMarkerBefore(m_FirstId);
}

void TChatChannel::clear()
{
    // Must come before the entries are cleared, because afterLastId() depends on their number.
    // With ids 5 to 8 held, the next entry gets 9.
    m_FirstId = afterLastId();
    m_Entries.clear();
    Q_EMIT idRangeChanged(m_FirstId, m_FirstId);
    removeTutorialMarkerBefore(m_FirstId);
}

TChatEntry TChatChannel::entry(TChatEntryID Id) const
{
    if (Id < m_FirstId || Id >= afterLastId()) {
        qCWarning(lcChat) << "Chat entry" << Id << "is outside the held range" << m_FirstId << "to" << afterLastId();
        return TChatEntry();
    }
    return m_Entries[Id - m_FirstId];
}

int TChatChannel::entryCount() const
{
    return static_cast<int>(m_Entries.size());
}

TChatEntryID TChatChannel::firstId() const
{
    return m_FirstId;
}

TChatEntryID TChatChannel::afterLastId() const
{
    return m_FirstId + static_cast<TChatEntryID>(m_Entries.size());
}

bool TChatChannel::isClosed() const
{
    return m_Closed;
}

void TChatChannel::setClosed(bool Closed)
{
    if (m_Closed == Closed) {
        return;
    }
    m_Closed = Closed;
    Q_EMIT isClosedChanged();
}

bool TChatChannel::activateOnOpen() const
{
    return m_ActivateOnOpen;
}

void TChatChannel::setActivateOnOpen(bool Activate)
{
    m_ActivateOnOpen = Activate;
}

bool TChatChannel::isSubscribedToServerLog() const
{
    // The kind is checked again so that setSubscribedToServerLog(false) cannot unsubscribe the
    // server log channel itself.
    return m_SubscribedToServerLog || (m_pIdentifier && m_pIdentifier->kind() == TServerLogChannelIdentifier::Kind);
}

void TChatChannel::setSubscribedToServerLog(bool Subscribed)
{
    if (m_SubscribedToServerLog == Subscribed) {
        return;
    }
    m_SubscribedToServerLog = Subscribed;
    Q_EMIT serverLogSubscriptionChanged();
}

bool TChatChannel::isOwnChannel() const
{
    return m_OwnChannel;
}

void TChatChannel::setOwnChannel(bool Own)
{
    m_OwnChannel = Own;
}

bool TChatChannel::isShownInSecondaryView() const
{
    return m_ShownInSecondaryView;
}

void TChatChannel::setShownInSecondaryView(bool Shown)
{
    m_ShownInSecondaryView = Shown;
}

bool TChatChannel::isMuted() const
{
    return m_Muted;
}

void TChatChannel::setMuted(bool Muted)
{
    m_Muted = Muted;
}

bool TChatChannel::setTutorialMarker(int MarkerId, const QString& Keyword)
{
    if (m_Entries.empty()) {
        return false;
    }
    // For the keyword "trade" this looks for "{trade}", so the bare word in a text does not match.
    const QString SearchText = QStringLiteral("{%1}").arg(Keyword);
    for (TChatEntryID Id = m_FirstId; Id < afterLastId(); ++Id) {
        if (m_Entries[Id - m_FirstId].text.contains(SearchText, Qt::CaseSensitive)) {
            // The loop goes on after a match, so a later entry replaces an earlier one and the
            // newest match remains.
            m_pTutorialMarker = std::make_shared<TKeywordGuiTutorialMarkerInfo>(
                TKeywordGuiTutorialMarkerInfo { MarkerId, Keyword, Id });
        }
    }
    // An earlier marker survives a search that finds nothing, so this tests the marker rather than
    // the outcome of the search.
    if (!m_pTutorialMarker) {
        return false;
    }
    Q_EMIT tutorialMarkerChanged();
    return true;
}

void TChatChannel::removeTutorialMarker()
{
    m_pTutorialMarker.reset();
    Q_EMIT tutorialMarkerChanged();
}

std::shared_ptr<TKeywordGuiTutorialMarkerInfo> TChatChannel::tutorialMarker() const
{
    return m_pTutorialMarker;
}

void TChatChannel::dropOldestEntry()
{
    // Both steps belong together: popping without raising m_FirstId would shift the id of every
    // remaining entry. Callers make sure that there is an entry to pop.
    m_Entries.pop_front();
    ++m_FirstId;
}

void TChatChannel::removeTutorialMarkerBefore(TChatEntryID FirstId)
{
    // A marker on the first held entry stays. Checking here also avoids a change signal when there
    // is no marker, which removeTutorialMarker() would send.
    if (m_pTutorialMarker && m_pTutorialMarker->entryId < FirstId) {
        removeTutorialMarker();
    }
}

} // namespace zarno::chat
