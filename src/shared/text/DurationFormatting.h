#pragma once

#include <QString>

#include <utility>

// Durations in the client's forms: padded clock forms, the translated short forms of dialogs and tooltips, and the
// compact forms that fit a button or a badge.
namespace zarno::shared {

// "mm:ss" from seconds.
QString formatMinutesSeconds(int Seconds);
// "hh:mm" from seconds.
QString formatHoursMinutes(qint64 Seconds);
QString formatHoursAndMinutes(int Minutes);
// Minutes below an hour, else hours and minutes.
QString formatShortMinutesOrHours(int Minutes);
// Minutes below an hour, whole hours alone, else hours and minutes.
QString formatShortHoursOrMinutes(int Minutes);
// As formatShortMinutesOrHours up to a day, then days, hours and minutes.
QString formatShortDaysHoursMinutes(int Minutes);
QString formatShortMinutesSeconds(qint64 Seconds);
QString formatShortMinutesSecondsFromMilliseconds(qint64 Milliseconds);
// Minutes and seconds up to an hour, then days, hours and minutes.
QString formatDuration(qint64 Seconds);
// The largest unit alone, or with the next unit as two digits below ten of it: "1d01", "1h30", "2m05", "59s".
QString formatCompactDuration(qint64 Seconds);
// Whole seconds (rounded up) up to a minute, else whole minutes (rounded up).
QString formatMillisecondsAsText(qint64 Milliseconds);
// The countdown on action buttons: "9.5", "11", "1:05", "11m", "1h1".
QString formatCooldownTime(qint64 Milliseconds);
// The milliseconds around Milliseconds that formatCooldownTime writes alike, as [first, end): a view updated every
// frame formats the text again only when the time leaves them.
std::pair<qint64, qint64> cooldownTimeTextSpan(qint64 Milliseconds);
// The time until the prey list may be rerolled for free, as length variants where it has words.
QString formatPreyRerollTime(qint64 Seconds);

} // namespace zarno::shared
