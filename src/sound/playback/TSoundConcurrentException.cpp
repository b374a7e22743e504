/*
 * Keeps an exception's text in a string of its own, so that Qt can clone the exception in the
 * worker thread and raise it again where the result is read.
 */
#include "sound/playback/TSoundConcurrentException.h"

#include <utility>

namespace zarno::sound {

TSoundConcurrentException::TSoundConcurrentException(const std::exception& Exception)
    : m_Message(Exception.what())
{
}

TSoundConcurrentException::TSoundConcurrentException(std::string Message)
    : m_Message(std::move(Message))
{
}

const char* TSoundConcurrentException::what() const noexcept
{
    return m_Message.c_str();
}

void TSoundConcurrentException::raise() const
{
    throw *this;
}

TSoundConcurrentException* TSoundConcurrentException::clone() const
{
    return new TSoundConcurrentException(*this);
}

} // namespace zarno::sound
