// A crash report document as a fuzzer writes it, read the way the client reads the report found beside a crash
// dump: every member becomes a field, the fields go back out as a document that reads as as many fields, the log
// messages become lines, and the minimal report loses its log. Nothing may crash.

#include "TLeakCheckPause.h"
#include "gamewindow/reporting/CrashReportLogMessages.h"
#include "shared/crash/TCrashReportData.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void checkCrashReport(bool Condition)
{
    if (!Condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    const QString LogMessages = QStringLiteral("LogMessages");
    shared::TCrashReportData Report;
    {
        // The readers keep nothing of the parsed documents but value copies (see TLeakCheckPause).
        const fuzz::TLeakCheckPause Pause;
        Report = shared::TCrashReportData(QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(Size)));
        // What the sender posts reads back as as many fields (texts with broken surrogates may change on the way).
        const shared::TCrashReportData Again(Report.toJsonDocument().toJson(QJsonDocument::Compact));
        checkCrashReport(Again.toMap().size() == Report.toMap().size());
    }

    if (Report.contains(LogMessages)) {
        zarno::gamewindow::crashReportLogLines(Report.value(LogMessages));
    }
    Report.set(QStringLiteral("Comment"), QStringLiteral("It froze."));
    Report.remove(LogMessages);
    Report.set(QStringLiteral("ReportType"), QStringLiteral("Minimal"));
    checkCrashReport(!Report.contains(LogMessages));
    return 0;
}
