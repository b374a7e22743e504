#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"

namespace zarno::qmlcomponents {

TQmlIncubatorWithCallbackOnReady::TQmlIncubatorWithCallbackOnReady()
    : QQmlIncubator(QQmlIncubator::Asynchronous)
{
}

TQmlIncubatorWithCallbackOnReady::~TQmlIncubatorWithCallbackOnReady()
{
    // The callback may capture the waiting controller; it goes before the incubation it belongs to.
    m_CallbackOnReady = nullptr;
}

void TQmlIncubatorWithCallbackOnReady::statusChanged(QQmlIncubator::Status Status)
{
    QQmlIncubator::statusChanged(Status);
    if (Status == QQmlIncubator::Ready && m_CallbackOnReady) {
        m_CallbackOnReady();
    }
}

} // namespace zarno::qmlcomponents
