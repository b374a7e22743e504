#include "client/TCommandLine.h"

#include <gtest/gtest.h>

namespace {

using zarno::client::TCommandLine;

TEST(CommandLine, StartsOnlyWithWhatItKnows)
{
    struct Row
    {
        QStringList arguments;
        TCommandLine::EAction action;
        bool packageIsUpToDate;
        int exitCode;
        const char* textPart; // empty: no text
    };
    const Row Rows[] = {
        { {}, TCommandLine::EAction::Start, false, 0, "" },
        { { "--package-is-up-to-date" }, TCommandLine::EAction::Start, true, 0, "" },
        { { "-h" }, TCommandLine::EAction::ShowHelp, false, 0, "--package-is-up-to-date" },
        { { "--help" }, TCommandLine::EAction::ShowHelp, false, 0, "-v, --version" },
        { { "--help-all" }, TCommandLine::EAction::ShowHelp, false, 0, "--package-is-up-to-date" },
        { { "--package-is-up-to-date", "--version" }, TCommandLine::EAction::ShowVersion, false, 0, "Zarno 1" },
        { { "--an-option-nobody-knows" }, TCommandLine::EAction::Refuse, false, 1,
            "client: Unknown option 'an-option-nobody-knows'.\nTry 'client --help' for more information.\n" },
        // A refused command line is not half obeyed.
        { { "--package-is-up-to-date", "-x" }, TCommandLine::EAction::Refuse, false, 1, "Unknown option 'x'." },
        { { "--package-is-up-to-date=yes" }, TCommandLine::EAction::Refuse, false, 1,
            "Unexpected value after '--package-is-up-to-date'." },
    };
    for (const Row& Case : Rows) {
        const QString Name = Case.arguments.join(' ');
        const TCommandLine CommandLine(QStringList { "/opt/zarno/bin/client" } + Case.arguments);
        EXPECT_EQ(CommandLine.action(), Case.action) << Name.toStdString();
        EXPECT_EQ(CommandLine.packageIsUpToDate(), Case.packageIsUpToDate) << Name.toStdString();
        EXPECT_EQ(CommandLine.exitCode(), Case.exitCode) << Name.toStdString();
        if (*Case.textPart == '\0') {
            EXPECT_TRUE(CommandLine.text().isEmpty()) << Name.toStdString();
        } else {
            EXPECT_TRUE(CommandLine.text().contains(Case.textPart)) << CommandLine.text().toStdString();
        }
    }
}

TEST(CommandLine, EverythingButAStartEndsTheProgramEarly)
{
    EXPECT_NO_THROW(TCommandLine({ "client", "--package-is-up-to-date" }).exitUnlessStarting());
    try {
        TCommandLine({ "client", "--bogus" }).exitUnlessStarting();
        ADD_FAILURE() << "an unknown option started the client";
    } catch (const TCommandLine::TEarlyExit& Exit) {
        EXPECT_EQ(Exit.exitCode(), 1);
        EXPECT_TRUE(Exit.toStandardError());
        EXPECT_TRUE(Exit.text().startsWith("client: Unknown option 'bogus'."));
    }
    try {
        TCommandLine({ "client", "--version" }).exitUnlessStarting();
        ADD_FAILURE() << "--version started the client";
    } catch (const TCommandLine::TEarlyExit& Exit) {
        EXPECT_EQ(Exit.exitCode(), 0);
        EXPECT_FALSE(Exit.toStandardError());
        EXPECT_EQ(Exit.text(), TCommandLine::versionText());
    }
}

} // namespace
