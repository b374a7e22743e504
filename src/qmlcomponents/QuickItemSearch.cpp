/*
 * Searches the visual item tree by object name, by class name or by position in the scene. The
 * name and class searches walk childItems() depth first and test a child before its descendants,
 * which makes the first hit of the single search the first entry of the list search. The position
 * search runs the other way: it goes from the top of the stacking order down and asks children
 * before their parent. Class tests share inheritsClassName, which compares meta-object names and
 * so needs no C++ type.
 */
#include "qmlcomponents/QuickItemSearch.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QVariant>

#include <algorithm>
#include <cstring>

namespace zarno::qmlcomponents {

namespace {

// One common key is enough, compared case-sensitively. With no keys asked for, every item passes;
// with keys asked for, an item without a "keys" property fails.
bool quickItemSearchAcceptsKeys(const QQuickItem* pItem, const QStringList* pKeys)
{
    if (pKeys == nullptr || pKeys->isEmpty()) {
        return true;
    }
    const QVariant ItemKeys = pItem->property("keys");
    if (!ItemKeys.isValid()) {
        return false;
    }
    const QStringList AcceptedKeys = ItemKeys.toStringList();
    return std::any_of(pKeys->cbegin(), pKeys->cend(),
        [&AcceptedKeys](const QString& Key) { return AcceptedKeys.contains(Key, Qt::CaseSensitive); });
}

QQuickItem* quickItemSearchTopmost(
    const QPointF& ScenePoint, const QList<QQuickItem*>& Items, const char* ClassName, const QStringList* pKeys)
{
    QList<QQuickItem*> Sorted = Items;
    // Sorted by ascending z and then walked backwards. The sort must be stable so that among equal
    // z the later sibling comes first: A, B, C with z 0, 1, 0 sort to A, C, B and are visited as
    // B, C, A.
    std::stable_sort(Sorted.begin(), Sorted.end(),
        [](const QQuickItem* pLeft, const QQuickItem* pRight) { return pLeft->z() < pRight->z(); });
    for (auto It = Sorted.crbegin(); It != Sorted.crend(); ++It) {
        QQuickItem* pItem = *It;
        // Skipping here drops the whole subtree, so a visible child of a disabled item is not
        // looked at either.
        if (pItem == nullptr || !pItem->isVisible() || !pItem->isEnabled()) {
            continue;
        }
        const QPointF LocalPoint = pItem->mapFromScene(ScenePoint);
        // Both the point and the clip rectangle are in the item's own coordinates. Without
        // clipping the children are searched even if the point lies outside this item, since they
        // may reach beyond its bounds.
        if (pItem->clip() && !pItem->clipRect().contains(LocalPoint)) {
            continue;
        }
        const QList<QQuickItem*> Children = pItem->childItems();
        if (!Children.isEmpty()) {
            if (QQuickItem* pFound = quickItemSearchTopmost(ScenePoint, Children, ClassName, pKeys)) {
                return pFound;
            }
        }
        // Reached only when no descendant matched. An item that fails one of these tests does not
        // end the search; the next lower sibling gets its turn.
        if (pItem->contains(LocalPoint) && inheritsClassName(pItem, ClassName)
            && quickItemSearchAcceptsKeys(pItem, pKeys)) {
            return pItem;
        }
    }
    return nullptr;
}

void quickItemSearchCollectNamed(QQuickItem* pItem, const QString& ObjectName, QList<QQuickItem*>& Found)
{
    for (QQuickItem* pChild : pItem->childItems()) {
        if (pChild->objectName() == ObjectName) {
            Found.append(pChild);
        }
        quickItemSearchCollectNamed(pChild, ObjectName, Found);
    }
}

void quickItemSearchCollectOfClass(QQuickItem* pItem, const QList<QByteArray>& ClassNames, QList<QQuickItem*>& Found)
{
    for (QQuickItem* pChild : pItem->childItems()) {
        // any_of adds a child once, even if several of the names occur in its class chain.
        if (std::any_of(ClassNames.cbegin(), ClassNames.cend(),
                [pChild](const QByteArray& ClassName) { return inheritsClassName(pChild, ClassName.constData()); })) {
            Found.append(pChild);
        }
        quickItemSearchCollectOfClass(pChild, ClassNames, Found);
    }
}

} // namespace

QQuickItem* findDescendantItem(QQuickItem* pRoot, const QString& ObjectName)
{
    if (pRoot == nullptr) {
        return nullptr;
    }
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (pChild->objectName() == ObjectName) {
            return pChild;
        }
        // The whole subtree of a child is searched before its next sibling, so a deep match under
        // the first child wins over a direct second child.
        if (QQuickItem* pFound = findDescendantItem(pChild, ObjectName)) {
            return pFound;
        }
    }
    return nullptr;
}

QList<QQuickItem*> findDescendantItems(QQuickItem* pRoot, const QString& ObjectName)
{
    QList<QQuickItem*> Found;
    if (pRoot != nullptr) {
        quickItemSearchCollectNamed(pRoot, ObjectName, Found);
    }
    return Found;
}

QList<QQuickItem*> findDescendantItemsOfClass(QQuickItem* pRoot, const QStringList& ClassNames)
{
    QList<QByteArray> Names;
    for (const QString& ClassName : ClassNames) {
        // Converted once up front, because the recursion compares the names as plain bytes for
        // every item and every class in its chain.
        Names.append(ClassName.toLatin1());
    }
    QList<QQuickItem*> Found;
    if (pRoot != nullptr) {
        quickItemSearchCollectOfClass(pRoot, Names, Found);
    }
    return Found;
}

QQuickItem* findItemOrDescendant(QQuickItem* pItem, const QString& ObjectName)
{
    if (pItem != nullptr && pItem->objectName() == ObjectName) {
        return pItem;
    }
    return findDescendantItem(pItem, ObjectName);
}

bool inheritsClassName(const QQuickItem* pItem, const char* ClassName)
{
    if (pItem == nullptr || ClassName == nullptr) {
        return false;
    }
    // Goes from the item's own class up to the root class. The match is on the full name, so a
    // class declared in a namespace has to be asked for with its namespace.
    for (const QMetaObject* pMeta = pItem->metaObject(); pMeta != nullptr; pMeta = pMeta->superClass()) {
        if (std::strcmp(pMeta->className(), ClassName) == 0) {
            return true;
        }
    }
    return false;
}

QQuickItem* findTopmostItemOfClass(const QPointF& ScenePoint, const QList<QQuickItem*>& Items, const char* ClassName)
{
    return quickItemSearchTopmost(ScenePoint, Items, ClassName, nullptr);
}

QQuickItem* findTopmostItemOfClassAcceptingKeys(
    const QPointF& ScenePoint, const QList<QQuickItem*>& Items, const char* ClassName, const QStringList& Keys)
{
    return quickItemSearchTopmost(ScenePoint, Items, ClassName, &Keys);
}

} // namespace zarno::qmlcomponents
