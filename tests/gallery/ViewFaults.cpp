/*
 * Takes one snapshot of the items shown below a root and runs a series of separate checks over it,
 * which append a kind and a readable line to one shared list. Most checks read the snapshot, while
 * a few start from the root item itself. The checks written out here compare rectangles, paint
 * order and properties read by name through Qt's meta-object system. Repeated lines are dropped
 * after the last check. A second step then filters the list against allowed entries by searching
 * the text of the lines, so rewording a message can change which faults are allowed.
 */
#include "ViewFaults.h"

#include "ViewItems.h"
#include "ViewLookFaults.h"
#include "ViewMarkupFaults.h"
#include "ViewMouseFaults.h"
#include "ViewTextFaults.h"

#include <QColor>
#include <QQuickItem>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>

namespace gallerytest {

namespace {

void add(std::vector<TViewFault>& Faults, EViewFault Kind, const QString& Line)
{
    Faults.push_back({ Kind, Line });
}

// The rows of a list often repeat one fault word for word: it is told once.
void removeRepeatedLines(std::vector<TViewFault>& Faults)
{
    // Only the text is compared, not the kind: of two faults with the same line the first one
    // stays. The set is captured by reference, so copies that the algorithm makes of the predicate
    // still share it.
    QSet<QString> Seen;
    Faults.erase(std::remove_if(Faults.begin(), Faults.end(),
                     [&Seen](const TViewFault& Fault) {
                         // The lookup has to come before the insertion, otherwise every line would
                         // count as repeated and the list would end up empty.
                         const bool Repeated = Seen.contains(Fault.line);
                         Seen.insert(Fault.line);
                         return Repeated;
                     }),
        Faults.end());
}

void findItemsOutsideTheirFrame(const TShownView& View, std::vector<TViewFault>& Faults)
{
    for (const TShownItem& Entry : View.items) {
        // An item without a frame, the frame itself and an item with nothing to count have nothing
        // to be measured against.
        if (Entry.frame == nullptr || Entry.frame == Entry.item || Entry.counted.isEmpty()) {
            continue;
        }
        const QString Sides = outsideBy(Entry.counted, sceneRect(Entry.frame));
        if (!Sides.isEmpty()) {
            add(Faults, EViewFault::OutsideFrame,
                QStringLiteral("%1 reaches outside %2 (%3)").arg(describe(Entry.item), describe(Entry.frame), Sides));
        }
    }
}

void findItemsCutAtTheSidesOfTheirColumn(const TShownView& View, std::vector<TViewFault>& Faults)
{
    for (const TShownItem& Entry : View.items) {
        if (Entry.column == nullptr || Entry.column == Entry.item || Entry.sideways.isEmpty()) {
            continue;
        }
        const QRectF Column = sceneRect(Entry.column);
        // The item's own top and bottom are borrowed, so that only the left and right sides can
        // differ; being scrolled out vertically is no fault. With a column from x 0 to 200 and an
        // item from x 190 to 230 at y 900, the comparison is made at y 900 and only the right side
        // sticks out, by 30.
        const QRectF Sides(
            QPointF(Column.left(), Entry.sideways.top()), QPointF(Column.right(), Entry.sideways.bottom()));
        const QString Outside = outsideBy(Entry.sideways, Sides);
        if (!Outside.isEmpty()) {
            add(Faults, EViewFault::CutAtSide,
                QStringLiteral("%1 is cut off at the side of the scrolling %2 (%3)")
                    .arg(describe(Entry.item), describe(Entry.column), Outside));
        }
    }
}

// Inside a dialog or sidebar panel a clipping item that does not scroll hides for good what it cuts off.
void findItemsCutByTheirContainer(const TShownView& View, std::vector<TViewFault>& Faults)
{
    for (const TShownItem& Entry : View.items) {
        // Entries whose frame is a sidebar widget are left out here, as are those that no item
        // clips.
        if (Entry.clipper == nullptr || isSidebarWidget(Entry.frame) || Entry.reachable.isEmpty()) {
            continue;
        }
        const QString Outside = outsideBy(Entry.reachable, sceneRect(Entry.clipper));
        if (!Outside.isEmpty()) {
            add(Faults, EViewFault::CutByContainer,
                QStringLiteral("%1 is cut off by the clipping %2 (%3)")
                    .arg(describe(Entry.item), describe(Entry.clipper), Outside));
        }
    }
}

void findOverlappingTexts(const TShownView& View, std::vector<TViewFault>& Faults)
{
    // Texts are compared only within their own layer. The map is ordered by pointer, so the order
    // of faults between layers carries no meaning. The stored pointers lead into View.items, which
    // must not change while they are in use.
    std::map<const QQuickItem*, std::vector<const TShownItem*>> TextsByLayer;
    for (const TShownItem& Entry : View.items) {
        if (isText(Entry.item) && !Entry.visible.isEmpty()) {
            TextsByLayer[Entry.layer].push_back(&Entry);
        }
    }
    for (const auto& [pLayer, Texts] : TextsByLayer) {
        for (std::size_t First = 0; First < Texts.size(); ++First) {
            // Starting after First meets each pair once and never pairs a text with itself: three
            // texts give 0-1, 0-2 and 1-2.
            for (std::size_t Second = First + 1; Second < Texts.size(); ++Second) {
                const QQuickItem* pFirst = Texts[First]->item;
                const QQuickItem* pSecond = Texts[Second]->item;
                // A text nested in another one is expected to share its area, so such pairs are
                // passed over in both directions.
                if (overlaps(Texts[First]->visible, Texts[Second]->visible) && !pFirst->isAncestorOf(pSecond)
                    && !pSecond->isAncestorOf(pFirst)) {
                    add(Faults, EViewFault::OverlappingTexts,
                        QStringLiteral("%1 and %2 are drawn over each other").arg(describe(pFirst), describe(pSecond)));
                }
            }
        }
    }
}

bool isToggle(const QQuickItem* pItem)
{
    // The class is asked for by name through the meta-object, which also matches types derived
    // from these two in QML and needs no private Qt header.
    return pItem->inherits("QQuickCheckBox") || pItem->inherits("QQuickRadioButton");
}

bool isSelfOrAbove(const QQuickItem* pItem, const QQuickItem* pOther)
{
    // isAncestorOf is false for the item itself, hence the separate comparison. The first argument
    // is the upper item; swapping the two changes the answer.
    return pItem == pOther || pItem->isAncestorOf(pOther);
}

// The inside of a frame drawn as a border around nothing.
std::optional<QRectF> hollowOf(const TShownItem& Entry)
{
    // Only a fully transparent fill makes a frame hollow; an alpha of 1 already counts as a
    // background and gives no value.
    if (!Entry.item->inherits("QQuickRectangle") || Entry.item->property("color").value<QColor>().alpha() > 0) {
        return std::nullopt;
    }
    // The border is a grouped property, so its width is read from the object behind it. A painted
    // area of 100 x 40 with a border of 2 leaves a hollow of 96 x 36.
    const qreal Border = Entry.item->property("border").value<QObject*>()->property("width").toReal();
    return Entry.painted.adjusted(Border, Border, -Border, -Border);
}

bool holds(const QRectF& Outer, const QRectF& Inner)
{
    // The outer rectangle is widened on all four sides, so an inner one that sticks out by no more
    // than the tolerance is still held.
    return Outer.adjusted(-EdgeTolerance, -EdgeTolerance, EdgeTolerance, EdgeTolerance).contains(Inner);
}

// What the indicator may stand on or in: an item painted before it that holds it whole (a row's or card's
// background), or a frame's border around it.
bool isBackdropOf(const TShownItem& Entry, std::size_t EntryIndex, std::size_t IndicatorIndex, const QRectF& Indicator)
{
    const std::optional<QRectF> Hollow = hollowOf(Entry);
    // Paint order matters only for the first case, since a filled item painted later would cover
    // the indicator. A hollow frame paints just its border, so it may come before or after.
    return (EntryIndex < IndicatorIndex && holds(Entry.visible, Indicator)) || (Hollow && holds(*Hollow, Indicator));
}

// What the player sees of the indicator: its pictures as their clipping items cut them.
QRectF seenIndicator(const TShownView& View, const QQuickItem* pIndicator)
{
    // Uniting with a null rectangle yields the other one, so the first picture sets the area. The
    // result is one bounding rectangle, which also takes in gaps between the pictures, and it
    // stays empty when nothing of the indicator is seen.
    QRectF Seen;
    for (const TShownItem& Entry : View.items) {
        if (isSelfOrAbove(pIndicator, Entry.item)) {
            Seen |= Entry.visible;
        }
    }
    return Seen;
}

// The indicator of Toggle against every other item of its frame: its own words, then what else it covers.
void findItemsUnderAnIndicator(const TShownView& View, const QQuickItem* pToggle, std::vector<TViewFault>& Faults)
{
    const auto* pIndicator = pToggle->property("indicator").value<QQuickItem*>();
    if (pIndicator == nullptr || !pIndicator->isVisible()) {
        return;
    }
    const QRectF Indicator = seenIndicator(View, pIndicator);
    if (Indicator.isEmpty()) {
        return;
    }
    // Where the indicator's first picture stands in the paint order.
    const auto Own = std::find_if(View.items.begin(), View.items.end(),
        [pIndicator](const TShownItem& Entry) { return isSelfOrAbove(pIndicator, Entry.item); });
    if (Own == View.items.end()) {
        return;
    }
    // The position in the list serves as the paint order that isBackdropOf compares.
    const std::size_t IndicatorIndex = static_cast<std::size_t>(Own - View.items.begin());
    const QQuickItem* pLayer = Own->layer;
    for (std::size_t Index = 0; Index < View.items.size(); ++Index) {
        const TShownItem& Entry = View.items[Index];
        // Skipped are items of other layers, items clear of the indicator, the containers the
        // toggle stands in, and the indicator's own pictures, which would otherwise be reported
        // against themselves.
        if (Entry.layer != pLayer || !overlaps(Indicator, Entry.visible) || Entry.item->isAncestorOf(pToggle)
            || isSelfOrAbove(pIndicator, Entry.item)) {
            continue;
        }
        // Within the toggle only texts are faults; its other parts, such as a background, may lie
        // under the indicator.
        if (pToggle->isAncestorOf(Entry.item)) {
            if (isText(Entry.item)) {
                add(Faults, EViewFault::IndicatorOverItem,
                    QStringLiteral("the indicator of %1 is drawn over its words").arg(describe(pToggle)));
            }
        } else if (!isBackdropOf(Entry, Index, IndicatorIndex, Indicator)) {
            add(Faults, EViewFault::IndicatorOverItem,
                QStringLiteral("the indicator of %1 is drawn over %2").arg(describe(pToggle), describe(Entry.item)));
        }
    }
}

void findIndicatorsOverOtherItems(const TShownView& View, std::vector<TViewFault>& Faults)
{
    // A toggle is found through its shown direct children, so one with several of them turns up
    // repeatedly. The search keeps it once, in the order of first sight, and its indicator is
    // examined a single time.
    std::vector<const QQuickItem*> Toggles;
    for (const TShownItem& Entry : View.items) {
        const QQuickItem* pParent = Entry.item->parentItem();
        if (pParent != nullptr && isToggle(pParent)
            && std::find(Toggles.begin(), Toggles.end(), pParent) == Toggles.end()) {
            Toggles.push_back(pParent);
        }
    }
    for (const QQuickItem* pToggle : Toggles) {
        findItemsUnderAnIndicator(View, pToggle, Faults);
    }
}

// The scroll bar of one orientation attached to the item, if any.
const QQuickItem* attachedScrollBar(const QQuickItem* pItem, const char* Orientation)
{
    // The attached object is a plain QObject child and not a visual item, so children() is
    // searched and not childItems(). Orientation is the name of its property, "vertical" or
    // "horizontal"; an unset bar comes back as null.
    for (const QObject* pChild : pItem->children()) {
        if (pChild->inherits("QQuickScrollBarAttached")) {
            return qobject_cast<const QQuickItem*>(pChild->property(Orientation).value<QObject*>());
        }
    }
    return nullptr;
}

// A bar of the default style shows at rest when its policy says so; the others fade their handle in while in use.
bool showsAtRest(const QQuickItem* pBar)
{
    constexpr int AlwaysOn = 2;
    // Null is accepted, so that the result of attachedScrollBar can be passed on unchecked. A bar
    // faded to an opacity of 0.01 or less counts as hidden.
    if (pBar == nullptr || !pBar->isVisible() || pBar->opacity() <= 0.01) {
        return false;
    }
    if (pBar->property("policy").toInt() == AlwaysOn) {
        return true;
    }
    const auto* pHandle = pBar->property("contentItem").value<QQuickItem*>();
    // While a bar is active its handle may show merely because it is in use, which says nothing
    // about rest. So without the always-on policy an active bar is answered with false even if its
    // handle is visible.
    return !pBar->property("active").toBool() && pHandle != nullptr && pHandle->isVisible()
        && pHandle->opacity() > 0.01;
}

// A flickable's bar is attached to it or, in a scroll view, to the view that holds it.
bool hasScrollBarAtRest(const QQuickItem* pFlickable, const char* Orientation)
{
    const QQuickItem* pHolder = pFlickable->parentItem();
    return showsAtRest(attachedScrollBar(pFlickable, Orientation))
        || (pHolder != nullptr && showsAtRest(attachedScrollBar(pHolder, Orientation)));
}

void findScrollingViewsWithoutABar(const TShownView& View, std::vector<TViewFault>& Faults)
{
    for (const QQuickItem* pFlickable : View.scrollers) {
        // A view that the player cannot drag is moved by buttons of its own (an action bar's arrows).
        if (!pFlickable->property("interactive").toBool()) {
            continue;
        }
        // Height and width are tested separately, so one view can yield two faults. Content that
        // exceeds the view by no more than the tolerance needs no bar.
        const qreal ContentHeight = pFlickable->property("contentHeight").toReal();
        const qreal ContentWidth = pFlickable->property("contentWidth").toReal();
        if (ContentHeight > pFlickable->height() + EdgeTolerance && !hasScrollBarAtRest(pFlickable, "vertical")) {
            add(Faults, EViewFault::NoScrollBar,
                QStringLiteral("%1 holds %2 px in %3 px of height but shows no scroll bar")
                    .arg(describe(pFlickable))
                    .arg(qRound(ContentHeight))
                    .arg(qRound(pFlickable->height())));
        }
        if (ContentWidth > pFlickable->width() + EdgeTolerance && !hasScrollBarAtRest(pFlickable, "horizontal")) {
            add(Faults, EViewFault::NoScrollBar,
                QStringLiteral("%1 holds %2 px in %3 px of width but shows no scroll bar")
                    .arg(describe(pFlickable))
                    .arg(qRound(ContentWidth))
                    .arg(qRound(pFlickable->width())));
        }
    }
}

// The column a vertical scroll bar's handle runs along, in the window's coordinates: the handle's sides over the
// bar's length. Empty for a bar that does not show at rest.
QRectF handleColumn(const QQuickItem* pBar)
{
    if (!showsAtRest(pBar)) {
        return QRectF();
    }
    const auto* pHandle = pBar->property("contentItem").value<QQuickItem*>();
    const QRectF Handle = sceneRect(pHandle);
    const QRectF Bar = sceneRect(pBar);
    // The handle moves along the bar as the view scrolls, so its full path is taken and not its
    // present place. A handle at x 190 to 198 and y 20 to 60 on a bar from y 0 to 300 gives x 190
    // to 198, y 0 to 300.
    return QRectF(QPointF(Handle.left(), Bar.top()), QPointF(Handle.right(), Bar.bottom()));
}

void findTextsUnderAScrollHandle(const TShownView& View, std::vector<TViewFault>& Faults)
{
    for (const QQuickItem* pFlickable : View.scrollers) {
        const QQuickItem* pHolder = pFlickable->parentItem();
        const QQuickItem* pBar = attachedScrollBar(pFlickable, "vertical");
        // The view's own bar has precedence; the holder's is taken only when the own one is
        // missing or not shown at rest. Whether the holder's bar shows is left to handleColumn,
        // which returns an empty rectangle if not.
        if (!showsAtRest(pBar) && pHolder != nullptr) {
            pBar = attachedScrollBar(pHolder, "vertical");
        }
        const QRectF Column = pBar != nullptr ? handleColumn(pBar) : QRectF();
        if (Column.isEmpty()) {
            continue;
        }
        for (const TShownItem& Entry : View.items) {
            if (!isText(Entry.item) || Entry.visible.isEmpty() || !pFlickable->isAncestorOf(Entry.item)) {
                continue;
            }
            // The width shared by text and column, negative when they are apart. A text from x 20
            // to 195 and a column from 190 to 198 share 195 - 190 = 5.
            const qreal Under
                = std::min(Entry.visible.right(), Column.right()) - std::max(Entry.visible.left(), Column.left());
            // Half the usual tolerance is allowed here, and the two must also share some height;
            // merely touching at the top or bottom does not count.
            if (Under > EdgeTolerance / 2 && Entry.visible.bottom() > Column.top()
                && Entry.visible.top() < Column.bottom()) {
                add(Faults, EViewFault::TextUnderScrollHandle,
                    QStringLiteral("%1 reaches %2 px under the scroll handle of %3")
                        .arg(describe(Entry.item))
                        .arg(qRound(Entry.visible.right() - Column.left()))
                        .arg(describe(pFlickable)));
            }
        }
    }
}

// Every shown dialog, nested ones too, is measured by its own frame, whichever of the two frames it builds on: it is
// centred or placed by its view, and the player may drag it, so only its size decides whether it fits.
void findDialogsLargerThanTheSmallestWindow(const QQuickItem* pItem, std::vector<TViewFault>& Faults)
{
    // isVisible is also false below a hidden parent, so the whole branch can be dropped.
    if (!pItem->isVisible()) {
        return;
    }
    if (isOfDocumentType(pItem, "ZarnoDialog") || isOfDocumentType(pItem, "ZarnoDialogFrameWithCaption")) {
        // A dialog of exactly the smallest window's size still fits. One side too large is enough
        // for a fault.
        if (pItem->width() > SmallestWindowWidth || pItem->height() > SmallestWindowHeight) {
            add(Faults, EViewFault::LargerThanSmallestWindow,
                QStringLiteral("%1 \"%2\" is %3 x %4, larger than the smallest window (%5 x %6)")
                    .arg(describe(pItem), pItem->property("caption").toString())
                    .arg(qRound(pItem->width()))
                    .arg(qRound(pItem->height()))
                    .arg(SmallestWindowWidth)
                    .arg(SmallestWindowHeight));
        }
    }
    for (const QQuickItem* pChild : pItem->childItems()) {
        findDialogsLargerThanTheSmallestWindow(pChild, Faults);
    }
}

bool isAllowedBy(const TAllowedFault& Entry, const QString& View, const TViewFault& Fault)
{
    // The view must match exactly unless the entry says "*", and the kind must be the same, but
    // the items are only searched for as parts of the line. Without otherItem an entry covers
    // every line of that kind naming its item; with it, both names must occur, in either order.
    return (QLatin1String(Entry.view) == QLatin1String("*") || View == QLatin1String(Entry.view))
        && Entry.kind == Fault.kind && Fault.line.contains(QLatin1String(Entry.item))
        && (Entry.otherItem == nullptr || Fault.line.contains(QLatin1String(Entry.otherItem)));
}

} // namespace

std::vector<TViewFault> viewFaults(const QQuickItem* pRoot)
{
    // The snapshot holds plain pointers to the items and rectangles measured now, so the scene
    // must neither change nor lose items until the checks are done.
    const TShownView View = shownItems(pRoot);
    std::vector<TViewFault> Faults;
    findItemsOutsideTheirFrame(View, Faults);
    findItemsCutAtTheSidesOfTheirColumn(View, Faults);
    findItemsCutByTheirContainer(View, Faults);
    findOverlappingTexts(View, Faults);
    findIndicatorsOverOtherItems(View, Faults);
    findScrollingViewsWithoutABar(View, Faults);
    findTextsUnderAScrollHandle(View, Faults);
    findDefaultStyleTexts(View, Faults);
    findLowContrastTexts(View, Faults);
    findCutTexts(View, Faults);
    findMisalignedRows(View, Faults);
    findMisalignedLaidOutRows(View, Faults);
    findCheckedButtonsThatLookUnchecked(View, Faults);
    findObjectsInACornerOfTheirBox(View, Faults);
    findLabelledComboBoxesOutOfColumn(View, Faults);
    findIconsOffTheirSize(View, Faults);
    findUnevenControlRows(pRoot, Faults);
    findRowsCutBesideRoom(View, Faults);
    findCoveredControls(pRoot, Faults);
    findBothLengthForms(pRoot, Faults);
    findMarkupFaults(pRoot, Faults);
    findDialogsLargerThanTheSmallestWindow(pRoot, Faults);
    // This comes last so that a line repeated by two different checks is dropped as well.
    removeRepeatedLines(Faults);
    return Faults;
}

QStringList unexpectedFaults(
    const QString& View, const std::vector<TViewFault>& Faults, const std::vector<TAllowedFault>& Allowed)
{
    QStringList Unexpected;
    for (const TViewFault& Fault : Faults) {
        // One matching entry is enough to allow a fault. With an empty Allowed none_of is true, so
        // every fault is returned, in the order it was found.
        if (std::none_of(Allowed.begin(), Allowed.end(),
                [&](const TAllowedFault& Entry) { return isAllowedBy(Entry, View, Fault); })) {
            Unexpected << Fault.line;
        }
    }
    return Unexpected;
}

} // namespace gallerytest
