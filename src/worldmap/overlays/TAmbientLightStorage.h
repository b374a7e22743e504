#pragma once

#include "worldmap/overlays/TAmbientLight.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace zarno::worldmap {

// The open sky's light and the game's time of day. A new light is approached one unit per channel at a time,
// so that a change from 0 to 255 takes the transition time; the time of day is a reference point from which
// the current fraction of the game day (one real hour) is interpolated.
class TAmbientLightStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 GameDayMilliseconds = 3600000;

    explicit TAmbientLightStorage(qint64 TransitionTime);
    ~TAmbientLightStorage() override;

    virtual void update(qint64 Now);
    virtual void setAmbientLight(const TAmbientLight& Light);
    virtual TAmbientLight currentAmbientLight() const;
    // The current colour scaled by the intensity.
    virtual QColor effectiveAmbientColor() const;
    virtual void setNormalizedZarnoTimeOfDay(float Fraction);
    // Not wrapped at 1.
    virtual float interpolatedZarnoTimeOfDay() const;

Q_SIGNALS:
    void normalizedZarnoTimeOfDayWasChanged();
    void interpolatedZarnoTimeOfDayChanged();

private:
    qint64 m_TransitionTime = 0;
    quint8 m_CurrentIntensity = 0;
    QColor m_CurrentColor;
    std::unique_ptr<TAmbientLight> m_pTarget;
    qint64 m_AccumulatedTime = 0;
    qint64 m_LastUpdate = 0;
    qint64 m_DayReference = 0;
    QTimer m_Timer;
};

} // namespace zarno::worldmap
