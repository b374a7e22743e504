#pragma once

#include <QQuickItem>
#include <QStringList>

namespace testsupport {

// The opacity pItem is drawn at: its own times its parents' up to and with pTop, or up to the scene's root when pTop
// is null or not among them.
inline qreal opacityUpTo(const QQuickItem* pItem, const QQuickItem* pTop = nullptr)
{
    qreal Opacity = 1.0;
    for (const QQuickItem* pStep = pItem; pStep != nullptr; pStep = pStep->parentItem()) {
        Opacity *= pStep->opacity();
        if (pStep == pTop) {
            break;
        }
    }
    return Opacity;
}

// The parts of a disabled control (its words or picture, its indicator) that the window draws brighter than the
// house's disabled look of half opacity. Counted from the part up to the control itself, so that a control on a
// hidden page of its view is judged as it looks once the page shows.
inline QStringList brightPartsOfDisabledControl(const QQuickItem* pControl)
{
    QStringList Bright;
    for (const char* Part : { "contentItem", "indicator" }) {
        const auto* pPart = pControl->property(Part).value<QQuickItem*>();
        if (pPart != nullptr && opacityUpTo(pPart, pControl) > 0.5) {
            Bright << QString::fromLatin1(Part);
        }
    }
    return Bright;
}

} // namespace testsupport
