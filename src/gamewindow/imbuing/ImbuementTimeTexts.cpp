/*
 * Turns the remaining milliseconds of an imbuement into its display text and its wear class, both
 * by whole units rounded down.
 */
#include "gamewindow/imbuing/ImbuementTimeTexts.h"

#include "shared/text/DurationFormatting.h"

namespace zarno::gamewindow {

namespace {

constexpr qint64 ImbuementHourMs = 3'600'000;

} // namespace

QString formatRemainingTimeText(qint64 RemainingMilliseconds)
{
    const qint64 Seconds = RemainingMilliseconds / 1000;
    return zarno::shared::formatDuration(Seconds) + QChar(0x9C) + zarno::shared::formatCompactDuration(Seconds);
}

zarno::qmlcomponents::TZarnoEnumsQmlType::EVisualizationType visualizationOfRemainingTime(qint64 RemainingMilliseconds)
{
    using EVisualization = zarno::qmlcomponents::TZarnoEnumsQmlType::EVisualizationType;
    // The division drops the rest: 3'599'999 ms gives 0 hours and is almost gone, while 3'600'000
    // ms gives 1 and is used.
    const qint64 Hours = RemainingMilliseconds / ImbuementHourMs;
    if (Hours < 1) {
        return EVisualization::AlmostGone;
    }
    return Hours < 3 ? EVisualization::Used : EVisualization::AlmostNew;
}

} // namespace zarno::gamewindow
