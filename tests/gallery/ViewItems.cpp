#include "ViewItems.h"

#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace gallerytest {

namespace {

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
    // A text field's or editor's rectangle is where its words may stand. A one-line field's own bounding rectangle
    // leaves its top padding out, though its words are drawn below it.
    const qreal FieldTop = pItem->inherits("QQuickTextInput") ? pItem->property("topPadding").toReal() : 0;
    const QRectF Painted = pItem->inherits("QQuickText")
        ? wordsRect(pItem)
        : pItem->boundingRect().translated(0, FieldTop) & QRectF(0, 0, pItem->width(), pItem->height());
    return pItem->mapRectToScene(Painted);
}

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
    return pFlickable->property("contentWidth").toReal() > pFlickable->width() + EdgeTolerance;
}

bool isPicture(const QQuickItem* pItem)
{
    return pItem->inherits("QQuickImageBase");
}

// A rectangle drawn in a fully transparent colour without a border draws nothing.
bool drawsNothing(const QQuickItem* pItem)
{
    if (!pItem->inherits("QQuickRectangle")) {
        return false;
    }
    const QObject* pBorder = pItem->property("border").value<QObject*>();
    const bool HasBorder = pBorder != nullptr && pBorder->property("width").toReal() > 0
        && pBorder->property("color").value<QColor>().alpha() > 0;
    return pItem->property("color").value<QColor>().alpha() == 0 && !HasBorder
        && pItem->property("gradient").value<QObject*>() == nullptr;
}

// The children in the order the scene graph paints them: by their stacking order, else as declared.
QList<QQuickItem*> inPaintOrder(const QQuickItem* pItem)
{
    QList<QQuickItem*> Children = pItem->childItems();
    std::stable_sort(Children.begin(), Children.end(),
        [](const QQuickItem* pFirst, const QQuickItem* pSecond) { return pFirst->z() < pSecond->z(); });
    return Children;
}

// Where the item stands and what cuts it, handed down the item tree.
struct TPlace
{
    const QQuickItem* frame = nullptr;
    const QQuickItem* layer = nullptr;
    const QQuickItem* column = nullptr;
    const QQuickItem* clipper = nullptr;
    TCut visible;
    TCut scrolled;
    qreal opacity = 1.0;
};

class TItemWalk
{
public:
    TShownView view;

    void walk(const QQuickItem* pItem, TPlace Place)
    {
        // Popups and tooltips stand over everything on purpose; the open lists of combo boxes are read on their own
        // below.
        if (!pItem->isVisible() || pItem->opacity() <= 0.01 || pItem->inherits("QQuickOverlay")) {
            return;
        }
        if (pItem->inherits("QQuickComboBox")) {
            noteOpenList(pItem);
        }
        Place.opacity *= pItem->opacity();
        if (isFrame(pItem)) {
            Place.frame = pItem;
            Place.scrolled.reset();
            Place.column = nullptr;
            Place.clipper = nullptr;
        }
        const TPlace ChildPlace = placeOfChildren(pItem, Place);
        const QList<QQuickItem*> Children = inPaintOrder(pItem);
        auto pNext = Children.begin();
        // Children stacked below their parent are painted before it.
        for (; pNext != Children.end() && (*pNext)->z() < 0; ++pNext) {
            walkChild(*pNext, ChildPlace);
        }
        if ((pItem->flags() & QQuickItem::ItemHasContents) && !drawsNothing(pItem)) {
            record(pItem, Place);
        }
        for (; pNext != Children.end(); ++pNext) {
            walkChild(*pNext, ChildPlace);
        }
    }

    // The open lists of the combo boxes walked, each a layer of its own over everything else, as the overlay draws
    // them.
    void walkOpenLists()
    {
        for (std::size_t Index = 0; Index < m_OpenLists.size(); ++Index) {
            walkChild(m_OpenLists[Index], TPlace());
        }
    }

private:
    void noteOpenList(const QQuickItem* pComboBox)
    {
        const QObject* pPopup = pComboBox->property("popup").value<QObject*>();
        const auto* pList = pPopup != nullptr ? pPopup->property("contentItem").value<QQuickItem*>() : nullptr;
        if (pPopup != nullptr && pPopup->property("opened").toBool() && pList != nullptr
            && pList->parentItem() != nullptr) {
            m_OpenLists.push_back(pList->parentItem());
        }
    }

    TPlace placeOfChildren(const QQuickItem* pItem, TPlace Place)
    {
        const QQuickItem* pFlickable = flickableOf(pItem);
        if (pFlickable != nullptr) {
            Place.column = scrollsSideways(pFlickable) ? nullptr : pItem;
            if (pFlickable == pItem && !cut(sceneRect(pItem), Place.visible).isEmpty()) {
                view.scrollers.push_back(pItem);
            }
        }
        if (pItem->clip()) {
            Place.visible = narrowed(Place.visible, sceneRect(pItem));
            if (pFlickable != nullptr) {
                Place.scrolled = narrowed(Place.scrolled, sceneRect(pItem));
                Place.clipper = nullptr;
            } else if (Place.frame != nullptr && Place.frame != pItem) {
                Place.clipper = pItem;
            }
        }
        return Place;
    }

    void walkChild(const QQuickItem* pChild, TPlace Place)
    {
        if (Place.layer == nullptr) {
            Place.layer = pChild;
        }
        walk(pChild, Place);
    }

    void record(const QQuickItem* pItem, const TPlace& Place)
    {
        TShownItem Entry { pItem, Place.frame, Place.frame != nullptr ? Place.frame : Place.layer, Place.column,
            Place.clipper, paintedRect(pItem), {}, {}, {}, {}, Place.opacity };
        Entry.visible = cut(Entry.painted, Place.visible);
        // A clipping window shows a part of a picture on purpose (a strip that scrolls past, a gauge's fill), and
        // what a clipping item hides whole is folded away; what it cuts of anything else is lost to the player.
        Entry.reachable
            = isPicture(pItem) || Entry.visible.isEmpty() ? Entry.visible : cut(Entry.painted, Place.scrolled);
        Entry.counted = Entry.reachable;
        if (Place.frame != nullptr && Place.frame != pItem && isSidebarWidget(Place.frame)) {
            // A widget cuts its content at its edges: what it cuts at its bottom shows when the player makes it
            // taller, what it cuts at its sides was pushed out of it.
            Entry.counted = Entry.visible.isEmpty() || Entry.reachable.isEmpty()
                ? QRectF()
                : QRectF(QPointF(Entry.reachable.left(), Entry.visible.top()),
                    QPointF(Entry.reachable.right(), Entry.visible.bottom()));
        }
        if (!Entry.visible.isEmpty()) {
            Entry.sideways = QRectF(QPointF(Entry.painted.left(), Entry.visible.top()),
                QPointF(Entry.painted.right(), Entry.visible.bottom()));
        }
        view.items.push_back(Entry);
    }

    std::vector<const QQuickItem*> m_OpenLists;
};

} // namespace

TShownView shownItems(const QQuickItem* pRoot)
{
    TItemWalk Walk;
    Walk.walk(pRoot, TPlace());
    Walk.walkOpenLists();
    return Walk.view;
}

QString typeName(const QObject* pObject)
{
    static const QRegularExpression QmlSuffix(QStringLiteral("_QMLTYPE_[0-9]+(_QML_[0-9]+)?$"));
    return QString::fromLatin1(pObject->metaObject()->className()).remove(QmlSuffix);
}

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
        || isOfDocumentType(pItem, "ZarnoSidebarPanel") || isSidebarWidget(pItem);
}

bool isText(const QQuickItem* pItem)
{
    return pItem->inherits("QQuickText") || pItem->inherits("QQuickTextInput") || pItem->inherits("QQuickTextEdit");
}

QString itemText(const QQuickItem* pItem)
{
    return pItem->property("text").toString().simplified();
}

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

QRectF sceneRect(const QQuickItem* pItem)
{
    return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
}

bool overlaps(const QRectF& First, const QRectF& Second)
{
    const QRectF Common = First & Second;
    return Common.width() > OverlapTolerance && Common.height() > OverlapTolerance;
}

QString outsideBy(const QRectF& Item, const QRectF& Frame)
{
    QStringList Sides;
    const auto side = [&Sides](const char* Name, qreal Amount) {
        if (Amount > EdgeTolerance) {
            Sides << QStringLiteral("%1 %2").arg(QLatin1String(Name)).arg(qRound(Amount));
        }
    };
    side("left", Frame.left() - Item.left());
    side("top", Frame.top() - Item.top());
    side("right", Item.right() - Frame.right());
    side("bottom", Item.bottom() - Frame.bottom());
    return Sides.join(QStringLiteral(", "));
}

} // namespace gallerytest
