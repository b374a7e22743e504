#pragma once

#include <QObject>
#include <QQuickItem>
#include <QVariant>

namespace testsupport {

// The controller of a sidebar widget of the given kind shown below Root (Root included), found through the widget
// items' "widgetController"; null when none is shown there.
template <typename TController> TController* widgetControllerBelow(QQuickItem* pRoot)
{
    if (pRoot == nullptr) {
        return nullptr;
    }
    if (auto* pController = qobject_cast<TController*>(pRoot->property("widgetController").value<QObject*>())) {
        return pController;
    }
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (auto* pController = widgetControllerBelow<TController>(pChild)) {
            return pController;
        }
    }
    return nullptr;
}

} // namespace testsupport
