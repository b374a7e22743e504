#pragma once

#include <QList>
#include <QStringList>

class QPointF;
class QQuickItem;
class QString;

namespace zarno::qmlcomponents {

// The first visual descendant of pRoot with that object name, searched depth first; null when none.
QQuickItem* findDescendantItem(QQuickItem* pRoot, const QString& ObjectName);

// Whether the item's class or one of its base classes has exactly that meta-object class name; false for null.
bool inheritsClassName(const QQuickItem* pItem, const char* ClassName);
// The topmost visible, enabled item of the class under a scene point, among the items and their descendants:
// higher z first (equal z: the later sibling), children before their parent; a clipping item hides whatever of
// its children lies outside its clip rectangle. Null when none. Serves searches that Qt's own delivery cannot do,
// such as drops without a platform drag.
QQuickItem* findTopmostItemOfClass(const QPointF& ScenePoint, const QList<QQuickItem*>& Items, const char* ClassName);
// The same, taking only an item whose "keys" property holds one of the keys (any item when Keys is empty); an item
// that fails is passed over as if it were not there.
QQuickItem* findTopmostItemOfClassAcceptingKeys(
    const QPointF& ScenePoint, const QList<QQuickItem*>& Items, const char* ClassName, const QStringList& Keys);

} // namespace zarno::qmlcomponents
