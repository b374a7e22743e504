#pragma once

#include <QColor>
#include <QImage>

#include <vector>

namespace assetgen {

// The pictures of the starter set's coins and forge currencies, painted over their flat cells of the small sprite
// sheet, so that a player reads each as what it is wherever a view draws the object: the gold coins gold, the
// platinum coin a pale silver, the sliver a pale blue shard, the exalted core a glowing orange orb and the dust a small
// lilac heap of grains. Each lies on a clear ground, as objects do.
class TCurrencySprites
{
public:
    enum EPicture
    {
        GoldCoin,
        PlatinumCoin,
        Sliver,
        ExaltedCore,
        Dust,
    };
    struct TSprite
    {
        quint32 spriteId;
        EPicture picture;
    };

    // The sprites of the currency objects of the standard and starter appearances files.
    static const std::vector<TSprite>& sprites();
    // The colour a player reads a picture by: its metal, crystal, glow or grains.
    static QColor mainColor(EPicture Picture);
    static QImage picture(EPicture Picture, int Side);
    // Paints each currency sprite that the sheet holds into its cell: sprite N in cell N - FirstSpriteID, row by row.
    static void paintInto(QImage& Sheet, int CellSide, quint32 FirstSpriteID);
};

} // namespace assetgen
