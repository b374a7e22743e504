#pragma once

#include <QtGlobal>

namespace zarno::chat {

// What happened to a player in a channel, numbered as the server numbers it.
enum class EChannelEvent : quint8 {
    CHANNEL_EVENT_JOIN = 0,
    CHANNEL_EVENT_LEAVE = 1,
    CHANNEL_EVENT_INVITE = 2,
    CHANNEL_EVENT_EXCLUDE = 3,
    CHANNEL_EVENT_PENDING = 4,
};

// The server's channel event; throws std::runtime_error "EChannelEvent %1 couldn't be converted" outside 0 to 4.
EChannelEvent toChannelEvent(quint32 ProtocolEvent);

} // namespace zarno::chat
