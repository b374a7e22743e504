#pragma once

#include <QVariantMap>

class QObject;
class QQmlEngine;
class QQuickItem;
class QUrl;

// The one way controllers build their Quick items from the embedded documents. Failures throw
// std::runtime_error carrying the component's error string; the caller decides what to show instead.
namespace zarno::qmlcomponents {

// The created item belongs to pOwner (QObject parent) and is shown inside pParentItem when that is not null.
QQuickItem* createQuickItemFromUrl(const QUrl& Url, QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pOwner);
// As createQuickItemFromUrl, with the properties set before completion so that bindings see them at once.
QQuickItem* createQuickItemFromUrlWithProperties(const QUrl& Url, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pOwner, const QVariantMap& InitialProperties);
// The full-size mouse shield whose "placeholder" child takes a dialog's content.
QQuickItem* createMouseShield(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pOwner);
// The first descendant item named "placeholder", at any depth; null when there is none.
QQuickItem* findPlaceholderItem(QObject* pRoot);

} // namespace zarno::qmlcomponents
