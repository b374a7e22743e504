/*
 * Keeps a current light that follows a target light, and a day reference from which the time of
 * day is computed. Setting a light normally changes just the target; update() then moves the
 * current values by whole steps and records the time it was given. The time of day is measured
 * against that recorded time, so it advances only through update().
 */
#include "worldmap/overlays/TAmbientLightStorage.h"

#include <algorithm>

namespace zarno::worldmap {

namespace {

// One unit toward the target.
int ambientLightStepToward(int Current, int Target)
{
    return Current < Target ? Current + 1 : (Current > Target ? Current - 1 : Current);
}

} // namespace

TAmbientLightStorage::TAmbientLightStorage(qint64 TransitionTime)
    : m_TransitionTime(TransitionTime)
{
    m_Timer.setInterval(10000);
    // The timer changes no state; it tells listeners every ten seconds to read the fraction again.
    connect(&m_Timer, &QTimer::timeout, this, &TAmbientLightStorage::interpolatedZarnoTimeOfDayChanged);
    m_Timer.start();
}

TAmbientLightStorage::~TAmbientLightStorage() = default;

void TAmbientLightStorage::setAmbientLight(const TAmbientLight& Light)
{
    // During a transition only the target is replaced, so the current light carries on from where
    // it stands without a jump.
    if (m_pTarget && m_TransitionTime > 0) {
        *m_pTarget = Light;
        return;
    }
    // The first light, or no transition at all: it applies at once.
    m_pTarget = std::make_unique<TAmbientLight>(Light);
    m_CurrentIntensity = Light.intensity;
    m_CurrentColor = Light.color;
}

void TAmbientLightStorage::update(qint64 Now)
{
    // A clock that runs backwards counts as no time, and a long gap as one transition at most,
    // which bounds the number of steps below.
    const qint64 Delta = std::clamp<qint64>(Now - m_LastUpdate, 0, std::max<qint64>(m_TransitionTime, 0));
    m_AccumulatedTime += Delta;
    // Without a transition time every light is already applied; there is no step to divide by.
    if (m_pTarget && m_TransitionTime > 0) {
        const double Step = double(m_TransitionTime) / 255.0;
        // With a transition of 5100 ms a step takes 20 ms: 50 ms accumulated give two steps, and
        // the remaining 10 ms stay for the next update.
        const qint64 Count = static_cast<qint64>(double(m_AccumulatedTime) / Step);
        const QColor& Target = m_pTarget->color;
        for (qint64 Index = 0; Index < Count; ++Index) {
            m_CurrentIntensity = static_cast<quint8>(ambientLightStepToward(m_CurrentIntensity, m_pTarget->intensity));
            // A target without a valid colour changes the intensity alone.
            if (Target.isValid()) {
                m_CurrentColor = QColor(ambientLightStepToward(m_CurrentColor.red(), Target.red()),
                    ambientLightStepToward(m_CurrentColor.green(), Target.green()),
                    ambientLightStepToward(m_CurrentColor.blue(), Target.blue()));
            }
        }
        m_AccumulatedTime -= static_cast<qint64>(double(Count) * Step);
    }
    m_LastUpdate = Now;
}

TAmbientLight TAmbientLightStorage::currentAmbientLight() const
{
    return TAmbientLight { m_CurrentIntensity, m_CurrentColor };
}

QColor TAmbientLightStorage::effectiveAmbientColor() const
{
    const int Intensity = m_CurrentIntensity;
    // Multiplying before dividing keeps the precision of the integers: intensity 128 and red 200
    // give 25600 / 255 = 100.
    return QColor(Intensity * m_CurrentColor.red() / 255, Intensity * m_CurrentColor.green() / 255,
        Intensity * m_CurrentColor.blue() / 255, 255);
}

void TAmbientLightStorage::setNormalizedZarnoTimeOfDay(float Fraction)
{
    // A fraction below 0 (or not a number) would make the unsigned conversion undefined; it counts as midnight.
    const float Scaled = Fraction * float(GameDayMilliseconds);
    const quint64 Offset = Scaled > 0.0f ? static_cast<quint64>(Scaled) : 0;
    // A fraction of 0.25 puts the reference 900000 ms before the last update; half an hour of
    // updates later the fraction reads 0.75.
    m_DayReference = m_LastUpdate - static_cast<qint64>(Offset);
    Q_EMIT normalizedZarnoTimeOfDayWasChanged();
}

float TAmbientLightStorage::interpolatedZarnoTimeOfDay() const
{
    return float(m_LastUpdate - m_DayReference) / float(GameDayMilliseconds);
}

} // namespace zarno::worldmap
