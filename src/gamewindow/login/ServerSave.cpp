/*
 * Finds the latest 10:00 of Berlin local time that is not after the given moment.
 */
#include "gamewindow/login/ServerSave.h"

#include <QTimeZone>

namespace zarno::gamewindow {

QDateTime lastServerSaveDateTime(const QDateTime& Now)
{
    const QTimeZone Berlin("Europe/Berlin");
    const QDateTime BerlinNow = Now.toTimeZone(Berlin);
    QDateTime Save(BerlinNow.date(), QTime(10, 0), Berlin);
    // At exactly 10:00 this is false, so today's save counts.
    if (BerlinNow < Save) {
        Save = QDateTime(BerlinNow.date().addDays(-1), QTime(10, 0), Berlin);
    }
    return Save;
}

} // namespace zarno::gamewindow
