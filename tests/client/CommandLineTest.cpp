/*
 * Runs a table of argument lists through TCommandLine and checks the single answer it gives,
 * whether the package is up to date. Unknown options and stray values must neither hide the flag
 * nor count as it.
 */
#include "client/TCommandLine.h"

#include <gtest/gtest.h>

namespace {

using zarno::client::TCommandLine;

// Whatever else the launcher or a user adds, the client starts; only the launcher's flag is read.
TEST(CommandLine, OnlyTheLaunchersFlagCountsWhereverItStands)
{
    struct Row
    {
        const char* name;
        QStringList arguments;
        bool packageIsUpToDate;
    };
    const Row Rows[] = {
        { "nothing", {}, false },
        { "the flag alone", { "--package-is-up-to-date" }, true },
        { "after an unknown option", { "--an-option-nobody-knows", "--package-is-up-to-date" }, true },
        { "before an unknown short option", { "--package-is-up-to-date", "-x" }, true },
        { "between stray values", { "stray", "--package-is-up-to-date", "another" }, true },
        { "help and version are not known either", { "--help", "--version", "--package-is-up-to-date" }, true },
        { "only unknown options and values", { "--an-option-nobody-knows", "-x", "stray" }, false },
    };
    for (const Row& Case : Rows) {
        // The program path comes first, as in a real argument list, so the row's own arguments
        // start at the second place. The row name identifies a failing case.
        const TCommandLine CommandLine(QStringList { "/opt/zarno/bin/client" } + Case.arguments);
        EXPECT_EQ(CommandLine.packageIsUpToDate(), Case.packageIsUpToDate) << Case.name;
    }
}

} // namespace
