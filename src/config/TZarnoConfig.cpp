/*
 * Reads single settings out of config.ini through one shared QSettings object and returns them
 * typed. Most getters only name a section, a key, a default and perhaps a bound, and pass them to
 * value(), which looks the key up and converts it. A bounded getter then checks the number and
 * calls writeBack() when it is out of range, so a getter can change the settings although it is
 * const. Values are not cached here; a later call looks its key up again. One default, the sprite
 * sheet cache size, is worked out from the machine's memory.
 */
#include "config/TZarnoConfig.h"

#include "config/ConfigIniKeys.h"

#include "shared/crypto/TRsaHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"

#include <QSettings>
#include <QVariant>

#include <unistd.h>

namespace zarno::config {

namespace {

const QString& Urls = configini::SectionUrls;
const QString& Graphics = configini::SectionGraphics;
const QString& FpsHistory = configini::SectionFpsHistory;
const QString& Network = configini::SectionNetwork;
const QString& Movement = configini::SectionMovement;
const QString& Chat = configini::SectionChat;
const QString& Debug = configini::SectionDebug;

// 589,824 bytes for one sheet; the ULL factors keep the arithmetic in 64 bits, like the memory
// budget it divides.
constexpr uint64_t SpritesheetBytes = 384ULL * 384ULL * 4ULL;
constexpr uint64_t SpritesheetMemoryCap = 512ULL * 1024ULL * 1024ULL;
// Bounds the computed default only. A configured cache size may be as low as 2, see
// getSpritesheetCacheSize().
constexpr uint32_t MinimumDefaultSpritesheetCacheSize = 350;

// Returns 0 when the system does not report its memory; defaultSpritesheetCacheSize() turns that 0
// into its floor of 350 sheets.
uint64_t totalPhysicalMemory()
{
    const long Pages = sysconf(_SC_PHYS_PAGES);
    const long PageSize = sysconf(_SC_PAGESIZE);
    // sysconf() reports failure as -1, which the casts below would turn into a huge unsigned
    // number.
    if (Pages <= 0 || PageSize <= 0) {
        return 0;
    }
    // Both factors are widened before the multiplication, since the product can exceed a 32-bit
    // long.
    return static_cast<uint64_t>(Pages) * static_cast<uint64_t>(PageSize);
}

} // namespace

const QString TZarnoConfig::ProductHomePage = QStringLiteral("https://www.example.invalid/");

// The helper is used during construction only and is not kept; it must not be null.
TZarnoConfig::TZarnoConfig(const std::shared_ptr<zarno::shared::TZarnoFileSystemHelper>& pFileSystemHelper)
    : m_pSettings(pFileSystemHelper->createConfigSettings())
{
}

TZarnoConfig::~TZarnoConfig() = default;

// The common read path. The caller passes the wanted type as a QMetaType id and should give a
// default of that same type, so that a missing key needs no conversion.
QVariant TZarnoConfig::value(const QString& Section, const QString& Key, const QVariant& Default, int Type) const
{
    // The group is state of the shared settings object, so it must be closed again before anything
    // else is read; a group left open would prefix the keys of later lookups.
    m_pSettings->beginGroup(Section);
    QVariant Value = m_pSettings->value(Key, Default);
    m_pSettings->endGroup();
    if (Value.userType() != Type && !Value.convert(Type)) {
        // Text that does not convert reads as 0 of the key's type, not as the default.
        Value = QVariant(Type, nullptr);
    }
    return Value;
}

// Stores a corrected value under the key it was read from, so the next read finds it within bounds
// and does not write again.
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

// A missing key normally leaves the file alone, because the defaults passed in this file are not
// below their minimum. With default 2048 and minimum 512, a missing key gives 2048, a stored 100
// gives 512, and the text "abc" reads as 0 and therefore also gives 512, not 2048.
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

// The default is wrapped as qlonglong because int64_t may be plain long, which has a different
// type id from the LongLong asked for here.
int64_t TZarnoConfig::getInt64(const QString& Section, const QString& Key, const int64_t& Default) const
{
    return value(Section, Key, QVariant::fromValue<qlonglong>(Default), QMetaType::LongLong).toLongLong();
}

// The signed counterpart of getUnsignedWithMinimum(), tied to the FPS history section; negative
// values are raised to the minimum too.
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
    return getUrl(configini::KeyLoginWebService, QUrl());
}

QUrl TZarnoConfig::getClientWebServiceUrl() const
{
    return getUrl(configini::KeyClientWebService, QUrl());
}

QUrl TZarnoConfig::getAccountCreationClientServicesUrl() const
{
    return getUrl(configini::KeyAccountCreationClientServices, QUrl());
}

QUrl TZarnoConfig::getAccountCreationRecaptchaV2ContentUrl() const
{
    return getUrl(configini::KeyAccountCreationClientServicesRecaptchaV2Content, QUrl());
}

QUrl TZarnoConfig::getAccountCreationRecaptchaV3ContentUrl() const
{
    return getUrl(configini::KeyAccountCreationClientServicesRecaptchaV3Content, QUrl());
}

QUrl TZarnoConfig::getHintsUrl() const
{
    return getUrl(configini::KeyHintsUrl, QUrl());
}

QUrl TZarnoConfig::getWheelOfDestinyPlannerUrl() const
{
    return getUrl(configini::KeyWheelOfDestinyPlannerUrl, QUrl(ProductHomePage));
}

QUrl TZarnoConfig::getFpsHistoryRecipientUrl() const
{
    return getUrl(configini::KeyFpsHistoryRecipient, QUrl());
}

QUrl TZarnoConfig::getTutorialProgressWebServiceUrl() const
{
    return getUrl(configini::KeyTutorialProgressWebService, QUrl());
}

QUrl TZarnoConfig::getCrashReportUrl() const
{
    return getUrl(configini::KeyCrashReportUrl, QUrl());
}

QUrl TZarnoConfig::getWebsiteUrl(const QString& Key) const
{
    // The default matters only when the key is absent; a stored link wins for this key as for the
    // others.
    const bool WithoutDefault = Key == configini::KeyHalvornUrl;
    return getUrl(Key, WithoutDefault ? QUrl() : QUrl(ProductHomePage));
}

uint32_t TZarnoConfig::getQsgAtlasWidth() const
{
    return getUnsignedWithMinimum(Graphics, configini::KeyQsgAtlasWidth, 2048, 512);
}

uint32_t TZarnoConfig::getQsgAtlasHeight() const
{
    return getUnsignedWithMinimum(Graphics, configini::KeyQsgAtlasHeight, 2048, 512);
}

QString TZarnoConfig::getRenderLoopType() const
{
    return value(Graphics, configini::KeyRenderLoopType, QStringLiteral("basic"), QMetaType::QString).toString();
}

uint32_t TZarnoConfig::getSpritesheetCacheSize() const
{
    // The memory-based default is computed on each call, even when the key is present and the
    // default goes unused.
    return getUnsignedWithMinimum(
        Graphics, configini::KeySpritesheetCacheSize, defaultSpritesheetCacheSize(totalPhysicalMemory()), 2);
}

// Bounded from above instead of below: a stored 1200 is corrected to 800, while 0 is accepted and
// returned.
uint32_t TZarnoConfig::getMaximumNumberOfEffects() const
{
    constexpr uint32_t Maximum = 800;
    const QString Key = configini::KeyMaximumNumberOfEffects;
    const uint32_t Value = getUnsigned(Graphics, Key, 400);
    if (Value > Maximum) {
        writeBack(Graphics, Key, QVariant::fromValue<uint32_t>(Maximum));
        return Maximum;
    }
    return Value;
}

// No bound applies here or in the four getters that follow, so a stored zero or negative number
// reaches the caller as it is.
int64_t TZarnoConfig::getMissileFlyDelayMsec() const
{
    return getInt64(Graphics, configini::KeyMissileFlyDelayMsec, 150);
}

int64_t TZarnoConfig::getNumericalEffectDisplayDurationMsec() const
{
    return getInt64(Graphics, configini::KeyNumericalEffectDisplayDurationMsec, 1000);
}

int64_t TZarnoConfig::getNumericalEffectMergeDurationMsec() const
{
    return getInt64(Graphics, configini::KeyNumericalEffectMergeDurationMsec, 100);
}

int64_t TZarnoConfig::getTemporaryMarkDisplayDurationMsec() const
{
    return getInt64(Graphics, configini::KeyTemporaryMarkDisplayDurationMsec, 1000);
}

int64_t TZarnoConfig::getMillisecondsForAmbientLightChange() const
{
    return getInt64(Graphics, configini::KeyMillisecondsForAmbientLightChange, 10200);
}

int64_t TZarnoConfig::getFpsSampleRateMsec() const
{
    return getFpsHistoryInt64WithMinimum(configini::KeySampleRateMsec, 1000, 100);
}

int64_t TZarnoConfig::getFpsUploadRateSec() const
{
    return getFpsHistoryInt64WithMinimum(configini::KeyUploadRateSec, 60, 1);
}

uint32_t TZarnoConfig::getMaxConcurrentDownloads() const
{
    return getUnsignedWithMinimum(Network, configini::KeyMaxConcurrentDownloads, 5, 1);
}

// The result counts megabytes, so a caller turning it into bytes needs 64 bits: 4096 megabytes no
// longer fit into 32.
uint32_t TZarnoConfig::getMaxSessiondumpMegabytes() const
{
    return getUnsignedWithMinimum(Network, configini::KeyMaxSessiondumpMegabytes, 1024, 1);
}

uint32_t TZarnoConfig::getTutorialHintsTimeoutMilliseconds() const
{
    return getUnsignedWithMinimum(Network, configini::KeyTutorialHintsTimeoutMilliseconds, 10000, 1);
}

uint32_t TZarnoConfig::getMaxSessiondumpPacketKilobytes() const
{
    return getUnsignedWithMinimum(Network, configini::KeyMaxSessiondumpPacketKilobytes, 65536, 64);
}

// A configured modulus replaces the compiled-in one as a whole. The text is passed on without
// being parsed.
QString TZarnoConfig::getGameServerRsaModulusHex() const
{
    return value(Network, configini::KeyGameServerRsaModulus,
        QString::fromLatin1(::shared::TRsaHelper::DefaultGameServerModulusHex), QMetaType::QString)
        .toString();
}

uint64_t TZarnoConfig::getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const
{
    return value(Movement, configini::KeyMaxMillisecondsToFinishCurrentMovementBeforeSendNext,
        QVariant::fromValue<qulonglong>(0), QMetaType::ULongLong)
        .toULongLong();
}

// Text that is not a number gives 0.0 here, which differs from the 1.0 of a missing key.
double TZarnoConfig::getMinPercentageOfCurrentMovementBeforeSendNext() const
{
    return value(Movement, configini::KeyMinPercentageOfCurrentMovementBeforeSendNext, 1.0, QMetaType::Double)
        .toDouble();
}

uint32_t TZarnoConfig::getMaxChatBacklogLength() const
{
    return getUnsignedWithMinimum(Chat, configini::KeyMaxChatBacklogLength, 1000, 5);
}

uint32_t TZarnoConfig::getMaxChatInputHistoryLength() const
{
    return getUnsignedWithMinimum(Chat, configini::KeyMaxChatInputHistoryLength, 1000, 1);
}

bool TZarnoConfig::getShowSpeechBubbleBoundingRect() const
{
    m_pSettings->beginGroup(Debug);
    // Goes by QVariant's own rule for text: empty, "0" and "false" are false and other text, such
    // as "yes", is true.
    const bool Value = m_pSettings->value(configini::KeyShowSpeechBubbleBoundingRect, false).toBool();
    m_pSettings->endGroup();
    return Value;
}

uint32_t TZarnoConfig::getSimulatedGameserverLag() const
{
    return getUnsigned(Debug, configini::KeySimulatedGameserverLag, 0);
}

uint32_t TZarnoConfig::getSimulatedGameclientLag() const
{
    return getUnsigned(Debug, configini::KeySimulatedGameclientLag, 0);
}

// Needs no settings object; the values are the member initialisers of TSoundSettings, so a default
// is changed there.
TSoundSettings TZarnoConfig::getSoundConfigurationDefaults()
{
    return TSoundSettings();
}

// With 512 MiB of memory the budget is 256 MiB, which holds 455 whole sheets. From 1 GiB upwards
// the cap applies and the result stays at 910. Below roughly 395 MiB, or with 0 for unknown
// memory, the floor of 350 applies even though it exceeds half the memory.
uint32_t TZarnoConfig::defaultSpritesheetCacheSize(uint64_t TotalPhysicalMemory)
{
    const uint64_t Budget = std::min(TotalPhysicalMemory / 2, SpritesheetMemoryCap);
    const uint64_t Sheets = Budget / SpritesheetBytes;
    // The cast loses nothing, as the cap keeps the count at 910 or less.
    return Sheets <= MinimumDefaultSpritesheetCacheSize ? MinimumDefaultSpritesheetCacheSize
                                                        : static_cast<uint32_t>(Sheets);
}

} // namespace zarno::config
