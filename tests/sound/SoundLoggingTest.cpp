#include "sound/SoundLogging.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

namespace {

// The sound system's failures reach the log by default; its detail lines have categories of their own, silent
// unless the logging rules ask for them.
TEST(SoundLogging, FailuresAreOnAndDebugLinesOffUnlessTheRulesAskForThem)
{
    {
        testsupport::TLogCapture Log;
        qCDebug(lcSound) << "music starts";
        qCWarning(lcSound) << "sound warning";
        EXPECT_EQ(Log.messages(), QStringList { "zarno.sound: sound warning" });
    }

    QLoggingCategory::setFilterRules(QStringLiteral("zarno.sound.debug=true"));
    testsupport::TLogCapture Log;
    qCDebug(lcSound) << "music starts";
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(Log.messages(), QStringList { "zarno.sound: music starts" });
}

} // namespace
