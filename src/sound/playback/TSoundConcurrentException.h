#pragma once

#include <QException>

#include <exception>
#include <string>

namespace zarno::sound {

// Carries the message of an exception raised inside a sound decoding task to the future that waits for it.
class TSoundConcurrentException : public QException
{
public:
    explicit TSoundConcurrentException(const std::exception& Exception);
    explicit TSoundConcurrentException(std::string Message);

    const char* what() const noexcept override;
    void raise() const override;
    TSoundConcurrentException* clone() const override;

private:
    std::string m_Message;
};

} // namespace zarno::sound
