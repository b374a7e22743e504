#pragma once

#include "chat/channels/TChatEntry.h"

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::chat {

// The chat lines the client writes itself, stamped with the session clock's date and time.
class TClientChatEntryFactory
{
public:
    explicit TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClockService);
    virtual ~TClientChatEntryFactory();

    // The server closed a channel.
    virtual TChatEntry closedChannelEntry() const;
    // The server closed a team-finder channel (ids 20000 to 29999).
    virtual TChatEntry closedTeamFinderChannelEntry() const;
    // A help channel was created.
    virtual TChatEntry helpChannelIntroductionEntry() const;
    // An advertising channel was created.
    virtual TChatEntry advertisingChannelIntroductionEntry() const;

private:
    TChatEntry entryNow(const QColor& Color, const QString& Text) const;

    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::chat
