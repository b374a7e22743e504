#pragma once

#include <QtGlobal>

#include <exception>
#include <string>

namespace zarno::protocol {

// A server message whose type byte the translator does not know, refused by a strict message processor.
class TUnknownGameserverException : public std::exception
{
public:
    explicit TUnknownGameserverException(quint8 MessageType);
    TUnknownGameserverException(const TUnknownGameserverException&) = default;

    const char* what() const noexcept override;
    quint8 messageType() const;

private:
    quint8 m_MessageType;
    std::string m_Text;
};

} // namespace zarno::protocol
