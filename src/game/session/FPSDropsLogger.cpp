#include "game/session/FPSDropsLogger.h"

#include "config/EClientOption.h"
#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "shared/crash/ClientIdentity.h"
#include "shared/platform/IClockService.h"
#include "shared/platform/TClockService.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "shared/net/TJsonDocumentUploaderBase.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace zarno::game {

namespace {

constexpr qint64 WARM_UP_MILLISECONDS = 60000;
// A spike must take more than this many times the other frames of the window on average.
constexpr double SPIKE_FACTOR = 10.0;
constexpr int SPIKE_DATA_TYPE = 3;

} // namespace

FPSDropsLogger::FPSDropsLogger(const QUrl& Url, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_FrameDurations(WINDOW_SIZE)
    , m_Url(Url)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUploader(std::make_shared<::shared::TJsonDocumentUploaderBase>(
          nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>(nullptr)))
    , m_pClockService(pClockService ? std::move(pClockService) : std::make_shared<::shared::TClockService>())
{
    qRegisterMetaType<zarno::worldmap::TWorldMapCoordinate>();
    m_CreationTime = currentMilliseconds();
}

FPSDropsLogger::~FPSDropsLogger() = default;

void FPSDropsLogger::addFrameDuration(qint64 Duration)
{
    if (m_IsPaused) {
        return;
    }
    m_FrameDurationSum += Duration;
    if (m_FrameDurations.full()) {
        m_FrameDurationSum -= m_FrameDurations.front();
    }
    m_FrameDurations.push_back(Duration);

    if (currentMilliseconds() - m_CreationTime < WARM_UP_MILLISECONDS) {
        return;
    }
    if (!m_FrameDurations.full()) {
        return;
    }
    // Each frame is judged once, when it sits in the middle of a full window.
    const qint64 Candidate = m_FrameDurations[m_FrameDurations.size() / 2];
    const double OthersMean = static_cast<double>(m_FrameDurationSum - Candidate) / (WINDOW_SIZE - 1);
    if (static_cast<double>(Candidate) <= SPIKE_FACTOR * OthersMean) {
        return;
    }
    if (Candidate <= m_LongestReportedSpike) {
        return;
    }
    m_LongestReportedSpike = Candidate;
    m_pUploader->upload(m_Url, QJsonDocument(buildReport(Candidate)));
}

void FPSDropsLogger::clearFrameDurations()
{
    m_FrameDurations.clear();
    m_FrameDurationSum = 0;
}

void FPSDropsLogger::setPlayerPosition(const zarno::worldmap::TWorldMapCoordinate& Position)
{
    m_PlayerPosition = Position;
}

void FPSDropsLogger::setCharacterName(const QString& Name)
{
    m_CharacterName = Name;
}

void FPSDropsLogger::setWorldName(const QString& Name)
{
    m_WorldName = Name;
}

void FPSDropsLogger::onDialogVisibleChanged(bool Visible)
{
    if (Visible == m_IsPaused) {
        return;
    }
    m_IsPaused = Visible;
    // Frames drawn under a dialog say nothing about the game view; a full window is collected again afterwards.
    if (Visible) {
        clearFrameDurations();
    }
}

qint64 FPSDropsLogger::currentMilliseconds() const
{
    return m_pClockService->currentDateTime().toMSecsSinceEpoch();
}

QJsonObject FPSDropsLogger::buildReport(qint64 Spike) const
{
    const int Middle = static_cast<int>(m_FrameDurations.size() / 2);
    qint64 SumBefore = 0;
    for (int Index = 0; Index < Middle; ++Index) {
        SumBefore += m_FrameDurations[Index];
    }
    qint64 SumAfter = 0;
    for (int Index = Middle + 1; Index < WINDOW_SIZE; ++Index) {
        SumAfter += m_FrameDurations[Index];
    }
    using zarno::config::EClientOption;
    return QJsonObject {
        { QStringLiteral("dataType"), SPIKE_DATA_TYPE },
        { QStringLiteral("clientID"), ::shared::clientIdentifier() },
        { QStringLiteral("playerPosition"),
            QStringLiteral("%1,%2,%3").arg(m_PlayerPosition.x).arg(m_PlayerPosition.y).arg(m_PlayerPosition.z) },
        { QStringLiteral("characterName"), m_CharacterName },
        { QStringLiteral("worldName"), m_WorldName },
        { QStringLiteral("renderer"), zarno::config::qtRendererDisplayName(zarno::config::activeRenderer) },
        { QStringLiteral("lightEffectsActive"), m_pClientOptions->getBoolOption(EClientOption::lightEffectsEnabled) },
        { QStringLiteral("frameRateLimitActive"),
            m_pClientOptions->getBoolOption(EClientOption::frameRateLimitEnabled) },
        { QStringLiteral("frameRateLimit"), m_pClientOptions->getIntOption(EClientOption::frameRateLimit) },
        { QStringLiteral("vsyncActive"), m_pClientOptions->getBoolOption(EClientOption::vSyncEnabled) },
        { QStringLiteral("durationOfSpike"), Spike },
        { QStringLiteral("averageDurationBeforeSpike"), SumBefore / Middle },
        { QStringLiteral("averageDurationAfterSpike"), SumAfter / (WINDOW_SIZE - Middle - 1) },
    };
}

} // namespace zarno::game
