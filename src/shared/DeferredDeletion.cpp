#include "shared/DeferredDeletion.h"

#include <QObject>
#include <QThread>

namespace shared {

void deleteLaterOrNow(QObject* pObject)
{
    if (pObject == nullptr) {
        return;
    }
    QThread* pCurrent = QThread::currentThread();
    if (pObject->thread() == pCurrent && pCurrent->loopLevel() == 0) {
        delete pObject;
    } else {
        pObject->deleteLater();
    }
}

} // namespace shared
