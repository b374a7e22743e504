/*
 * Builds the message text in the constructor, so the noexcept what() only returns a pointer, valid
 * as long as the exception object.
 */
#include "protocol/TUnknownGameserverException.h"

#include <QString>

namespace zarno::protocol {

TUnknownGameserverException::TUnknownGameserverException(quint8 MessageType)
    : m_MessageType(MessageType)
    , m_Text(QStringLiteral("Unknown Gameserver Message: %1").arg(MessageType).toStdString())
{
}

const char* TUnknownGameserverException::what() const noexcept
{
    return m_Text.c_str();
}

quint8 TUnknownGameserverException::messageType() const
{
    return m_MessageType;
}

} // namespace zarno::protocol
