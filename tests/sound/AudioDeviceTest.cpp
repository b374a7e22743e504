/*
 * Checks that the probe accepts the device whether or not the warm-up sound can be read, and that
 * the embedded silent sound has the expected bytes.
 */
#include "sound/playback/AudioDevice.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

namespace {

// The program's main sets ALSOFT_DRIVERS=null, so a device opens even without a sound card.
TEST(AudioDevice, OpensTheDefaultDeviceAndDecodesTheSilentSound)
{
    ASSERT_EQ(qgetenv("ALSOFT_DRIVERS"), "null") << "the program's main chooses the null device";
    testsupport::TLogCapture Log;
    EXPECT_TRUE(zarno::sound::probeAudioDevice(":/sounds/empty.wav"));
    EXPECT_TRUE(Log.messages().isEmpty()) << Log.messages().join('|').toStdString();
}

TEST(AudioDevice, AMissingWarmUpSoundDoesNotHideTheDevice)
{
    testsupport::TLogCapture Log;
    EXPECT_TRUE(zarno::sound::probeAudioDevice(":/sounds/no-such-sound.wav"));
    // The unread sound shows up in the log, while the result stays true.
    EXPECT_TRUE(Log.contains("could not be read")) << Log.messages().join('|').toStdString();
}

TEST(AudioDevice, TheSilentSoundIsAShortPcmWave)
{
    QFile Sound(":/sounds/empty.wav");
    ASSERT_TRUE(Sound.open(QIODevice::ReadOnly));
    const QByteArray Data = Sound.readAll();
    // The header takes the first 44 bytes and the samples follow, so a wrong size ends the test
    // before the offsets below are read.
    ASSERT_EQ(Data.size(), 44 + 882);
    EXPECT_EQ(Data.left(4), "RIFF");
    EXPECT_EQ(Data.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Data.mid(36, 4), "data");
    EXPECT_EQ(Data.mid(44), QByteArray(882, '\0'));
}

} // namespace
