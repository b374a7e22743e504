#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace zarno::creatures {
class TCreature;
}

namespace zarno::chat {

class TChannelIDChatChannelIdentifier;
class TChatChannel;
class TClientChatEntryFactory;
struct TChatEntry;
struct TChatChannelTalkEntry;

// The chat channels of one game session: opens, reopens, closes and removes them, and routes each kind of chat line
// to the channel or channels that show it. The local chat and the server log exist for its whole life. It stamps no
// times: every line comes with its writer's time. GUI thread only.
class TChatChannelStorage : public QObject
{
    Q_OBJECT

public:
    TChatChannelStorage(int BacklogLimit, std::shared_ptr<TClientChatEntryFactory> pEntryFactory);
    ~TChatChannelStorage() override;

    // To every channel subscribed to the server log.
    virtual void addServerLogEntry(const QDateTime& Time, const QColor& Color, const QString& Text);
    // To the loot channel while it is open, else to the server-log subscribers.
    virtual void addLootEntry(const QDateTime& Time, const QColor& Color, const QString& Text);
    // Nothing ever sets the spare channel, so this adds nothing.
    virtual void addSpareChannelEntry(const QDateTime& Time, const QColor& Color, const QString& Text);
    virtual void addLocalChatEntry(const QDateTime& Time, const QColor& Color, const QString& Text,
        const QString& Speaker, quint16 Level, bool Traded, quint32 StatementId);
    // Opens the NPC channel (or reports it reopened) and adds the line with the chat sound.
    virtual void addNpcEntry(const QDateTime& Time, const QColor& Color, const QString& Text, const QString& Speaker);
    // The player's own words to NPCs: no sound.
    virtual void addOwnNpcEntry(
        const QDateTime& Time, const QColor& Color, const QString& Text, const QString& Speaker, quint16 Level);
    // Dropped while no channel with that id is open; other players' lines play the chat sound.
    virtual void addChannelTalkEntry(const TChatChannelTalkEntry& Entry);
    // To the open channel with that id, else to the server-log subscribers.
    virtual void addChannelEntry(const QDateTime& Time, const QColor& Color, quint16 ChannelId, const QString& Text);
    // To the open channel with that id, else dropped.
    virtual void addChannelEntryIfOpen(
        const QDateTime& Time, const QColor& Color, quint16 ChannelId, const QString& Text);
    // To the private channel with the partner when it is open, else to the local chat.
    virtual void addPrivateEntry(const QDateTime& Time, const QColor& Color, const QString& PartnerName,
        const QString& Text, const QString& Speaker, quint16 Level, bool Traded, quint32 StatementId);
    virtual void addServerLogTalkEntry(const QDateTime& Time, const QColor& Color, const QString& Text,
        const QString& Speaker, quint16 Level, bool Traded, quint32 StatementId);

    // Reopens the channel of that identifier, or creates it.
    virtual std::shared_ptr<TChatChannel> openChannel(
        const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier, bool Activate);
    // Opens a server channel and lists its participants; the invited names are not shown.
    virtual std::shared_ptr<TChatChannel> openChannelById(quint16 ChannelId, const QString& Name, bool Own,
        const QStringList& ParticipantNames, const QStringList& InvitedNames, const QDateTime& Time);
    virtual void openPrivateChannel(const QString& PartnerName, bool Activate);
    // The server closed the channel: it gets a closing line and stays with its lines, marked closed.
    virtual void closeChannelById(quint16 ChannelId);
    virtual void clearAllChannels();
    // The local chat and the server log are never removed.
    virtual void removeChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier);
    virtual int channelCount() const;
    virtual std::shared_ptr<TChatChannel> channelByIdentifier(
        const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier) const;
    // The open server channel with that id; closed channels are skipped.
    virtual std::shared_ptr<TChatChannel> channelById(quint16 ChannelId) const;
    virtual std::shared_ptr<TChatChannel> localChatChannel() const;
    virtual std::shared_ptr<TChatChannel> serverLogChannel() const;
    // Empty while no loot channel is open.
    virtual std::shared_ptr<TChatChannel> lootChannel() const;
    // Always empty.
    virtual std::shared_ptr<TChatChannel> spareChannel() const;
    // The player's own private channel (an own server channel with an id from 10 to 9999, closed or not); empty
    // while there is none.
    virtual std::shared_ptr<TChannelIDChatChannelIdentifier> ownPrivateChannelIdentifier() const;
    virtual std::vector<std::shared_ptr<TChatChannelIdentifierBase>> channelIdentifiers() const;
    virtual void setNpcTutorialMarker(int MarkerId, const QString& Keyword);
    virtual void removeAllTutorialMarkers();

Q_SIGNALS:
    void newChatChannelOpened(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelReopend(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelRemoved(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);
    void entryAddedToChatChannel(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);

public Q_SLOTS:
    // Learns the player's name, so that the player's own lines play no sound.
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<zarno::creatures::TCreature> pPlayer);

private:
    void addToServerLogSubscribers(const TChatEntry& Entry);
    bool isPlayer(const QString& Speaker) const;

    int m_BacklogLimit = 0;
    std::shared_ptr<TClientChatEntryFactory> m_pEntryFactory;
    std::shared_ptr<TChatChannel> m_pLocalChatChannel;
    std::shared_ptr<TChatChannel> m_pServerLogChannel;
    std::shared_ptr<TChatChannel> m_pLootChannel;
    std::shared_ptr<TChatChannel> m_pSpareChannel;
    std::vector<std::shared_ptr<TChatChannel>> m_Channels;
    // Lower case; empty until the player's creature is known.
    QString m_PlayerName;
};

} // namespace zarno::chat
