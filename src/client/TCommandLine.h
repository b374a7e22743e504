#pragma once

#include <QStringList>

namespace zarno::client {

// The program's command line as the launcher writes it. Only "package-is-up-to-date" means something here; an option
// nobody knows or a stray value is ignored and nothing is printed, so a launcher of another version never keeps the
// client from starting.
class TCommandLine
{
public:
    // Arguments as QCoreApplication::arguments gives them, the program first.
    explicit TCommandLine(const QStringList& Arguments);

    bool packageIsUpToDate() const { return m_PackageIsUpToDate; }

private:
    bool m_PackageIsUpToDate = false;
};

} // namespace zarno::client
