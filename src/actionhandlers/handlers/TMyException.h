#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zarno::input {

// The failure of the path finder's containers. Deliberately not a std::exception: the search's caller turns
// any failure into its own error result and nothing else is meant to catch it.
class TMyException
{
public:
    using TNamedValues = std::vector<std::pair<std::string, std::string>>;

    // The message is "<file> <line>: <expression>", then " (<name> = <value>)" for each named value, then
    // ", reason:" and a line break before the reason when one is given; the location is "<file> <line>". Only
    // the base name of the file is kept.
    TMyException(const char* File, int Line, const std::string& Expression, const TNamedValues& NamedValues = {},
        const std::string& Reason = {});
    virtual ~TMyException() = default;

    const std::string& message() const { return m_Message; }
    const std::string& location() const { return m_Location; }

private:
    std::string m_Message;
    std::string m_Location;
};

} // namespace zarno::input
