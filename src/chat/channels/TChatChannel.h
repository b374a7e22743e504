#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "chat/channels/TChatEntry.h"
#include "chat/channels/TChatEntryID.h"
#include "chat/channels/TKeywordGuiTutorialMarkerInfo.h"

#include <QObject>

#include <deque>
#include <memory>

namespace zarno::chat {

// One scrolling list of chat lines: a bounded backlog of entries numbered consecutively, a closed state, the
// console's view flags and at most one tutorial marker. Owned by the channel storage; GUI thread only.
class TChatChannel : public QObject
{
    Q_OBJECT

public:
    TChatChannel(int BacklogLimit, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier);
    ~TChatChannel() override;

    virtual std::shared_ptr<TChatChannelIdentifierBase> identifier() const;
    // Plays the interface sound for this channel, then adds the entry.
    virtual void addEntryWithSound(const TChatEntry& Entry, quint16 SoundId);
    // Drops the oldest entry first when the backlog is full.
    virtual void addEntry(const TChatEntry& Entry);
    virtual void removeOldestEntry();
    // Ids go on where they were.
    virtual void clear();
    // An id outside the held range (a view may ask while the range moves) gives an empty plain entry.
    virtual TChatEntry entry(TChatEntryID Id) const;
    virtual int entryCount() const;
    virtual TChatEntryID firstId() const;
    virtual TChatEntryID afterLastId() const;
    virtual bool isClosed() const;
    virtual void setClosed(bool Closed);
    virtual bool activateOnOpen() const;
    virtual void setActivateOnOpen(bool Activate);
    // The server log itself always answers true.
    virtual bool isSubscribedToServerLog() const;
    virtual void setSubscribedToServerLog(bool Subscribed);
    virtual bool isOwnChannel() const;
    virtual void setOwnChannel(bool Own);
    virtual bool isShownInSecondaryView() const;
    virtual void setShownInSecondaryView(bool Shown);
    virtual bool isMuted() const;
    virtual void setMuted(bool Muted);
    // Marks the newest entry whose text holds the keyword in braces; true when the channel has a marker afterwards.
    virtual bool setTutorialMarker(int MarkerId, const QString& Keyword);
    virtual void removeTutorialMarker();
    virtual std::shared_ptr<TKeywordGuiTutorialMarkerInfo> tutorialMarker() const;

Q_SIGNALS:
    void idRangeChanged(zarno::chat::TChatEntryID FirstId, zarno::chat::TChatEntryID AfterLastId);
    void serverLogSubscriptionChanged();
    void isClosedChanged();
    void chatEntryAdded(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifiere);
    void tutorialMarkerChanged();

private:
    void dropOldestEntry();
    void removeTutorialMarkerBefore(TChatEntryID FirstId);

    int m_BacklogLimit = 0;
    std::shared_ptr<TChatChannelIdentifierBase> m_pIdentifier;
    std::deque<TChatEntry> m_Entries;
    TChatEntryID m_FirstId = 0;
    bool m_Closed = false;
    bool m_ActivateOnOpen = true;
    bool m_SubscribedToServerLog = false;
    bool m_OwnChannel = false;
    bool m_ShownInSecondaryView = false;
    bool m_Muted = false;
    std::shared_ptr<TKeywordGuiTutorialMarkerInfo> m_pTutorialMarker;
};

} // namespace zarno::chat
