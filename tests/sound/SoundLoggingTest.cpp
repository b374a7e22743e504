#include "sound/SoundLogging.h"
#include "support/TLogCapture.h"
#include "support/TScopedLoggingRules.h"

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

    testsupport::TLogCapture Log;
    {
        const testsupport::TScopedLoggingRules Rules(QStringLiteral("zarno.sound.debug=true"));
        qCDebug(lcSound) << "music starts";
    }
    qCDebug(lcSound) << "silent again";
    EXPECT_EQ(Log.messages(), QStringList { "zarno.sound: music starts" });
}

} // namespace
