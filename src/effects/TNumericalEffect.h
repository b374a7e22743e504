#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QColor>
#include <QtGlobal>

#include <memory>

namespace zarno::animation {
class TDurationTween;
}

namespace zarno::effects {

// An amount floating over a field for the display duration; numbers of one colour on one field that start
// within the merge duration of each other add up in the older one.
class TNumericalEffect
{
public:
    TNumericalEffect(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate, qint64 Value, const QColor& Color, qint64 StartTime);
    virtual ~TNumericalEffect();

    virtual zarno::worldmap::TWorldMapCoordinate getCoordinate() const;
    virtual QColor getColor() const;
    virtual qint64 getValue() const;
    virtual qint64 getStartTime() const;
    // True only on the call that finishes it.
    virtual bool update(qint64 Now);
    virtual bool isFinished() const;
    virtual double getProgress() const;
    // Absorbs Other's amount when the two can merge; the absorbing effect keeps its own timing.
    virtual bool mergeWith(const TNumericalEffect& Other);
    virtual bool canMergeWith(const TNumericalEffect& Other) const;

    // Set by the client core from the configuration before any session exists.
    static void setDisplayDuration(qint64 Milliseconds);
    static void setMergeDuration(qint64 Milliseconds);
    static qint64 displayDuration();
    static qint64 mergeDuration();

private:
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
    qint64 m_Value = 0;
    QColor m_Color;
    std::shared_ptr<zarno::animation::TDurationTween> m_pTiming;
};

} // namespace zarno::effects
