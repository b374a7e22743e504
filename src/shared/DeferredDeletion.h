#pragma once

class QObject;

namespace shared {

// deleteLater() while an event loop of the object's thread can still deliver it. Outside any running loop of its
// own thread (before the application's loop starts, or in Qt's last deferred-delete pass after it has ended, where
// a delete posted now is never delivered) the object is deleted at once, so that its destructor does run.
void deleteLaterOrNow(QObject* pObject);

} // namespace shared
