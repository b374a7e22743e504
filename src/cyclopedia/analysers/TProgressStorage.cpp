/*
 * Feeds experience gains and the passing of time into two trackers, one for actual and one for
 * base experience, and draws the hourly graph from the actual one. Both trackers are moved to the
 * same time before a gain is added. The display settings live beside them and travel through
 * toJson and fromJson; a reset of the trackers leaves them alone.
 */
#include "cyclopedia/analysers/TProgressStorage.h"

#include "cyclopedia/analysers/TExperienceChangeTracker.h"
#include "shared/ScaleMaximum.h"
#include "shared/json/JsonValueReaders.h"

#include <QJsonValue>
#include <QVector2D>

#include <algorithm>

namespace zarno::cyclopedia {

namespace {

const QString ProgressGaugeVisibleKey = QStringLiteral("desiredExperienceGaugeVisible");
const QString ProgressGaugeTargetKey = QStringLiteral("experienceGaugeTargetValue");
const QString ProgressGraphVisibleKey = QStringLiteral("desiredXPGraphVisible");
const QString ProgressShowBaseXpKey = QStringLiteral("showBaseXp");

} // namespace

TProgressStorage::TProgressStorage()
    : m_pActualExperienceTracker(std::make_shared<TExperienceChangeTracker>())
    , m_pBaseExperienceTracker(std::make_shared<TExperienceChangeTracker>())
{
}

TProgressStorage::~TProgressStorage() = default;

QString TProgressStorage::getConfigurationName() const
{
    return QStringLiteral("xpanalyser");
}

QJsonObject TProgressStorage::toJson() const
{
    // Starts from the object last loaded and overwrites just the four known keys, which is how
    // unknown ones survive a save.
    QJsonObject Object = m_Configuration;
    Object.insert(ProgressGaugeVisibleKey, m_DesiredExperienceGaugeVisible);
    Object.insert(ProgressGaugeTargetKey, m_ExperienceGaugeTargetValue);
    Object.insert(ProgressGraphVisibleKey, m_DesiredXpGraphVisible);
    Object.insert(ProgressShowBaseXpKey, m_ShowBaseXp);
    return Object;
}

// Sets the fields directly instead of through the setters, so loading is not announced as a change
// from user input.
void TProgressStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
    m_DesiredExperienceGaugeVisible = ::shared::jsonGetBool(Object, ProgressGaugeVisibleKey, true);
    m_ExperienceGaugeTargetValue
        = ::shared::jsonGetDoubleClamped(Object, ProgressGaugeTargetKey, 0.1, 999999999.9, DefaultGaugeTarget);
    m_DesiredXpGraphVisible = ::shared::jsonGetBool(Object, ProgressGraphVisibleKey, true);
    m_ShowBaseXp = ::shared::jsonGetBool(Object, ProgressShowBaseXpKey, false);
}

// Both trackers are emptied before the first signal, so a listener never sees one cleared and the
// other still full.
void TProgressStorage::reset()
{
    m_pActualExperienceTracker->resetTracker();
    m_pBaseExperienceTracker->resetTracker();
    Q_EMIT experienceDataChanged();
    Q_EMIT experienceDataReset();
}

void TProgressStorage::setDesiredExperienceGaugeVisible(bool Visible)
{
    if (Visible != m_DesiredExperienceGaugeVisible) {
        m_DesiredExperienceGaugeVisible = Visible;
        Q_EMIT configurationChangedFromUserInput();
    }
}

void TProgressStorage::setExperienceGaugeTargetValue(double Value)
{
    if (Value != m_ExperienceGaugeTargetValue) {
        m_ExperienceGaugeTargetValue = Value;
        Q_EMIT configurationChangedFromUserInput();
    }
}

void TProgressStorage::setDesiredXpGraphVisible(bool Visible)
{
    if (Visible != m_DesiredXpGraphVisible) {
        m_DesiredXpGraphVisible = Visible;
        Q_EMIT configurationChangedFromUserInput();
    }
}

void TProgressStorage::setShowBaseXp(bool Show)
{
    if (Show != m_ShowBaseXp) {
        m_ShowBaseXp = Show;
        Q_EMIT configurationChangedFromUserInput();
    }
}

void TProgressStorage::computeExperienceGraph(QVariantList& Points, double& MaxY) const
{
    // The caller chooses the number of points by the size of the list; with none, MaxY stays as it
    // was.
    if (Points.isEmpty()) {
        return;
    }
    const QVariant First = Points.first();
    const float FirstX = First.canConvert<QVector2D>() ? First.value<QVector2D>().x() : 0.0F;
    const int Count = Points.size();
    double Largest = 0.0;
    for (int Index = 0; Index < Count; ++Index) {
        // With three points and a first x of 10, the points get x 10, 11 and 12 and the rates of
        // 120, 60 and 0 seconds ago.
        const int MinutesAgo = Count - 1 - Index;
        const double Rate = std::max(0.0, m_pActualExperienceTracker->experiencePerHourSecondsAgo(60 * MinutesAgo));
        Largest = std::max(Largest, Rate);
        Points[Index] = QVariant::fromValue(QVector2D(FirstX + static_cast<float>(Index), static_cast<float>(Rate)));
    }
    // MaxY goes in as the bound of the previous curve and comes out as the new one, so the caller
    // has to keep it between calls.
    MaxY = graphMaxY(MaxY, Largest);
}

double TProgressStorage::graphMaxY(double MaxY, double Largest)
{
    return zarno::shared::adjustScaleMaximum(MaxY, Largest);
}

std::shared_ptr<IExperiencePerHourProvider> TProgressStorage::experiencePerHourProvider() const
{
    // Shares the tracker itself, not a snapshot: later gains and resets show through the returned
    // pointer.
    return m_pActualExperienceTracker;
}

void TProgressStorage::onExperienceGained(zarno::game::TExperiencePoints BaseExperiencePoints,
    zarno::game::TExperiencePoints ActualExperiencePoints, const ::shared::TMilliseconds& CurrentTimestamp)
{
    // Brings the trackers to the time of the gain first; otherwise it would be booked at the time
    // of the last update. This call may emit experienceDataChanged itself, so one gain can raise
    // the signal twice.
    update(CurrentTimestamp);
    m_pBaseExperienceTracker->addExperience(BaseExperiencePoints);
    m_pActualExperienceTracker->addExperience(ActualExperiencePoints);
    Q_EMIT experienceDataChanged();
}

void TProgressStorage::update(const ::shared::TMilliseconds& Now)
{
    m_LastFrameTime = Now;
    // Both results are taken before the test, because calling advance inside the || would skip the
    // base tracker whenever the actual one changed.
    const bool ActualChanged = m_pActualExperienceTracker->advance(Now);
    const bool BaseChanged = m_pBaseExperienceTracker->advance(Now);
    if (ActualChanged || BaseChanged) {
        Q_EMIT experienceDataChanged();
    }
}

} // namespace zarno::cyclopedia
