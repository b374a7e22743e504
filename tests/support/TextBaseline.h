#pragma once

#include "qmlcomponents/QuickItemSearch.h"

#include <QPointF>
#include <QQuickItem>

namespace testsupport {

// Where the words of a text item stand in the window: the height of their baseline in scene coordinates, its
// vertical alignment within the item counted.
inline qreal sceneBaseline(const QQuickItem* pText)
{
    return pText->mapToScene(QPointF(0, pText->property("baselineOffset").toReal())).y();
}

// The words a control draws (a button's label): its first text item, null when it draws none.
inline QQuickItem* firstTextOf(QQuickItem* pControl)
{
    const QList<QQuickItem*> Texts = zarno::qmlcomponents::findDescendantItemsOfClass(pControl, { "QQuickText" });
    return Texts.isEmpty() ? nullptr : Texts.first();
}

} // namespace testsupport
