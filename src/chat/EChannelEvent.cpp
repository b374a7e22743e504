/*
 * Turns a raw protocol number into a channel event and refuses numbers above the last enumerator.
 */
#include "chat/EChannelEvent.h"

#include <QString>

#include <stdexcept>

namespace zarno::chat {

EChannelEvent toChannelEvent(quint32 ProtocolEvent)
{
    // The value is unsigned, so one upper bound is enough. It is tested before the cast because
    // narrowing to quint8 would turn 256 into 0, a join.
    if (ProtocolEvent > static_cast<quint32>(EChannelEvent::CHANNEL_EVENT_PENDING)) {
        throw std::runtime_error(
            QStringLiteral("EChannelEvent %1 couldn't be converted").arg(ProtocolEvent).toStdString());
    }
    return static_cast<EChannelEvent>(ProtocolEvent);
}

} // namespace zarno::chat
