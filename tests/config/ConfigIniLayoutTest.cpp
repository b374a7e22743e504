/*
 * Pins the layout of the config.ini compiled in as a Qt resource, and checks how a file on disk is
 * completed with defaults. embeddedSections turns the resource into ordered sections of raw lines,
 * and keysOf cuts such lines down to their key names, so a test can compare either names alone or
 * names with values. The last test works on a file in a temporary directory and looks both at the
 * values reported and at the text left on disk.
 */
#include "config/ConfigIniKeys.h"
#include "config/TZarnoConfig.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TTemporaryBaseDirectory.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace {

// Section name -> its lines "key=value" in file order; comment lines kept as they stand.
std::vector<std::pair<QString, QStringList>> embeddedSections()
{
    // The ":/" prefix makes QFile read from the compiled-in resources. A failed EXPECT does not
    // leave the function, so the caller's assertion on the section count is what stops the test
    // when nothing could be read.
    QFile File(":/conf/config.ini");
    EXPECT_TRUE(File.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<std::pair<QString, QStringList>> Sections;
    QTextStream Stream(&File);
    while (!Stream.atEnd()) {
        const QString Line = Stream.readLine().trimmed();
        if (Line.startsWith('[')) {
            // Drops the two brackets: "[CHAT]" has 6 characters, so 4 are taken from position 1.
            // The section is added at its header, so one without lines still counts.
            Sections.emplace_back(Line.mid(1, Line.size() - 2), QStringList());
        } else if (!Line.isEmpty() && !Sections.empty()) {
            Sections.back().second.append(Line);
        }
    }
    return Sections;
}

// Takes the text before the first '=', so a value may itself contain '='. Commented-out keys are
// left out.
QStringList keysOf(const QStringList& Lines)
{
    QStringList Keys;
    for (const QString& Line : Lines) {
        if (!Line.startsWith(';')) {
            Keys.append(Line.section('=', 0, 0));
        }
    }
    return Keys;
}

} // namespace

TEST(ConfigIniLayout, TheEmbeddedFileHoldsItsSectionsAndKeysInOrder)
{
    const auto Sections = embeddedSections();
    QStringList Names;
    for (const auto& Section : Sections) {
        Names.append(Section.first);
    }
    using namespace zarno::config::configini;
    EXPECT_EQ(Names,
        QStringList({ SectionUrls, SectionGraphics, SectionFpsHistory, SectionNetwork, SectionMovement, SectionChat,
            SectionSound }));
    // An assertion, because the checks below index the sections up to 6.
    ASSERT_EQ(Sections.size(), 7U);

    EXPECT_EQ(keysOf(Sections[0].second),
        QStringList({ "zarnoPageUrl", "zarnoStoreGetCoinsUrl", "getPremiumUrl", "createAccountUrl", "accessAccountUrl",
            "lostAccountUrl", "manualUrl", "faqUrl", "premiumFeaturesUrl", "limesurveyUrl", "hintsUrl", "halvornUrl",
            "twitchZarnoUrl", "youTubeZarnoUrl", "crashReportUrl", "fpsHistoryRecipient", "tutorialProgressWebService",
            "wheelOfDestinyPlannerDirectUrl", "wheelOfDestinyPlannerUrl", "loginWebService", "clientWebService",
            "accountCreationClientServices", "accountCreationClientServicesRecaptchaV2Content",
            "accountCreationClientServicesRecaptchaV3Content" }));
    EXPECT_EQ(Sections[1].second.mid(0, 2),
        QStringList({ "; keep spritesheetCacheSize commented so that the automatic cache size mechanism becomes active",
            ";spritesheetCacheSize=350" }));
    EXPECT_EQ(keysOf(Sections[1].second),
        QStringList({ KeyQsgAtlasWidth, KeyQsgAtlasHeight, KeyMaximumNumberOfEffects, KeyMissileFlyDelayMsec,
            KeyNumericalEffectDisplayDurationMsec, KeyNumericalEffectMergeDurationMsec,
            KeyTemporaryMarkDisplayDurationMsec, KeyRenderLoopType }));
    // Whole lines are compared here, so changing a default value breaks the test as well as
    // renaming or moving a key.
    EXPECT_EQ(Sections[4].second,
        QStringList({ "minPercentageOfCurrentMovementBeforeSendNext=1.0",
            "maxMillisecondsToFinishCurrentMovementBeforeSendNext=0" }));
    EXPECT_EQ(Sections[6].second,
        QStringList({ "failInitialization=false", "numberOfSoundStreams=64", "playableSoundDataCachingTimeInSeconds=60",
            "fadeSteps=100", "ambienceStreamFadeDuration=1000", "ambienceObjectStreamFadeDuration=500",
            "distanceFadePerStep=10", "distanceFadeBase=100", "distanceModifierForZ=3", "musicFadeDuration=2000",
            "musicMaxSecondsPlaying=0", "musicRandomDelayFirstTrackSeconds=10-120",
            "musicRandomDelayNextTrackSeconds=120-600", "musicRandomDelayEarliestRepetitionInSeconds=600-1200",
            "musicRandomDelayEarliestRepetitionForImmediateInSeconds=60-180", "distanceAttackImpactDelay=250",
            "disableAmbienceStreams=false", "disableAmbienceObjectSounds=false" }));
}

TEST(ConfigIniLayout, AFileWithoutAChatSectionKeepsTheChatDefaults)
{
    testsupport::TTemporaryBaseDirectory Base;
    Base.writeFile("conf/config.ini", "[GRAPHICS]\nqsgAtlasWidth=100\n");
    // The 100 from the file is not kept: the getter reports 512, and the file itself then holds
    // 512 too. The chat values come from the defaults, since the file has no such section.
    const zarno::config::TZarnoConfig Config(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        Base.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()));
    EXPECT_EQ(Config.getMaxChatBacklogLength(), 1000U);
    EXPECT_EQ(Config.getMaxChatInputHistoryLength(), 1000U);
    EXPECT_EQ(Config.getQsgAtlasWidth(), 512U);
    EXPECT_TRUE(Base.readFile("conf/config.ini").contains("qsgAtlasWidth=512"));
}
