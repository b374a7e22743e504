#include "client/TCommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace zarno::client {

namespace {

const QString PackageIsUpToDateOptionName = QStringLiteral("package-is-up-to-date");

void addCommandLineOptions(QCommandLineParser& Parser)
{
    Parser.setApplicationDescription(QStringLiteral("The Zarno game client."));
    Parser.addHelpOption();
    Parser.addVersionOption();
    Parser.addOption(QCommandLineOption(PackageIsUpToDateOptionName,
        QStringLiteral("The launcher has just checked the installation; it is not started again for a patch.")));
}

} // namespace

TCommandLine::TEarlyExit::TEarlyExit(int ExitCode, QString Text, bool ToStandardError)
    : m_ExitCode(ExitCode)
    , m_Text(std::move(Text))
    , m_ToStandardError(ToStandardError)
    , m_What(m_Text.toStdString())
{
}

TCommandLine::TCommandLine(const QStringList& Arguments)
{
    QCommandLineParser Parser;
    addCommandLineOptions(Parser);
    const QString ProgramName
        = Arguments.isEmpty() ? QStringLiteral("client") : QFileInfo(Arguments.front()).fileName();

    if (!Parser.parse(Arguments)) {
        m_Action = EAction::Refuse;
        m_Text = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(ProgramName, Parser.errorText());
        return;
    }
    if (Parser.isSet(QStringLiteral("help")) || Parser.isSet(QStringLiteral("help-all"))) {
        m_Action = EAction::ShowHelp;
        return;
    }
    if (Parser.isSet(QStringLiteral("version"))) {
        m_Action = EAction::ShowVersion;
        m_Text = versionText();
        return;
    }
    m_PackageIsUpToDate = Parser.isSet(PackageIsUpToDateOptionName);
}

QString TCommandLine::text() const
{
    if (m_Action != EAction::ShowHelp) {
        return m_Text;
    }
    // Qt's help names the program as the application object was started.
    QCommandLineParser Parser;
    addCommandLineOptions(Parser);
    return Parser.helpText();
}

void TCommandLine::exitUnlessStarting() const
{
    if (m_Action != EAction::Start) {
        throw TEarlyExit(exitCode(), text(), m_Action == EAction::Refuse);
    }
}

QString TCommandLine::versionText()
{
    return QStringLiteral("Zarno %1\n").arg(QStringLiteral(CLIENT_VERSION));
}

} // namespace zarno::client
