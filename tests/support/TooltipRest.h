#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QTimerEvent>

namespace testsupport {

// The name under which a tooltip area keeps the timer of the pointer's rest.
inline QString tooltipDelayTimerName()
{
    return QStringLiteral("tooltipDelayTimer");
}

// The rest timers under Root, in its object tree and in its visual tree: the items that a repeater or a list makes
// are no QObject children of their parent.
inline void collectTooltipDelayTimers(const QObject* pRoot, QSet<QTimer*>& Timers)
{
    const auto Own = pRoot->findChildren<QTimer*>(tooltipDelayTimerName());
    for (QTimer* pTimer : Own) {
        Timers.insert(pTimer);
    }
    const auto Objects = pRoot->findChildren<QQuickItem*>();
    QList<const QQuickItem*> Items;
    if (const auto* pItem = qobject_cast<const QQuickItem*>(pRoot)) {
        Items.append(pItem);
    }
    for (const QQuickItem* pItem : Objects) {
        Items.append(pItem);
    }
    for (const QQuickItem* pItem : Items) {
        for (const QQuickItem* pChild : pItem->childItems()) {
            if (pChild->parent() != pItem) {
                collectTooltipDelayTimers(pChild, Timers);
            }
        }
    }
}

// Lets the rest of the pointer run out for every tooltip area under Root that is waiting, as if the pointer had
// stayed the whole delay: the test steps the areas' own timers instead of waiting for them. Answers how many were
// waiting.
inline int elapseTooltipDelays(const QObject* pRoot)
{
    QSet<QTimer*> Timers;
    collectTooltipDelayTimers(pRoot, Timers);
    int Elapsed = 0;
    for (QTimer* pTimer : Timers) {
        if (pTimer->isActive()) {
            QTimerEvent Event(pTimer->timerId());
            QCoreApplication::sendEvent(pTimer, &Event);
            ++Elapsed;
        }
    }
    // A view that shows a tooltip on behalf of items it covers keeps a QML timer under the same name.
    for (QObject* pObject : pRoot->findChildren<QObject*>(tooltipDelayTimerName())) {
        if (qobject_cast<QTimer*>(pObject) == nullptr && pObject->property("running").toBool()) {
            pObject->setProperty("running", false);
            QMetaObject::invokeMethod(pObject, "triggered");
            ++Elapsed;
        }
    }
    return Elapsed;
}

} // namespace testsupport
