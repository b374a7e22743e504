#pragma once

#include "qmlcomponents/appearance/TAppearanceInstanceRendererBase.h"

#include <QQuickItem>
#include <QStringList>

namespace testsupport {

// The appearance renderers of a view and the ones among them that draw without smooth filtering, named by their
// object name (or class) and their parent's, so that a failure says which one.
struct TRendererFilters
{
    int renderers = 0;
    QStringList blocky;
};

// Walks the visual tree: the rows of a Repeater are children of the item it stands in, not of the Repeater.
inline void collectRendererFilters(const QQuickItem& Item, TRendererFilters& Filters)
{
    if (const auto* pRenderer = qobject_cast<const zarno::qmlcomponents::TAppearanceInstanceRendererBase*>(&Item)) {
        ++Filters.renderers;
        if (!pRenderer->smoothTextureFiltering()) {
            const QString Name
                = Item.objectName().isEmpty() ? QString::fromLatin1(Item.metaObject()->className()) : Item.objectName();
            const QString Parent = Item.parentItem() ? Item.parentItem()->objectName() : QString();
            Filters.blocky << Parent + QLatin1Char('/') + Name;
        }
    }
    for (const QQuickItem* pChild : Item.childItems()) {
        collectRendererFilters(*pChild, Filters);
    }
}

inline TRendererFilters rendererFiltersOf(const QQuickItem* pRoot)
{
    TRendererFilters Filters;
    if (pRoot) {
        collectRendererFilters(*pRoot, Filters);
    }
    return Filters;
}

} // namespace testsupport
