#include "config/TZarnoConfig.h"

#include "shared/TRsaHelper.h"
#include "shared/TZarnoFileSystemHelper.h"

#include <QSettings>
#include <QVariant>

#include <unistd.h>

namespace zarno::config {

namespace {

const QString Urls = QStringLiteral("URLS");
const QString Graphics = QStringLiteral("GRAPHICS");
const QString FpsHistory = QStringLiteral("FPSHISTORY");
const QString Network = QStringLiteral("NETWORK");
const QString Movement = QStringLiteral("MOVEMENT");
const QString Chat = QStringLiteral("CHAT");
const QString Debug = QStringLiteral("DEBUG");

constexpr uint64_t SpritesheetBytes = 384ULL * 384ULL * 4ULL;
constexpr uint64_t SpritesheetMemoryCap = 512ULL * 1024ULL * 1024ULL;
constexpr uint32_t MinimumDefaultSpritesheetCacheSize = 350;

uint64_t totalPhysicalMemory()
{
    const long Pages = sysconf(_SC_PHYS_PAGES);
    const long PageSize = sysconf(_SC_PAGESIZE);
    if (Pages <= 0 || PageSize <= 0) {
        return 0;
    }
    return static_cast<uint64_t>(Pages) * static_cast<uint64_t>(PageSize);
}

} // namespace

const QString TZarnoConfig::ProductHomePage = QStringLiteral("https://www.example.invalid/");

TZarnoConfig::TZarnoConfig(const std::shared_ptr<zarno::shared::TZarnoFileSystemHelper>& pFileSystemHelper)
    : m_pSettings(pFileSystemHelper->createConfigSettings())
{
}

TZarnoConfig::~TZarnoConfig() = default;

QVariant TZarnoConfig::value(const QString& Section, const QString& Key, const QVariant& Default, int Type) const
{
    m_pSettings->beginGroup(Section);
    QVariant Value = m_pSettings->value(Key, Default);
    m_pSettings->endGroup();
    if (Value.userType() != Type && !Value.convert(Type)) {
        // Text that does not convert reads as 0 of the key's type, not as the default.
        Value = QVariant(Type, nullptr);
    }
    return Value;
}

void TZarnoConfig::writeBack(const QString& Section, const QString& Key, const QVariant& Value) const
{
    m_pSettings->beginGroup(Section);
    m_pSettings->setValue(Key, Value);
    m_pSettings->endGroup();
    // Over the embedded copy this cannot be stored; that is fine, the value in memory is corrected.
    m_pSettings->sync();
}

QUrl TZarnoConfig::getUrl(const QString& Key, const QUrl& Default) const
{
    return value(Urls, Key, Default, QMetaType::QUrl).toUrl();
}

uint32_t TZarnoConfig::getUnsigned(const QString& Section, const QString& Key, const uint32_t& Default) const
{
    return value(Section, Key, QVariant::fromValue<uint32_t>(Default), QMetaType::UInt).toUInt();
}

uint32_t TZarnoConfig::getUnsignedWithMinimum(
    const QString& Section, const QString& Key, const uint32_t& Default, const uint32_t& Minimum) const
{
    const uint32_t Value = getUnsigned(Section, Key, Default);
    if (Value < Minimum) {
        writeBack(Section, Key, QVariant::fromValue<uint32_t>(Minimum));
        return Minimum;
    }
    return Value;
}

int64_t TZarnoConfig::getInt64(const QString& Section, const QString& Key, const int64_t& Default) const
{
    return value(Section, Key, QVariant::fromValue<qlonglong>(Default), QMetaType::LongLong).toLongLong();
}

int64_t TZarnoConfig::getFpsHistoryInt64WithMinimum(
    const QString& Key, const int64_t& Default, const int64_t& Minimum) const
{
    const int64_t Value = getInt64(FpsHistory, Key, Default);
    if (Value < Minimum) {
        writeBack(FpsHistory, Key, QVariant::fromValue<qlonglong>(Minimum));
        return Minimum;
    }
    return Value;
}

QUrl TZarnoConfig::getLoginWebServiceUrl() const
{
    return getUrl(QStringLiteral("loginWebService"), QUrl());
}

QUrl TZarnoConfig::getClientWebServiceUrl() const
{
    return getUrl(QStringLiteral("clientWebService"), QUrl());
}

QUrl TZarnoConfig::getAccountCreationClientServicesUrl() const
{
    return getUrl(QStringLiteral("accountCreationClientServices"), QUrl());
}

QUrl TZarnoConfig::getAccountCreationRecaptchaV2ContentUrl() const
{
    return getUrl(QStringLiteral("accountCreationClientServicesRecaptchaV2Content"), QUrl());
}

QUrl TZarnoConfig::getAccountCreationRecaptchaV3ContentUrl() const
{
    return getUrl(QStringLiteral("accountCreationClientServicesRecaptchaV3Content"), QUrl());
}

QUrl TZarnoConfig::getHintsUrl() const
{
    return getUrl(QStringLiteral("hintsUrl"), QUrl());
}

QUrl TZarnoConfig::getWheelOfDestinyPlannerUrl() const
{
    return getUrl(QStringLiteral("wheelOfDestinyPlannerUrl"), QUrl(ProductHomePage));
}

QUrl TZarnoConfig::getFpsHistoryRecipientUrl() const
{
    return getUrl(QStringLiteral("fpsHistoryRecipient"), QUrl());
}

QUrl TZarnoConfig::getTutorialProgressWebServiceUrl() const
{
    return getUrl(QStringLiteral("tutorialProgressWebService"), QUrl());
}

QUrl TZarnoConfig::getCrashReportUrl() const
{
    return getUrl(QStringLiteral("crashReportUrl"), QUrl());
}

QUrl TZarnoConfig::getWebsiteUrl(const QString& Key) const
{
    const bool WithoutDefault = Key == QLatin1String("halvornUrl");
    return getUrl(Key, WithoutDefault ? QUrl() : QUrl(ProductHomePage));
}

uint32_t TZarnoConfig::getQsgAtlasWidth() const
{
    return getUnsignedWithMinimum(Graphics, QStringLiteral("qsgAtlasWidth"), 2048, 512);
}

uint32_t TZarnoConfig::getQsgAtlasHeight() const
{
    return getUnsignedWithMinimum(Graphics, QStringLiteral("qsgAtlasHeight"), 2048, 512);
}

QString TZarnoConfig::getRenderLoopType() const
{
    return value(Graphics, QStringLiteral("renderLoopType"), QStringLiteral("basic"), QMetaType::QString).toString();
}

uint32_t TZarnoConfig::getSpritesheetCacheSize() const
{
    return getUnsignedWithMinimum(
        Graphics, QStringLiteral("spritesheetCacheSize"), defaultSpritesheetCacheSize(totalPhysicalMemory()), 2);
}

uint32_t TZarnoConfig::getMaximumNumberOfEffects() const
{
    constexpr uint32_t Maximum = 800;
    const QString Key = QStringLiteral("maximumNumberOfEffects");
    const uint32_t Value = getUnsigned(Graphics, Key, 400);
    if (Value > Maximum) {
        writeBack(Graphics, Key, QVariant::fromValue<uint32_t>(Maximum));
        return Maximum;
    }
    return Value;
}

int64_t TZarnoConfig::getMissileFlyDelayMsec() const
{
    return getInt64(Graphics, QStringLiteral("missileFlyDelayMsec"), 150);
}

int64_t TZarnoConfig::getNumericalEffectDisplayDurationMsec() const
{
    return getInt64(Graphics, QStringLiteral("numericalEffectDisplayDurationMsec"), 1000);
}

int64_t TZarnoConfig::getNumericalEffectMergeDurationMsec() const
{
    return getInt64(Graphics, QStringLiteral("numericalEffectMergeDurationMsec"), 100);
}

int64_t TZarnoConfig::getTemporaryMarkDisplayDurationMsec() const
{
    return getInt64(Graphics, QStringLiteral("temporaryMarkDisplayDurationMsec"), 1000);
}

int64_t TZarnoConfig::getMillisecondsForAmbientLightChange() const
{
    return getInt64(Graphics, QStringLiteral("millisecondsForAmbientLightChange"), 10200);
}

int64_t TZarnoConfig::getFpsSampleRateMsec() const
{
    return getFpsHistoryInt64WithMinimum(QStringLiteral("sampleRateMsec"), 1000, 100);
}

int64_t TZarnoConfig::getFpsUploadRateSec() const
{
    return getFpsHistoryInt64WithMinimum(QStringLiteral("uploadRateSec"), 60, 1);
}

uint32_t TZarnoConfig::getMaxConcurrentDownloads() const
{
    return getUnsignedWithMinimum(Network, QStringLiteral("maxConcurrentDownloads"), 5, 1);
}

QString TZarnoConfig::getGameServerRsaModulusHex() const
{
    return value(Network, QStringLiteral("gameServerRsaModulus"),
        QString::fromLatin1(::shared::TRsaHelper::DefaultGameServerModulusHex), QMetaType::QString)
        .toString();
}

uint64_t TZarnoConfig::getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const
{
    return value(Movement, QStringLiteral("maxMillisecondsToFinishCurrentMovementBeforeSendNext"),
        QVariant::fromValue<qulonglong>(0), QMetaType::ULongLong)
        .toULongLong();
}

double TZarnoConfig::getMinPercentageOfCurrentMovementBeforeSendNext() const
{
    return value(Movement, QStringLiteral("minPercentageOfCurrentMovementBeforeSendNext"), 1.0, QMetaType::Double)
        .toDouble();
}

uint32_t TZarnoConfig::getMaxChatBacklogLength() const
{
    return getUnsignedWithMinimum(Chat, QStringLiteral("maxChatBacklogLength"), 1000, 5);
}

uint32_t TZarnoConfig::getMaxChatInputHistoryLength() const
{
    return getUnsignedWithMinimum(Chat, QStringLiteral("maxChatInputHistoryLength"), 1000, 1);
}

bool TZarnoConfig::getShowSpeechBubbleBoundingRect() const
{
    m_pSettings->beginGroup(Debug);
    const bool Value = m_pSettings->value(QStringLiteral("showSpeechBubbleBoundingRect"), false).toBool();
    m_pSettings->endGroup();
    return Value;
}

uint32_t TZarnoConfig::getSimulatedGameserverLag() const
{
    return getUnsigned(Debug, QStringLiteral("simulatedGameserverLag"), 0);
}

uint32_t TZarnoConfig::getSimulatedGameclientLag() const
{
    return getUnsigned(Debug, QStringLiteral("simulatedGameclientLag"), 0);
}

TSoundConfigurationDefaults TZarnoConfig::getSoundConfigurationDefaults()
{
    return TSoundConfigurationDefaults();
}

uint32_t TZarnoConfig::defaultSpritesheetCacheSize(uint64_t TotalPhysicalMemory)
{
    const uint64_t Budget = std::min(TotalPhysicalMemory / 2, SpritesheetMemoryCap);
    const uint64_t Sheets = Budget / SpritesheetBytes;
    return Sheets <= MinimumDefaultSpritesheetCacheSize ? MinimumDefaultSpritesheetCacheSize
                                                        : static_cast<uint32_t>(Sheets);
}

} // namespace zarno::config
