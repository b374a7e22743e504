/*
 * Owns the chat channels of the client and routes each incoming line to the right one. The add
 * methods build an entry of the fitting type, pick a channel by identifier or numeric id and,
 * where that channel is absent, drop the line or fall back to local chat or to the channels
 * subscribed to the server log. Channels come into being in openChannel(), which reuses an
 * existing one, closed or not, before it creates another. Closing keeps a channel listed with its
 * entries, while removing takes it out of the list. The player's name, learned from the player
 * creature, decides which lines arrive without a sound.
 */
#include "chat/channels/TChatChannelStorage.h"

#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelTalkEntry.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "chat/channels/TLootChannelIdentifier.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "chat/channels/TNpcChatChannelIdentifier.h"
#include "chat/channels/TServerLogChannelIdentifier.h"
#include "creatures/TCreature.h"
#include "qmlcomponents/services/TSoundHelperService.h"

#include <algorithm>

namespace zarno::chat {

namespace {

using ESound = zarno::qmlcomponents::TSoundHelperService::ESound;

const QColor ParticipantsColor(240, 240, 240);

bool isTeamFinderChannel(quint16 ChannelId)
{
    // Both ends are included: 20000 and 29999 match, 19999 and 30000 do not.
    return ChannelId >= 20000 && ChannelId <= 29999;
}

} // namespace

TChatChannelStorage::TChatChannelStorage(int BacklogLimit, std::shared_ptr<TClientChatEntryFactory> pEntryFactory)
    : m_BacklogLimit(BacklogLimit)
    , m_pEntryFactory(std::move(pEntryFactory))
{
    // These two channels exist from the start and removeChannel() refuses them, so other methods
    // use m_pLocalChatChannel without a null check. Nobody can be connected yet to hear
    // newChatChannelOpened for them; listeners find them through channelIdentifiers() or the
    // getters.
    m_pLocalChatChannel = openChannel(std::make_shared<TLocalChatChannelIdentifier>(), true);
    m_pServerLogChannel = openChannel(std::make_shared<TServerLogChannelIdentifier>(), true);
}

TChatChannelStorage::~TChatChannelStorage() = default;

void TChatChannelStorage::addServerLogEntry(const QDateTime& Time, const QColor& Color, const QString& Text)
{
    // Reaches each subscribed channel, not just the server log.
    addToServerLogSubscribers(TChatEntry::plain(Time, Color, Text));
}

void TChatChannelStorage::addLootEntry(const QDateTime& Time, const QColor& Color, const QString& Text)
{
    const TChatEntry Entry = TChatEntry::loot(Time, Color, Text);
    if (m_pLootChannel) {
        m_pLootChannel->addEntry(Entry);
    } else {
        // Without a loot channel the line keeps its loot type, so the subscribers still get it as
        // a text whose colour codings are to be turned into markup.
        addToServerLogSubscribers(Entry);
    }
}

void TChatChannelStorage::addSpareChannelEntry(const QDateTime& Time, const QColor& Color, const QString& Text)
{
    if (m_pSpareChannel) {
        m_pSpareChannel->addEntry(TChatEntry::plain(Time, Color, Text));
    }
}

void TChatChannelStorage::addLocalChatEntry(const QDateTime& Time, const QColor& Color, const QString& Text,
    const QString& Speaker, quint16 Level, bool Traded, quint32 StatementId)
{
    // Level 0 means that no level is known: the entry then holds only speaker and text, and the
    // traded flag and statement id are left out.
    m_pLocalChatChannel->addEntry(Level != 0 ? TChatEntry::talk(Time, Color, Speaker, Level, Traded, Text, StatementId)
                                             : TChatEntry::withSpeaker(Time, Color, Speaker, Text));
}

void TChatChannelStorage::addNpcEntry(
    const QDateTime& Time, const QColor& Color, const QString& Text, const QString& Speaker)
{
    // Opens the NPC channel on the first line. Later lines find it again, reopen it if it was
    // closed and send chatChannelReopend each time.
    openChannel(std::make_shared<TNpcChatChannelIdentifier>(), true)
        ->addEntryWithSound(TChatEntry::withSpeaker(Time, Color, Speaker, Text), ESound::CHAT_MESSAGE_ARRIVED);
}

void TChatChannelStorage::addOwnNpcEntry(
    const QDateTime& Time, const QColor& Color, const QString& Text, const QString& Speaker, quint16 Level)
{
    // The player's own words, so no sound is played; they are stored as not traded and with
    // statement id 0.
    openChannel(std::make_shared<TNpcChatChannelIdentifier>(), true)
        ->addEntry(TChatEntry::talk(Time, Color, Speaker, Level, false, Text, 0));
}

void TChatChannelStorage::addChannelTalkEntry(const TChatChannelTalkEntry& Line)
{
    // A closed channel is not found by id, so a line for it is dropped here rather than sent
    // elsewhere.
    const auto pChannel = channelById(Line.channelId);
    if (!pChannel) {
        return;
    }
    const TChatEntry Entry
        = TChatEntry::talk(Line.time, Line.color, Line.speaker, Line.level, Line.traded, Line.text, Line.statementId);
    // Lines spoken by the player appear silently; others play the arrival sound.
    if (isPlayer(Line.speaker)) {
        pChannel->addEntry(Entry);
    } else {
        pChannel->addEntryWithSound(Entry, ESound::CHAT_MESSAGE_ARRIVED);
    }
}

void TChatChannelStorage::addChannelEntry(
    const QDateTime& Time, const QColor& Color, quint16 ChannelId, const QString& Text)
{
    const TChatEntry Entry = TChatEntry::plain(Time, Color, Text);
    if (const auto pChannel = channelById(ChannelId)) {
        pChannel->addEntry(Entry);
    } else {
        // Unlike addChannelEntryIfOpen(), this keeps the text when the channel is missing or
        // closed, by showing it to the server log subscribers.
        addToServerLogSubscribers(Entry);
    }
}

void TChatChannelStorage::addChannelEntryIfOpen(
    const QDateTime& Time, const QColor& Color, quint16 ChannelId, const QString& Text)
{
    if (const auto pChannel = channelById(ChannelId)) {
        pChannel->addEntry(TChatEntry::plain(Time, Color, Text));
    }
}

void TChatChannelStorage::addPrivateEntry(const QDateTime& Time, const QColor& Color, const QString& PartnerName,
    const QString& Text, const QString& Speaker, quint16 Level, bool Traded, quint32 StatementId)
{
    const TChatEntry Entry = TChatEntry::talk(Time, Color, Speaker, Level, Traded, Text, StatementId);
    // The conversation is looked up by the partner, not by the speaker, so both sides of it land
    // in the same channel. None is opened here; without one the line goes to local chat.
    const auto pPrivateChannel = channelByIdentifier(std::make_shared<TMessageToChatChannelIdentifier>(PartnerName));
    const auto& pTarget = pPrivateChannel ? pPrivateChannel : m_pLocalChatChannel;
    if (isPlayer(Speaker)) {
        pTarget->addEntry(Entry);
    } else {
        // A different sound tells the player that a private message has arrived among the local
        // chat lines.
        pTarget->addEntryWithSound(
            Entry, pPrivateChannel ? ESound::CHAT_MESSAGE_ARRIVED : ESound::PRIVATE_MESSAGE_IN_LOCAL_CHAT);
    }
}

void TChatChannelStorage::addServerLogTalkEntry(const QDateTime& Time, const QColor& Color, const QString& Text,
    const QString& Speaker, quint16 Level, bool Traded, quint32 StatementId)
{
    addToServerLogSubscribers(TChatEntry::talk(Time, Color, Speaker, Level, Traded, Text, StatementId));
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openChannel(
    const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier, bool Activate)
{
    if (!pIdentifier) {
        return nullptr;
    }
    // This lookup also finds closed channels, so reopening one brings back its old entries instead
    // of starting an empty second channel.
    if (auto pChannel = channelByIdentifier(pIdentifier)) {
        if (pChannel->isClosed()) {
            // Reopened before the signal below, so that listeners find the channel open.
            pChannel->setClosed(false);
        }
        // Sent even when the channel was already open, so each further request to open it reaches
        // the listeners.
        Q_EMIT chatChannelReopend(pIdentifier);
        // Activate is ignored for an existing channel. Only a private conversation has its flag
        // changed, and then to true whatever was passed.
        if (pIdentifier->kind() == TMessageToChatChannelIdentifier::Kind) {
            pChannel->setActivateOnOpen(true);
        }
        return pChannel;
    }
    auto pChannel = std::make_shared<TChatChannel>(m_BacklogLimit, pIdentifier);
    pChannel->setActivateOnOpen(Activate);
    // The cast picks out the channels that carry a numeric id. Their introduction is added before
    // the channel is listed and connected below, so it is the first line and
    // entryAddedToChatChannel is not sent for it.
    if (const auto* pServerChannel = dynamic_cast<const TChannelIDChatChannelIdentifier*>(pIdentifier.get());
        pServerChannel && m_pEntryFactory) {
        const quint16 Id = pServerChannel->channelId();
        if (Id == 5 || Id == 6) {
            pChannel->addEntry(m_pEntryFactory->advertisingChannelIntroductionEntry());
        } else if (Id == 7) {
            pChannel->addEntry(m_pEntryFactory->helpChannelIntroductionEntry());
        }
    }
    if (pIdentifier->kind() == TLootChannelIdentifier::Kind) {
        // Remembered before the channel is announced, so loot lines added by a listener already go
        // to it.
        m_pLootChannel = pChannel;
    }
    // Listed before newChatChannelOpened is sent, so that listeners can look the channel up by the
    // identifier they receive.
    m_Channels.push_back(pChannel);
    // Passes the channel's signal on as the storage's own, so a listener need not connect to each
    // channel; removeChannel() undoes this.
    connect(pChannel.get(), &TChatChannel::chatEntryAdded, this, &TChatChannelStorage::entryAddedToChatChannel);
    Q_EMIT newChatChannelOpened(pIdentifier);
    return pChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openChannelById(quint16 ChannelId, const QString& Name, bool Own,
    const QStringList& ParticipantNames, const QStringList& InvitedNames, const QDateTime& Time)
{
    Q_UNUSED(InvitedNames)
    auto pChannel = openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(ChannelId, Name), true);
    // Also overwrites the flag of a channel that was found again, so the latest call decides who
    // owns it.
    pChannel->setOwnChannel(Own);
    if (!ParticipantNames.isEmpty()) {
        // The names are joined with a comma and a space and replace the single placeholder of the
        // translated text. An empty list adds no line.
        pChannel->addEntry(TChatEntry::plain(Time, ParticipantsColor,
            qtTrId("chat_channel_participants").arg(ParticipantNames.join(QStringLiteral(", ")))));
    }
    return pChannel;
}

void TChatChannelStorage::openPrivateChannel(const QString& PartnerName, bool Activate)
{
    openChannel(std::make_shared<TMessageToChatChannelIdentifier>(PartnerName), Activate);
}

void TChatChannelStorage::closeChannelById(quint16 ChannelId)
{
    const auto pChannel = channelById(ChannelId);
    if (!pChannel || !m_pEntryFactory) {
        return;
    }
    // The closing line is added while the channel is still open. Once it is closed, channelById()
    // passes over it, so later lines for the id do not land in it and a repeated close does not
    // add the line to it again.
    pChannel->addEntry(isTeamFinderChannel(ChannelId) ? m_pEntryFactory->closedTeamFinderChannelEntry()
                                                      : m_pEntryFactory->closedChannelEntry());
    pChannel->setClosed(true);
}

void TChatChannelStorage::clearAllChannels()
{
    for (const auto& pChannel : m_Channels) {
        pChannel->clear();
    }
}

void TChatChannelStorage::removeChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    // Local chat and server log must stay, because the storage keeps using its pointers to them
    // without looking them up.
    if (!pIdentifier || pIdentifier->kind() == TLocalChatChannelIdentifier::Kind
        || pIdentifier->kind() == TServerLogChannelIdentifier::Kind) {
        return;
    }
    const auto Found = std::find_if(m_Channels.begin(), m_Channels.end(),
        [&](const auto& pChannel) { return sameChatChannel(pChannel->identifier(), pIdentifier); });
    if (Found == m_Channels.end()) {
        return;
    }
    // Listeners may still look the channel up while they hear of its removal.
    const auto pChannel = *Found;
    Q_EMIT chatChannelRemoved(pChannel->identifier());
    // Cleared so that later loot lines fall back to the server log subscribers instead of going to
    // a channel that is no longer listed.
    if (pIdentifier->kind() == TLootChannelIdentifier::Kind) {
        m_pLootChannel.reset();
    }
    // Someone else may still hold the channel; entries added to it from now on must not be
    // announced by this storage.
    pChannel->disconnect(this);
    // Searched again, because a listener that opened or removed other channels may have made Found
    // invalid. The local pointer keeps the channel alive meanwhile.
    m_Channels.erase(std::find(m_Channels.begin(), m_Channels.end(), pChannel));
}

int TChatChannelStorage::channelCount() const
{
    return static_cast<int>(m_Channels.size());
}

std::shared_ptr<TChatChannel> TChatChannelStorage::channelByIdentifier(
    const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier) const
{
    for (const auto& pChannel : m_Channels) {
        // Closed channels are returned as well, which openChannel() relies on; channelById()
        // returns open ones only.
        if (sameChatChannel(pChannel->identifier(), pIdentifier)) {
            return pChannel;
        }
    }
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::channelById(quint16 ChannelId) const
{
    for (const auto& pChannel : m_Channels) {
        // The raw pointer stays valid after the temporary shared pointer is gone, because the
        // channel holds its identifier. Channels without a numeric id give null and are skipped.
        const auto* pIdentifier = dynamic_cast<const TChannelIDChatChannelIdentifier*>(pChannel->identifier().get());
        if (pIdentifier && !pChannel->isClosed() && pIdentifier->channelId() == ChannelId) {
            return pChannel;
        }
    }
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::localChatChannel() const
{
    return m_pLocalChatChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::serverLogChannel() const
{
    return m_pServerLogChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::lootChannel() const
{
    return m_pLootChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::spareChannel() const
{
    return m_pSpareChannel;
}

std::shared_ptr<TChannelIDChatChannelIdentifier> TChatChannelStorage::ownPrivateChannelIdentifier() const
{
    for (const auto& pChannel : m_Channels) {
        auto pIdentifier = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pChannel->identifier());
        // The own flag alone is not enough: the id must also lie between 10 and 9999, both
        // included. An own channel with id 9 or 10000 is passed over.
        if (pIdentifier && pChannel->isOwnChannel() && pIdentifier->channelId() >= 10
            && pIdentifier->channelId() <= 9999) {
            return pIdentifier;
        }
    }
    return nullptr;
}

// The order is that of opening, starting with local chat and server log; reopening a channel does
// not move it.
std::vector<std::shared_ptr<TChatChannelIdentifierBase>> TChatChannelStorage::channelIdentifiers() const
{
    std::vector<std::shared_ptr<TChatChannelIdentifierBase>> Identifiers;
    Identifiers.reserve(m_Channels.size());
    for (const auto& pChannel : m_Channels) {
        Identifiers.push_back(pChannel->identifier());
    }
    return Identifiers;
}

void TChatChannelStorage::setNpcTutorialMarker(int MarkerId, const QString& Keyword)
{
    // Looks the NPC channel up without opening it; if there is none, the marker request has no
    // effect.
    if (const auto pChannel = channelByIdentifier(std::make_shared<TNpcChatChannelIdentifier>())) {
        pChannel->setTutorialMarker(MarkerId, Keyword);
    }
}

void TChatChannelStorage::removeAllTutorialMarkers()
{
    for (const auto& pChannel : m_Channels) {
        // Each channel sends tutorialMarkerChanged, even one that had no marker.
        pChannel->removeTutorialMarker();
    }
}

void TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<zarno::creatures::TCreature> pPlayer)
{
    if (const auto pCreature = pPlayer.lock()) {
        // Stored in lower case so that isPlayer() has to convert only the speaker. If the creature
        // is already gone, the previous name stays.
        m_PlayerName = pCreature->getName().toLower();
    }
}

void TChatChannelStorage::addToServerLogSubscribers(const TChatEntry& Entry)
{
    // A copy: a listener may open or remove channels while the line is added.
    const auto Channels = m_Channels;
    for (const auto& pChannel : Channels) {
        // Asked just before each line is added, so a channel unsubscribed by a listener during the
        // loop is skipped if its turn has not come yet. A channel opened meanwhile is not in the
        // copy and misses this line.
        if (pChannel->isSubscribedToServerLog()) {
            pChannel->addEntry(Entry);
        }
    }
}

bool TChatChannelStorage::isPlayer(const QString& Speaker) const
{
    // Until the player's name is known nobody counts as the player, so all speakers' lines are
    // treated as coming from others. The check also keeps an empty speaker from matching an empty
    // name.
    return !m_PlayerName.isEmpty() && Speaker.toLower() == m_PlayerName;
}

} // namespace zarno::chat
