/*
 * Builds a subject from a name alone; the other fields keep their defaults.
 */
#include "reporting/TReportSubject.h"

namespace zarno::gamewindow {

TReportSubject::TReportSubject(const QString& ReportedName)
    : reportedName(ReportedName)
{
}

} // namespace zarno::gamewindow
