#pragma once

#include <QDateTime>

namespace zarno::gamewindow {

// The most recent daily server save: today at 10:00 Europe/Berlin, or the day before when Now is earlier.
QDateTime lastServerSaveDateTime(const QDateTime& Now);

} // namespace zarno::gamewindow
