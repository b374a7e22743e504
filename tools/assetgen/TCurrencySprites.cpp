/*
 * Draws small vector pictures of coins and currencies and copies them into the cells of a sprite
 * sheet. A table pairs sprite ids with picture kinds; paintInto() walks it, skips ids outside the
 * given sheet and asks picture() for an image of exactly one cell. picture() takes the colour from
 * mainColor() and hands the drawing to one of the paint functions. These express their shapes
 * relative to the cell side, so they scale with it.
 */
#include "assetgen/TCurrencySprites.h"

#include "assetgen/TAppearancesFileBuilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {

namespace {

// A round coin in a metal: a darker rim, a lighter ring inside it and a light glint at its upper left.
void paintCurrencyCoin(QPainter& Painter, int Side, const QColor& Metal)
{
    const qreal Rim = Side / 16.0;
    // The coin spans 15 to 85 percent of the side, which leaves room for the rim, as a pen draws
    // half its width outside the shape. At side 32 the rim is 2 wide and reaches 1 beyond the box.
    const QRectF Coin(Side * 0.15, Side * 0.15, Side * 0.7, Side * 0.7);
    Painter.setPen(QPen(Metal.darker(170), Rim));
    Painter.setBrush(Metal);
    Painter.drawEllipse(Coin);
    Painter.setPen(QPen(Metal.lighter(125), Rim));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(Coin.adjusted(Side * 0.12, Side * 0.12, -Side * 0.12, -Side * 0.12));
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(255, 255, 255, 200));
    Painter.drawEllipse(QRectF(Side * 0.3, Side * 0.27, Side * 0.1, Side * 0.08));
}

// A slim crystal standing at a slant, with a darker edge and a light facet.
void paintCurrencySliver(QPainter& Painter, int Side, const QColor& Crystal)
{
    // U maps a 32 x 32 drawing grid to the real side, so the coordinates below read as pixels of a
    // small cell and double at side 64.
    const qreal U = Side / 32.0;
    const QPointF Shard[] = { { 20 * U, 4 * U }, { 24 * U, 10 * U }, { 13 * U, 28 * U }, { 8 * U, 23 * U } };
    Painter.setPen(QPen(Crystal.darker(200), 1.2 * U));
    Painter.setBrush(Crystal);
    Painter.drawPolygon(Shard, 4);
    Painter.setPen(QPen(QColor(255, 255, 255, 220), 1.2 * U));
    Painter.drawLine(QPointF(19 * U, 8 * U), QPointF(11 * U, 22 * U));
}

// A glowing orb: white-hot in its middle, its colour around it, darker at its rim.
void paintCurrencyCore(QPainter& Painter, int Side, const QColor& Glow)
{
    const QPointF Centre(Side / 2.0, Side / 2.0);
    // The gradient radius equals that of the ellipse below, so the darkest stop falls exactly on
    // the rim. Change both together.
    QRadialGradient Fill(Centre, Side * 0.34);
    Fill.setColorAt(0.0, Glow.lighter(160));
    Fill.setColorAt(0.35, Glow);
    Fill.setColorAt(1.0, Glow.darker(180));
    Painter.setPen(QPen(Glow.darker(250), Side / 32.0));
    Painter.setBrush(Fill);
    Painter.drawEllipse(Centre, Side * 0.34, Side * 0.34);
}

// A low heap of grains with a few loose ones beside it.
void paintCurrencyDust(QPainter& Painter, int Side, const QColor& Grains)
{
    const qreal U = Side / 32.0;
    QPainterPath Heap(QPointF(5 * U, 25 * U));
    // The control points pull the curve up without lying on it: the heap peaks at (16, 15.25) on
    // the grid, not at 12. Closing the path adds the flat base.
    Heap.cubicTo(QPointF(9 * U, 12 * U), QPointF(23 * U, 12 * U), QPointF(27 * U, 25 * U));
    Heap.closeSubpath();
    Painter.setPen(QPen(Grains.darker(170), U));
    Painter.setBrush(Grains);
    Painter.drawPath(Heap);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Grains.lighter(130));
    // Four grains lie on the heap as highlights, and the two at height 28 lie beside its foot.
    const QPointF Loose[] = { { 12 * U, 19 * U }, { 17 * U, 16 * U }, { 21 * U, 20 * U }, { 4 * U, 28 * U },
        { 28 * U, 28 * U }, { 15 * U, 22 * U } };
    for (const QPointF& Grain : Loose) {
        Painter.drawEllipse(Grain, 1.2 * U, 1.2 * U);
    }
}

} // namespace

const std::vector<TCurrencySprites::TSprite>& TCurrencySprites::sprites()
{
    using Builder = TAppearancesFileBuilder;
    // The unqualified names are the EPicture values of this class, not the builder's object ids of
    // the same name. Sprites 36 and 110 belong to different objects but share the gold coin
    // picture.
    static const std::vector<TSprite> Sprites {
        { Builder::GoldCoinSprite, GoldCoin },
        { Builder::PlatinumCoinSprite, PlatinumCoin },
        { Builder::ShownGoldCoinSprite, GoldCoin },
        { Builder::ForgeSliversSprite, Sliver },
        { Builder::ForgeExaltedCoreSprite, ExaltedCore },
        { Builder::ForgeDustSprite, Dust },
    };
    return Sprites;
}

QColor TCurrencySprites::mainColor(EPicture Picture)
{
    switch (Picture) {
    case GoldCoin:
        return QColor(0xf2, 0xc2, 0x1e);
    case PlatinumCoin:
        return QColor(0xdc, 0xe0, 0xe8);
    case Sliver:
        return QColor(0x8c, 0xe4, 0xf4);
    case ExaltedCore:
        return QColor(0xff, 0x7a, 0x1a);
    case Dust:
        return QColor(0xa8, 0x78, 0xf0);
    }
    // A value outside the enumeration gives an invalid colour.
    return QColor();
}

QImage TCurrencySprites::picture(EPicture Picture, int Side)
{
    QImage Image(Side, Side, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be cleared before the shapes are drawn
    // over it.
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QColor Main = mainColor(Picture);
    // A new EPicture value needs a case here and in mainColor(); without one here the picture
    // stays fully transparent.
    switch (Picture) {
    case GoldCoin:
    case PlatinumCoin:
        paintCurrencyCoin(Painter, Side, Main);
        break;
    case Sliver:
        paintCurrencySliver(Painter, Side, Main);
        break;
    case ExaltedCore:
        paintCurrencyCore(Painter, Side, Main);
        break;
    case Dust:
        paintCurrencyDust(Painter, Side, Main);
        break;
    }
    return Image;
}

void TCurrencySprites::paintInto(QImage& Sheet, int CellSide, quint32 FirstSpriteID)
{
    const int Columns = Sheet.width() / CellSide;
    // Only whole cells count. A sheet smaller than one cell gives zero cells, so the loop skips
    // each sprite before it could divide by zero columns. CellSide itself must not be zero.
    const quint32 Cells = static_cast<quint32>(Columns * (Sheet.height() / CellSide));
    QPainter Painter(&Sheet);
    // The picture takes the cell's place, clear ground and all.
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const TSprite& Sprite : sprites()) {
        // The first test keeps the unsigned subtraction from wrapping when the sprite lies before
        // this sheet; the second drops sprites beyond its last cell.
        if (Sprite.spriteId < FirstSpriteID || Sprite.spriteId - FirstSpriteID >= Cells) {
            continue;
        }
        const int Cell = static_cast<int>(Sprite.spriteId - FirstSpriteID);
        // On a sheet 384 wide with cells of 32 there are 12 columns: sprite 110 with FirstSpriteID
        // 1 is cell 109, column 1 of row 9, and lands at x 32, y 288.
        Painter.drawImage(Cell % Columns * CellSide, Cell / Columns * CellSide, picture(Sprite.picture, CellSide));
    }
}

} // namespace assetgen
