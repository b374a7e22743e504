#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <utility>

class QSettings;
class QVariant;

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::config {

// Compiled settings of the sound system, named like the keys of config.ini's SOUND section, which is not read.
struct TSoundSettings
{
    bool failInitialization = false;
    int32_t numberOfSoundStreams = 64;
    uint8_t fadeSteps = 100;
    uint16_t ambienceStreamFadeDuration = 1000;
    uint16_t ambienceObjectStreamFadeDuration = 500;
    uint8_t distanceFadePerStep = 10;
    uint8_t distanceFadeBase = 100;
    uint8_t distanceModifierForZ = 3;
    uint16_t musicFadeDuration = 2000;
    int32_t musicMaxSecondsPlaying = -1;
    std::pair<uint16_t, uint16_t> musicRandomDelayFirstTrackSeconds { 10, 120 };
    std::pair<uint16_t, uint16_t> musicRandomDelayNextTrackSeconds { 120, 600 };
    std::pair<uint16_t, uint16_t> musicRandomDelayEarliestRepetitionInSeconds { 600, 1200 };
    std::pair<uint16_t, uint16_t> musicRandomDelayEarliestRepetitionForImmediateInSeconds { 60, 180 };
    uint16_t distanceAttackImpactDelay = 250;
    bool disableAmbienceStreams = false;
    bool disableAmbienceObjectSounds = false;
    uint8_t musicVolumeWithBattlesign = 100;
    float ambienceStreamSingleSoundsDelayMultiplier = 2.0F;
    int32_t playableSoundDataCachingTimeInSeconds = 60;
};

// Typed access to the defaults file "config.ini": the file in the configuration directory when there is
// one, else the copy embedded in the program. No getter fails: a missing key gives its default, text that
// does not convert gives 0, and a value outside a getter's bound is replaced by the bound and written back.
class TZarnoConfig
{
public:
    // The product's home page, the default of most web-site links.
    static const QString ProductHomePage;

    explicit TZarnoConfig(const std::shared_ptr<zarno::shared::TZarnoFileSystemHelper>& pFileSystemHelper);
    ~TZarnoConfig();

    // Generic getters.
    QUrl getUrl(const QString& Key, const QUrl& Default) const;
    uint32_t getUnsigned(const QString& Section, const QString& Key, const uint32_t& Default) const;
    uint32_t getUnsignedWithMinimum(
        const QString& Section, const QString& Key, const uint32_t& Default, const uint32_t& Minimum) const;
    int64_t getInt64(const QString& Section, const QString& Key, const int64_t& Default) const;
    int64_t getFpsHistoryInt64WithMinimum(const QString& Key, const int64_t& Default, const int64_t& Minimum) const;

    // URLS
    QUrl getLoginWebServiceUrl() const;
    QUrl getClientWebServiceUrl() const;
    QUrl getAccountCreationClientServicesUrl() const;
    QUrl getAccountCreationRecaptchaV2ContentUrl() const;
    QUrl getAccountCreationRecaptchaV3ContentUrl() const;
    QUrl getHintsUrl() const;
    QUrl getWheelOfDestinyPlannerUrl() const;
    QUrl getFpsHistoryRecipientUrl() const;
    QUrl getTutorialProgressWebServiceUrl() const;
    QUrl getCrashReportUrl() const;
    // The web-site links of the game actions: their key, defaulting to the product's home page
    // ("halvornUrl" defaults to empty).
    QUrl getWebsiteUrl(const QString& Key) const;

    // GRAPHICS
    uint32_t getQsgAtlasWidth() const;
    uint32_t getQsgAtlasHeight() const;
    QString getRenderLoopType() const;
    uint32_t getSpritesheetCacheSize() const;
    uint32_t getMaximumNumberOfEffects() const;
    int64_t getMissileFlyDelayMsec() const;
    int64_t getNumericalEffectDisplayDurationMsec() const;
    int64_t getNumericalEffectMergeDurationMsec() const;
    int64_t getTemporaryMarkDisplayDurationMsec() const;
    int64_t getMillisecondsForAmbientLightChange() const;

    // FPSHISTORY
    int64_t getFpsSampleRateMsec() const;
    int64_t getFpsUploadRateSec() const;

    // NETWORK
    uint32_t getMaxConcurrentDownloads() const;
    // A replayed recording beyond these is a loading error.
    uint32_t getMaxSessiondumpMegabytes() const;
    uint32_t getMaxSessiondumpPacketKilobytes() const;
    // At least 1 ms; 10,000 ms when not configured.
    uint32_t getTutorialHintsTimeoutMilliseconds() const;
    // The game server's RSA public modulus as hexadecimal text, most significant digit first.
    QString getGameServerRsaModulusHex() const;

    // MOVEMENT
    uint64_t getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const;
    double getMinPercentageOfCurrentMovementBeforeSendNext() const;

    // CHAT
    uint32_t getMaxChatBacklogLength() const;
    uint32_t getMaxChatInputHistoryLength() const;

    // DEBUG
    bool getShowSpeechBubbleBoundingRect() const;
    uint32_t getSimulatedGameserverLag() const;
    uint32_t getSimulatedGameclientLag() const;

    static TSoundSettings getSoundConfigurationDefaults();

    // Sprite sheets that fit into half the physical memory, at most 512 MiB, and never fewer than 350.
    static uint32_t defaultSpritesheetCacheSize(uint64_t TotalPhysicalMemory);

private:
    QVariant value(const QString& Section, const QString& Key, const QVariant& Default, int Type) const;
    void writeBack(const QString& Section, const QString& Key, const QVariant& Value) const;

    std::shared_ptr<QSettings> m_pSettings;
};

} // namespace zarno::config
