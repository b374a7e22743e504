/*
 * Builds an exception's location and message text once, in the constructor, from the bare file
 * name, line, expression, named values and optional reason.
 */
#include "actionhandlers/handlers/TMyException.h"

namespace zarno::input {

namespace {

std::string baseName(const char* File)
{
    const std::string Path(File ? File : "");
    const auto LastSeparator = Path.find_last_of("/\\");
    return LastSeparator == std::string::npos ? Path : Path.substr(LastSeparator + 1);
}

} // namespace

TMyException::TMyException(const char* File, int Line, const std::string& Expression, const TNamedValues& NamedValues,
    const std::string& Reason)
    : m_Location(baseName(File) + " " + std::to_string(Line))
{
    // Example: "src/a.cpp", 12, "x > 0" and x = -1 give "a.cpp 12: x > 0 (x = -1)".
    m_Message = m_Location + ": " + Expression;
    for (const auto& [Name, Value] : NamedValues)
        m_Message += " (" + Name + " = " + Value + ")";
    if (!Reason.empty())
        m_Message += ", reason:\n" + Reason;
}

} // namespace zarno::input
