#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <string>

namespace zarno::client {

// The program's command line. Besides the launcher's option it answers --help and --version and refuses what it does
// not know, as Linux programs do: those end the program before anything is started or written.
class TCommandLine
{
public:
    enum class EAction { Start, ShowHelp, ShowVersion, Refuse };

    // Raised by the application's constructor when the command line ends the program; main prints and exits.
    class TEarlyExit : public std::exception
    {
    public:
        TEarlyExit(int ExitCode, QString Text, bool ToStandardError);
        const char* what() const noexcept override { return m_What.c_str(); }

        int exitCode() const { return m_ExitCode; }
        const QString& text() const { return m_Text; }
        bool toStandardError() const { return m_ToStandardError; }

    private:
        int m_ExitCode = 0;
        QString m_Text;
        bool m_ToStandardError = false;
        std::string m_What;
    };

    // Arguments as QCoreApplication::arguments gives them, the program first. Needs no application object.
    explicit TCommandLine(const QStringList& Arguments);

    EAction action() const { return m_Action; }
    bool packageIsUpToDate() const { return m_PackageIsUpToDate; }
    // The help or version text, or the error message with a hint at --help. The help text needs an application
    // object; the rest is known without one.
    QString text() const;
    int exitCode() const { return m_Action == EAction::Refuse ? 1 : 0; }
    // Throws TEarlyExit unless the client is to start.
    void exitUnlessStarting() const;

    static QString versionText();

private:
    EAction m_Action = EAction::Start;
    bool m_PackageIsUpToDate = false;
    QString m_Text;
};

} // namespace zarno::client
