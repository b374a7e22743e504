#include "ViewMouseFaults.h"

#include "ViewItems.h"
#include "support/SeenRect.h"

#include <QQuickItem>

#include <algorithm>
#include <optional>

namespace gallerytest {

namespace {

// What the player presses or types into.
bool isControl(const QQuickItem* pItem)
{
    return pItem->inherits("QQuickAbstractButton") || pItem->inherits("QQuickComboBox")
        || pItem->inherits("QQuickSlider") || pItem->inherits("QQuickRangeSlider") || pItem->inherits("QQuickSpinBox")
        || pItem->inherits("QQuickTextField") || pItem->inherits("QQuickTextArea");
}

// An item that keeps a left press it is given. Items that only watch the pointer (tooltip and lens-help areas) let
// the press go on to what lies below, as do a list the player cannot drag and a switched-off mouse area.
bool keepsAPress(const QQuickItem* pItem)
{
    if (!(pItem->acceptedMouseButtons() & Qt::LeftButton)) {
        return false;
    }
    if (pItem->inherits("QQuickFlickable")) {
        return pItem->property("interactive").toBool();
    }
    if (pItem->inherits("QQuickTextInput") || pItem->inherits("QQuickTextEdit")) {
        return !pItem->property("readOnly").toBool();
    }
    if (pItem->inherits("QQuickMouseArea")) {
        // A mouse area's own "enabled" switches off its mouse handling only, unlike the item's.
        return pItem->property("enabled").toBool();
    }
    return pItem->inherits("QQuickControl");
}

// The children in the order Qt offers them a press: the one painted last first.
QList<QQuickItem*> inPressOrder(const QQuickItem* pItem)
{
    QList<QQuickItem*> Children = pItem->childItems();
    std::stable_sort(Children.begin(), Children.end(),
        [](const QQuickItem* pFirst, const QQuickItem* pSecond) { return pFirst->z() < pSecond->z(); });
    std::reverse(Children.begin(), Children.end());
    return Children;
}

// The item a left press at the scene point goes to, as the window delivers it: children before their parent, a
// clipping item's children only inside it, hidden and disabled items left out. The control stands for itself and
// everything of its own.
const QQuickItem* pressReceiver(const QQuickItem* pItem, const QPointF& ScenePoint, const QQuickItem* pControl)
{
    const bool Inside = pItem->contains(pItem->mapFromScene(ScenePoint));
    if (pItem == pControl) {
        return Inside ? pItem : nullptr;
    }
    if (pItem->clip() && !Inside) {
        return nullptr;
    }
    for (const QQuickItem* pChild : inPressOrder(pItem)) {
        if (!pChild->isVisible() || !pChild->isEnabled()) {
            continue;
        }
        if (const QQuickItem* pReceiver = pressReceiver(pChild, ScenePoint, pControl)) {
            return pReceiver;
        }
    }
    return Inside && keepsAPress(pItem) ? pItem : nullptr;
}

// The dialog, sidebar widget or panel the item stands in, else the root's child that holds it: an item of another
// place (a dialog over the game window) covers the control on purpose, as does the mouse shield behind a dialog
// that waits for an answer.
const QQuickItem* placeOf(const QQuickItem* pItem, const QQuickItem* pRoot)
{
    const QQuickItem* pPlace = pItem;
    for (const QQuickItem* pStep = pItem; pStep != nullptr && pStep != pRoot; pStep = pStep->parentItem()) {
        if (isFrame(pStep)) {
            return pStep;
        }
        pPlace = pStep;
    }
    return pPlace;
}

// The middle of what the player sees of the item, cut by the clipping items above it; none when it is cut away.
std::optional<QPointF> seenMiddle(const QQuickItem* pItem)
{
    const QRectF Seen = testsupport::seenSceneRect(pItem);
    if (Seen.width() < 1 || Seen.height() < 1) {
        return std::nullopt;
    }
    return Seen.center();
}

void collectShownControls(const QQuickItem* pItem, std::vector<const QQuickItem*>& Controls)
{
    // Popups and tooltips stand over everything on purpose.
    if (!pItem->isVisible() || pItem->opacity() <= 0.01 || pItem->inherits("QQuickOverlay")) {
        return;
    }
    if (isControl(pItem) && pItem->isEnabled()) {
        Controls.push_back(pItem);
    }
    for (const QQuickItem* pChild : pItem->childItems()) {
        collectShownControls(pChild, Controls);
    }
}

} // namespace

void findCoveredControls(const QQuickItem* pRoot, std::vector<TViewFault>& Faults)
{
    std::vector<const QQuickItem*> Controls;
    collectShownControls(pRoot, Controls);
    for (const QQuickItem* pControl : Controls) {
        const std::optional<QPointF> Middle = seenMiddle(pControl);
        if (!Middle) {
            continue;
        }
        const QQuickItem* pReceiver = pressReceiver(pRoot, *Middle, pControl);
        if (pReceiver != nullptr && pReceiver != pControl && !pReceiver->isAncestorOf(pControl)
            && !isOfDocumentType(pReceiver, "ZarnoMouseShield")
            && placeOf(pReceiver, pRoot) == placeOf(pControl, pRoot)) {
            Faults.push_back({ EViewFault::CoveredControl,
                QStringLiteral("%1 is covered by %2, which takes its clicks")
                    .arg(describe(pControl), describe(pReceiver)) });
        }
    }
}

} // namespace gallerytest
