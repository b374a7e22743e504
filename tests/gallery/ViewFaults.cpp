#include "ViewFaults.h"

#include <QColor>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace gallerytest {

namespace {

// The text colours of Qt Quick Controls' default style (text, window text and button text, highlighted text): the
// words of a plain control that no palette reached.
const QColor DefaultStyleTextColors[] = { QColor("#353637"), QColor("#26282a"), QColor("#090909") };

// What a fault may stick out or overlap before it counts: the anti-aliased edge of a border or a glyph.
constexpr qreal Tolerance = 1.0;
constexpr qreal OverlapTolerance = 2.0;

// The item's type as its document or class names it: "ZarnoText", "CheckBox", "QQuickRectangle".
QString typeName(const QObject* pObject)
{
    static const QRegularExpression QmlSuffix(QStringLiteral("_QMLTYPE_[0-9]+(_QML_[0-9]+)?$"));
    return QString::fromLatin1(pObject->metaObject()->className()).remove(QmlSuffix);
}

// Whether the item's document is Type or builds on it.
bool isOfDocumentType(const QObject* pObject, const char* Type)
{
    const QByteArray Prefix = QByteArray(Type) + "_QMLTYPE_";
    for (const QMetaObject* pMeta = pObject->metaObject(); pMeta != nullptr; pMeta = pMeta->superClass()) {
        if (QByteArray(pMeta->className()).startsWith(Prefix)) {
            return true;
        }
    }
    return false;
}

bool isSidebarWidget(const QQuickItem* pItem)
{
    return isOfDocumentType(pItem, "ZarnoSidebarWidget");
}

bool isFrame(const QQuickItem* pItem)
{
    return isOfDocumentType(pItem, "ZarnoDialog") || isOfDocumentType(pItem, "ZarnoDialogFrameWithCaption")
        || isSidebarWidget(pItem);
}

bool isText(const QQuickItem* pItem)
{
    return pItem->inherits("QQuickText") || pItem->inherits("QQuickTextInput") || pItem->inherits("QQuickTextEdit");
}

QString itemText(const QQuickItem* pItem)
{
    return pItem->property("text").toString().simplified();
}

// The item, its text and the names of the nearest named items above it.
QString describe(const QQuickItem* pItem)
{
    QStringList Names;
    for (const QQuickItem* pStep = pItem; pStep != nullptr && Names.size() < 3; pStep = pStep->parentItem()) {
        if (!pStep->objectName().isEmpty()) {
            Names.prepend(pStep->objectName());
        }
    }
    QString Description = typeName(pItem);
    if (!Names.isEmpty()) {
        Description += QLatin1Char(' ') + Names.join(QLatin1Char('/'));
    }
    const QString Text = itemText(pItem).left(40);
    if (!Text.isEmpty()) {
        Description += QStringLiteral(" \"%1\"").arg(Text);
    }
    return Description;
}

// Where a text's laid-out words stand inside its padding, by its alignment (the text's own bounding rectangle leaves
// the padding out of its placement).
QRectF wordsRect(const QQuickItem* pText)
{
    const QSizeF Words = pText->boundingRect().size();
    const qreal Left = pText->property("leftPadding").toReal();
    const qreal Top = pText->property("topPadding").toReal();
    const qreal Width = pText->width() - Left - pText->property("rightPadding").toReal();
    const qreal Height = pText->height() - Top - pText->property("bottomPadding").toReal();
    const int Horizontal = pText->property("effectiveHorizontalAlignment").toInt();
    const int Vertical = pText->property("verticalAlignment").toInt();
    qreal X = Left;
    if (Horizontal & Qt::AlignRight) {
        X += Width - Words.width();
    } else if (Horizontal & Qt::AlignHCenter) {
        X += (Width - Words.width()) / 2;
    }
    qreal Y = Top;
    if (Vertical & Qt::AlignBottom) {
        Y += Height - Words.height();
    } else if (Vertical & Qt::AlignVCenter) {
        Y += (Height - Words.height()) / 2;
    }
    return QRectF(QPointF(X, Y), Words);
}

// What the item draws, in the window's coordinates: a text's laid-out words, any other item's rectangle.
QRectF paintedRect(const QQuickItem* pItem)
{
    if (isText(pItem) && itemText(pItem).isEmpty()) {
        return {};
    }
    // A text field's or editor's rectangle is where its words may stand.
    const QRectF Painted = pItem->inherits("QQuickText")
        ? wordsRect(pItem)
        : pItem->boundingRect() & QRectF(0, 0, pItem->width(), pItem->height());
    return pItem->mapRectToScene(Painted);
}

struct TShownItem
{
    const QQuickItem* item;
    const QQuickItem* frame;
    // The item's part of the window: its frame, else the window's child that holds it (a view laid over the game
    // screen draws over it on purpose).
    const QQuickItem* layer;
    // The nearest scrolling view above the item that scrolls up and down only: its sides are fixed.
    const QQuickItem* column;
    // What of the item the player sees: cut by every clipping item above it.
    QRectF visible;
    // What counts against its frame: what the player sees, but in a sidebar widget its full width inside any
    // scrolling view, since a widget cuts off what is pushed out at its sides.
    QRectF counted;
    // What counts against the sides of its column: its full width where the player sees it up and down.
    QRectF sideways;
};

// A region that cuts what lies below it; none at first.
using TCut = std::optional<QRectF>;

QRectF cut(const QRectF& Rectangle, const TCut& Cut)
{
    return Cut ? Rectangle & *Cut : Rectangle;
}

TCut narrowed(const TCut& Cut, const QRectF& Rectangle)
{
    return Cut ? TCut(*Cut & Rectangle) : TCut(Rectangle);
}

QRectF sceneRect(const QQuickItem* pItem)
{
    return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
}

// The flickable of a scroll view: the item itself, or the flickable that a clipping window holds.
const QQuickItem* flickableOf(const QQuickItem* pItem)
{
    if (pItem->inherits("QQuickFlickable")) {
        return pItem;
    }
    if (!pItem->clip()) {
        return nullptr;
    }
    for (const QQuickItem* pChild : pItem->childItems()) {
        if (pChild->inherits("QQuickFlickable")) {
            return pChild;
        }
    }
    return nullptr;
}

bool scrollsSideways(const QQuickItem* pFlickable)
{
    return pFlickable->property("contentWidth").toReal() > pFlickable->width() + Tolerance;
}

// Where the item stands and what cuts it, handed down the item tree.
struct TPlace
{
    const QQuickItem* frame = nullptr;
    const QQuickItem* layer = nullptr;
    const QQuickItem* column = nullptr;
    TCut visible;
    TCut scrolled;
};

class TItemWalk
{
public:
    std::vector<TShownItem> shown;

    void walk(const QQuickItem* pItem, TPlace Place)
    {
        // Popups and tooltips stand over everything on purpose.
        if (!pItem->isVisible() || pItem->opacity() <= 0.01 || pItem->inherits("QQuickOverlay")) {
            return;
        }
        if (isFrame(pItem)) {
            Place.frame = pItem;
            Place.scrolled.reset();
            Place.column = nullptr;
        }
        if (pItem->flags() & QQuickItem::ItemHasContents) {
            record(pItem, Place);
        }
        if (const QQuickItem* pFlickable = flickableOf(pItem)) {
            Place.column = scrollsSideways(pFlickable) ? nullptr : pItem;
        }
        if (pItem->clip()) {
            Place.visible = narrowed(Place.visible, sceneRect(pItem));
            if (flickableOf(pItem) != nullptr) {
                Place.scrolled = narrowed(Place.scrolled, sceneRect(pItem));
            }
        }
        for (const QQuickItem* pChild : pItem->childItems()) {
            TPlace ChildPlace = Place;
            if (ChildPlace.layer == nullptr) {
                ChildPlace.layer = pChild;
            }
            walk(pChild, ChildPlace);
        }
    }

private:
    void record(const QQuickItem* pItem, const TPlace& Place)
    {
        const QRectF Painted = paintedRect(pItem);
        const QRectF Seen = cut(Painted, Place.visible);
        QRectF Counted = Seen;
        if (Place.frame != nullptr && Place.frame != pItem && isSidebarWidget(Place.frame)) {
            // A widget cuts its content at its edges: what it cuts at the sides was pushed out of it.
            const QRectF Sideways = cut(Painted, Place.scrolled);
            Counted = Seen.isEmpty() || Sideways.isEmpty()
                ? QRectF()
                : QRectF(QPointF(Sideways.left(), Seen.top()), QPointF(Sideways.right(), Seen.bottom()));
        }
        const QRectF Sideways = Seen.isEmpty()
            ? QRectF()
            : QRectF(QPointF(Painted.left(), Seen.top()), QPointF(Painted.right(), Seen.bottom()));
        shown.push_back({ pItem, Place.frame, Place.frame != nullptr ? Place.frame : Place.layer, Place.column, Seen,
            Counted, Sideways });
    }
};

QString outsideBy(const QRectF& Item, const QRectF& Frame)
{
    QStringList Sides;
    const auto side = [&Sides](const char* Name, qreal Amount) {
        if (Amount > Tolerance) {
            Sides << QStringLiteral("%1 %2").arg(QLatin1String(Name)).arg(qRound(Amount));
        }
    };
    side("left", Frame.left() - Item.left());
    side("top", Frame.top() - Item.top());
    side("right", Item.right() - Frame.right());
    side("bottom", Item.bottom() - Frame.bottom());
    return Sides.join(QStringLiteral(", "));
}

bool overlaps(const QRectF& First, const QRectF& Second)
{
    const QRectF Common = First & Second;
    return Common.width() > OverlapTolerance && Common.height() > OverlapTolerance;
}

void findItemsOutsideTheirFrame(const std::vector<TShownItem>& Shown, QStringList& Faults)
{
    for (const TShownItem& Entry : Shown) {
        if (Entry.frame == nullptr || Entry.frame == Entry.item || Entry.counted.isEmpty()) {
            continue;
        }
        const QString Sides = outsideBy(Entry.counted, sceneRect(Entry.frame));
        if (!Sides.isEmpty()) {
            Faults
                << QStringLiteral("%1 reaches outside %2 (%3)").arg(describe(Entry.item), describe(Entry.frame), Sides);
        }
    }
}

// An item that a scrolling view cuts at a side it does not scroll to: the player never sees the rest.
void findItemsCutAtTheSidesOfTheirColumn(const std::vector<TShownItem>& Shown, QStringList& Faults)
{
    for (const TShownItem& Entry : Shown) {
        if (Entry.column == nullptr || Entry.column == Entry.item || Entry.sideways.isEmpty()) {
            continue;
        }
        const QRectF Column = sceneRect(Entry.column);
        const QRectF Sides(
            QPointF(Column.left(), Entry.sideways.top()), QPointF(Column.right(), Entry.sideways.bottom()));
        const QString Outside = outsideBy(Entry.sideways, Sides);
        if (!Outside.isEmpty()) {
            Faults << QStringLiteral("%1 is cut off at the side of the scrolling %2 (%3)")
                          .arg(describe(Entry.item), describe(Entry.column), Outside);
        }
    }
}

void findOverlappingTexts(const std::vector<TShownItem>& Shown, QStringList& Faults)
{
    std::map<const QQuickItem*, std::vector<const TShownItem*>> TextsByLayer;
    for (const TShownItem& Entry : Shown) {
        if (isText(Entry.item) && !Entry.visible.isEmpty()) {
            TextsByLayer[Entry.layer].push_back(&Entry);
        }
    }
    for (const auto& [pLayer, Texts] : TextsByLayer) {
        for (std::size_t First = 0; First < Texts.size(); ++First) {
            for (std::size_t Second = First + 1; Second < Texts.size(); ++Second) {
                const QQuickItem* pFirst = Texts[First]->item;
                const QQuickItem* pSecond = Texts[Second]->item;
                if (overlaps(Texts[First]->visible, Texts[Second]->visible) && !pFirst->isAncestorOf(pSecond)
                    && !pSecond->isAncestorOf(pFirst)) {
                    Faults << QStringLiteral("%1 and %2 are drawn over each other")
                                  .arg(describe(pFirst), describe(pSecond));
                }
            }
        }
    }
}

void findIndicatorsOverTheirWords(const std::vector<TShownItem>& Shown, QStringList& Faults)
{
    for (const TShownItem& Entry : Shown) {
        const QQuickItem* pLabel = Entry.item;
        const QQuickItem* pControl = pLabel->parentItem();
        if (!isText(pLabel) || pControl == nullptr
            || !(pControl->inherits("QQuickCheckBox") || pControl->inherits("QQuickRadioButton"))) {
            continue;
        }
        const auto* pIndicator = pControl->property("indicator").value<QQuickItem*>();
        if (pIndicator != nullptr && pIndicator->isVisible() && overlaps(sceneRect(pIndicator), Entry.visible)) {
            Faults << QStringLiteral("the indicator of %1 is drawn over its words").arg(describe(pControl));
        }
    }
}

void findDefaultStyleTexts(const std::vector<TShownItem>& Shown, QStringList& Faults)
{
    for (const TShownItem& Entry : Shown) {
        if (!isText(Entry.item) || Entry.visible.isEmpty()) {
            continue;
        }
        const QColor Color = Entry.item->property("color").value<QColor>();
        if (std::find(std::begin(DefaultStyleTextColors), std::end(DefaultStyleTextColors), Color)
            != std::end(DefaultStyleTextColors)) {
            Faults << QStringLiteral("%1 is drawn in the default style's text colour %2")
                          .arg(describe(Entry.item), Color.name());
        }
    }
}

} // namespace

QStringList viewFaults(const QQuickItem* pRoot)
{
    TItemWalk Walk;
    Walk.walk(pRoot, TPlace());
    QStringList Faults;
    findItemsOutsideTheirFrame(Walk.shown, Faults);
    findItemsCutAtTheSidesOfTheirColumn(Walk.shown, Faults);
    findOverlappingTexts(Walk.shown, Faults);
    findIndicatorsOverTheirWords(Walk.shown, Faults);
    findDefaultStyleTexts(Walk.shown, Faults);
    Faults.removeDuplicates();
    return Faults;
}

QStringList unexpectedFaults(const QString& View, const QStringList& Faults, const std::vector<TAllowedFault>& Allowed)
{
    QStringList Unexpected;
    for (const QString& Fault : Faults) {
        const bool IsAllowed = std::any_of(Allowed.begin(), Allowed.end(), [&](const TAllowedFault& Entry) {
            return (QLatin1String(Entry.view) == QLatin1String("*") || View == QLatin1String(Entry.view))
                && Fault.contains(QLatin1String(Entry.item));
        });
        if (!IsAllowed) {
            Unexpected << Fault;
        }
    }
    return Unexpected;
}

} // namespace gallerytest
