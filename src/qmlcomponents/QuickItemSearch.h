#pragma once

#include <QList>
#include <QStringList>

class QPointF;
class QQuickItem;
class QString;

namespace zarno::qmlcomponents {

// The first visual descendant of pRoot with that object name, searched depth first; null when none or pRoot is null.
QQuickItem* findDescendantItem(QQuickItem* pRoot, const QString& ObjectName);
// Every visual descendant of pRoot with that object name, in the order of that search (the first is the one above);
// a match's own descendants are searched as well. Empty when none.
QList<QQuickItem*> findDescendantItems(QQuickItem* pRoot, const QString& ObjectName);
// pItem itself when it has that object name, else the first descendant findDescendantItem finds; null when neither
// or pItem is null. For callers that may hold the very item they ask for rather than an ancestor of it.
QQuickItem* findItemOrDescendant(QQuickItem* pItem, const QString& ObjectName);

// Every visual descendant of pRoot whose class or one of its base classes is one of the meta-object class names, in
// the order of a depth-first search; the root is left out.
QList<QQuickItem*> findDescendantItemsOfClass(QQuickItem* pRoot, const QStringList& ClassNames);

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
