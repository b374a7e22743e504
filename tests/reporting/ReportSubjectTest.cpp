/*
 * Checks that a report subject built from a name alone, null or not, has no statement and zero
 * numbers.
 */
#include "reporting/TReportSubject.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportSubjectTest, NameConstructorLeavesTheRestEmpty)
{
    for (const QString& Name : { QString(), QStringLiteral("Tamsin Vale") }) {
        const zarno::gamewindow::TReportSubject Subject(Name);
        EXPECT_EQ(Subject.reportedName, Name);
        // Stricter than isEmpty(): a statement set to "" would fail.
        EXPECT_TRUE(Subject.reportedStatement.isNull());
        EXPECT_EQ(Subject.firstNumber, 0);
        EXPECT_EQ(Subject.secondNumber, 0);
        EXPECT_EQ(Subject.thirdNumber, 0);
    }
}

} // namespace
