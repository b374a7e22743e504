#pragma once

class QQuickItem;
class QString;

namespace zarno::qmlcomponents {

// The first visual descendant of pRoot with that object name, searched depth first; null when none.
QQuickItem* findDescendantItem(QQuickItem* pRoot, const QString& ObjectName);

} // namespace zarno::qmlcomponents
