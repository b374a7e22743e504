/*
 * Builds Quick items from QML documents and turns a failure at any stage into a
 * std::runtime_error. The public creation functions all end in one helper, which loads the
 * document, begins creation, sets parents and initial properties, and only then completes it. The
 * mouse shield is an ordinary item made from a fixed document, and its content slot is found by
 * object name.
 */
#include "qmlcomponents/ComponentCreation.h"

#include "qmlcomponents/QmlComponentsLogging.h"
#include "qmlcomponents/QuickItemSearch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <stdexcept>

namespace zarno::qmlcomponents {

namespace {

const QString MouseShieldDocument = QStringLiteral("qrc:/qmlcomponents/ZarnoMouseShield.qml");

QQuickItem* createItemOfComponentCreation(const QUrl& Url, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pOwner, const QVariantMap& InitialProperties)
{
    QQmlComponent Component(pEngine);
    Component.loadUrl(Url);
    if (Component.isError()) {
        qCCritical(lcQmlComponents).nospace() << "Component creation error for " << Url.url() << "\n"
                                              << Component.errors();
        throw std::runtime_error(Component.errorString().toStdString());
    }
    // Creation is split in two so that parents and properties can be set in between; every object
    // begun here must also be completed, even one that is about to be deleted.
    QObject* pObject = Component.beginCreate(pEngine->rootContext());
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    if (pItem == nullptr) {
        // A root that is no Quick item could never be shown; it must not linger half-built either.
        if (pObject != nullptr) {
            Component.completeCreate();
            delete pObject;
        }
        // The component has an error text of its own only if creation itself failed; a root of the
        // wrong type is no error to Qt and needs its own message.
        const QString Error = Component.isError()
            ? Component.errorString()
            : QStringLiteral("The root object of %1 is not a Qt Quick item").arg(Url.url());
        throw std::runtime_error(Error.toStdString());
    }
    // The QObject parent decides who deletes the item, while the parent item below only places it
    // in the scene; with a null pParentItem the item exists but is not shown.
    pItem->setParent(pOwner);
    if (pParentItem != nullptr) {
        pItem->setParentItem(pParentItem);
    }
    for (auto Entry = InitialProperties.constBegin(); Entry != InitialProperties.constEnd(); ++Entry) {
        // A name the document does not declare raises no error: setProperty then just adds a
        // dynamic property that the document's bindings do not see.
        pItem->setProperty(Entry.key().toUtf8().constData(), Entry.value());
    }
    Component.completeCreate();
    if (Component.isError()) {
        pItem->deleteLater();
        throw std::runtime_error(Component.errorString().toStdString());
    }
    return pItem;
}

} // namespace

QQuickItem* createQuickItemFromUrl(const QUrl& Url, QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pOwner)
{
    return createItemOfComponentCreation(Url, pEngine, pParentItem, pOwner, {});
}

QQuickItem* createQuickItemFromUrlWithProperties(const QUrl& Url, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pOwner, const QVariantMap& InitialProperties)
{
    return createItemOfComponentCreation(Url, pEngine, pParentItem, pOwner, InitialProperties);
}

QQuickItem* createMouseShield(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pOwner)
{
    return createQuickItemFromUrl(QUrl(MouseShieldDocument), pEngine, pParentItem, pOwner);
}

QQuickItem* findPlaceholderItem(QObject* pRoot)
{
    auto* pRootItem = qobject_cast<QQuickItem*>(pRoot);
    return pRootItem != nullptr ? findDescendantItem(pRootItem, QStringLiteral("placeholder")) : nullptr;
}

} // namespace zarno::qmlcomponents
