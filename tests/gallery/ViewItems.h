#pragma once

#include <QRectF>
#include <QString>

#include <vector>

class QObject;
class QQuickItem;

namespace gallerytest {

// What a fault may stick out or overlap before it counts: the anti-aliased edge of a border or a glyph.
constexpr qreal EdgeTolerance = 1.0;
constexpr qreal OverlapTolerance = 2.0;

// An item that draws, as the player sees it in a picture.
struct TShownItem
{
    const QQuickItem* item;
    // The dialog, sidebar widget or sidebar panel it stands in.
    const QQuickItem* frame;
    // The item's part of the window: its frame, else the window's child that holds it (a view laid over the game
    // screen draws over it on purpose).
    const QQuickItem* layer;
    // The nearest scrolling view above the item that scrolls up and down only: its sides are fixed.
    const QQuickItem* column;
    // The innermost clipping item between the item and its frame that does not scroll.
    const QQuickItem* clipper;
    // What it draws, uncut, in the window's coordinates: a text's laid-out words, any other item's rectangle.
    QRectF painted;
    // What of the item the player sees: cut by every clipping item above it.
    QRectF visible;
    // What the player sees or can scroll to: cut by the scrolling views above it only. A picture, and an item that a
    // clipping item hides whole, count as far as they are seen.
    QRectF reachable;
    // What counts against its frame: what the player sees or can scroll to, but in a sidebar widget only what it
    // shows up and down, since the player makes a widget taller to see the rest.
    QRectF counted;
    // What counts against the sides of its column: its full width where the player sees it up and down.
    QRectF sideways;
    // Its own opacity times that of every item above it.
    qreal opacity;
};

// The shown items of a view in the order they are painted, and the scrolling views the player sees.
struct TShownView
{
    std::vector<TShownItem> items;
    std::vector<const QQuickItem*> scrollers;
};

TShownView shownItems(const QQuickItem* pRoot);

// The item's type as its document or class names it: "ZarnoText", "CheckBox", "QQuickRectangle".
QString typeName(const QObject* pObject);
// Whether the item's document is Type or builds on it.
bool isOfDocumentType(const QObject* pObject, const char* Type);
bool isSidebarWidget(const QQuickItem* pItem);
// A dialog, sidebar panel or sidebar widget: what the items inside it stand in.
bool isFrame(const QQuickItem* pItem);
bool isText(const QQuickItem* pItem);
QString itemText(const QQuickItem* pItem);
// The item, its text and the names of the nearest named items above it.
QString describe(const QQuickItem* pItem);
QRectF sceneRect(const QQuickItem* pItem);
bool overlaps(const QRectF& First, const QRectF& Second);
// The sides by which Item stands out of Frame, "left 3, bottom 12"; empty when it stays inside.
QString outsideBy(const QRectF& Item, const QRectF& Frame);

} // namespace gallerytest
