#include "qmlcomponents/QuickItemSearch.h"

#include <QQuickItem>

namespace zarno::qmlcomponents {

QQuickItem* findDescendantItem(QQuickItem* pRoot, const QString& ObjectName)
{
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (pChild->objectName() == ObjectName) {
            return pChild;
        }
        if (QQuickItem* pFound = findDescendantItem(pChild, ObjectName)) {
            return pFound;
        }
    }
    return nullptr;
}

} // namespace zarno::qmlcomponents
