#pragma once

#include <QException>

#include <exception>
#include <string>

namespace zarno::sprites {

// Carries a failure of a decompression task from the pool thread to the thread that waits for the result.
class TSpritesheetDecompressorConcurrentException : public QException
{
public:
    explicit TSpritesheetDecompressorConcurrentException(const std::exception& Error);
    ~TSpritesheetDecompressorConcurrentException() override;

    const char* what() const noexcept override;
    void raise() const override;
    TSpritesheetDecompressorConcurrentException* clone() const override;

private:
    // The message, not the std::exception itself: a copy of the base would lose it.
    std::string m_Message;
};

} // namespace zarno::sprites
