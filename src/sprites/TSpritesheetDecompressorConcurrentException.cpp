/*
 * Keeps the text of a caught exception in a form QtConcurrent can carry between threads: it stores
 * the failure through clone and throws it again through raise.
 */
#include "sprites/TSpritesheetDecompressorConcurrentException.h"

namespace zarno::sprites {

TSpritesheetDecompressorConcurrentException::TSpritesheetDecompressorConcurrentException(const std::exception& Error)
    : m_Message(Error.what())
{
}

TSpritesheetDecompressorConcurrentException::~TSpritesheetDecompressorConcurrentException() = default;

const char* TSpritesheetDecompressorConcurrentException::what() const noexcept
{
    return m_Message.c_str();
}

void TSpritesheetDecompressorConcurrentException::raise() const
{
    // Throws a copy with this class's full type, so that the waiting thread still gets m_Message
    // from what().
    throw *this;
}

TSpritesheetDecompressorConcurrentException* TSpritesheetDecompressorConcurrentException::clone() const
{
    return new TSpritesheetDecompressorConcurrentException(*this);
}

} // namespace zarno::sprites
