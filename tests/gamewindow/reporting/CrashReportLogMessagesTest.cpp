/*
 * Feeds JSON texts to crashReportLogLines() and compares the lines with ones built by
 * formatTimestamp(), so the result does not depend on the machine's time zone.
 */
#include "gamewindow/reporting/CrashReportLogMessages.h"
#include "shared/text/DateTimeFormatting.h"

#include <gtest/gtest.h>

TEST(CrashReportLogMessages, EachEntryIsALineAndADamagedTimeReadsAsSecondZero)
{
    using zarno::shared::formatTimestamp;
    const QString Zero = formatTimestamp(0, true);
    const struct
    {
        // 4294967295 is the largest unsigned 32-bit number and still counts as a time, while -5
        // and 1e300 fall back to 0. Text after the closing bracket voids the whole log.
        const char* pField;
        QString Expected;
    } Cases[] = {
        { R"([{"Timestamp": 1765000000, "Message": "a"}, {"Timestamp": 4294967295, "Message": "b"}])",
            formatTimestamp(1765000000, true) + ": a\n" + formatTimestamp(4294967295u, true) + ": b" },
        { R"([{"Timestamp": -5, "Message": "neg"}, {"Timestamp": 1e300, "Message": "huge"}])",
            Zero + ": neg\n" + Zero + ": huge" },
        { R"([{"Timestamp": "soon"}, 7])", Zero + ": \n" + Zero + ": " },
        { R"({"Timestamp": 1})", QString() },
        { R"([{"Timestamp": 1}], "x": [)", QString() },
        { "", QString() },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pField);
        EXPECT_EQ(zarno::gamewindow::crashReportLogLines(QString::fromUtf8(Case.pField)), Case.Expected);
    }
}
