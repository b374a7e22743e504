#include "sound/SoundLogging.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

namespace {

// The sound system logs under one category: its warnings reach the log, its many detail lines only when the logging
// rules ask for them.
TEST(SoundLogging, WarningsAreOnAndDetailLinesOffUnlessTheRulesAskForThem)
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
