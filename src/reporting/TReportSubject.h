#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::gamewindow {

// Who or what a rule-violation report is about. Name and bot reports carry only the name; statement, hireling and
// text reports fill the rest field by field.
struct TReportSubject
{
    TReportSubject() = default;
    explicit TReportSubject(const QString& ReportedName);

    QString reportedName;
    // Null unless a text is reported.
    QString reportedStatement;
    // The hireling's creature id for hireling reports.
    qint32 firstNumber = 0;
    // The value a statement report carries besides its text.
    qint32 secondNumber = 0;
    // The reported text's identifier for text reports.
    qint32 thirdNumber = 0;
};

} // namespace zarno::gamewindow
