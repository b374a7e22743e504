#include "client/TCommandLine.h"

#include <QCommandLineParser>

namespace zarno::client {

TCommandLine::TCommandLine(const QStringList& Arguments)
{
    const QCommandLineOption PackageIsUpToDate(QStringLiteral("package-is-up-to-date"));
    QCommandLineParser Parser;
    Parser.addOption(PackageIsUpToDate);
    // parse, not process: what the parser does not know is no reason to stop. It reads on past an unknown option, so
    // the flag counts wherever it stands.
    Parser.parse(Arguments);
    m_PackageIsUpToDate = Parser.isSet(PackageIsUpToDate);
}

} // namespace zarno::client
