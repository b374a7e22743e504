#include "support/scene/TSolidSpriteFixture.h"

#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "assetgen/TSpritesheetImageWriter.h"
#include "minimap/TMinimapTileManager.h"
#include "qmlcomponents/scenegraph/TSpriteResolver.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressor.h"
#include "sprites/TSpritesheetManager.h"

namespace testsupport {

namespace {

const char* const SmallSheet = "solid-small.png";
const char* const LargeSheet = "solid-large.png";

// Both sheets are stored decompressed up front; nothing is ever decompressed.
class TSolidSheetsDecompressor : public zarno::sprites::TSpritesheetDecompressor
{
public:
    void decompress(
        const zarno::sprites::TSpritesheetID&, const zarno::sprites::TCompressedSpritesheetPointer&) override
    {
    }
};

// Cell of a role in its sheet: the small roles take cells 1 to 6, the large sprite cell 0.
int solidCellOf(TSolidSpriteFixture::ERole Role)
{
    return Role == TSolidSpriteFixture::Large ? 0 : static_cast<int>(Role) + 1;
}

} // namespace

TSolidSpriteFixture::TSolidSpriteFixture()
    : m_pSheets(std::make_shared<zarno::sprites::TSpritesheetManager>(
        std::make_shared<TSolidSheetsDecompressor>(), std::make_shared<zarno::sprites::TSpritesheetCache>(4)))
    , m_pResolver(std::make_shared<zarno::sprites::TSpriteResolver>(
          m_pSheets, std::make_shared<zarno::minimap::TMinimapTileManager>(nullptr, nullptr)))
{
    m_pSheets->storeDecompressedSpritesheet(
        SmallSheet, std::make_shared<QImage>(assetgen::TSpritesheetImageWriter::sheet(32, 32)));
    m_pSheets->storeDecompressedSpritesheet(
        LargeSheet, std::make_shared<QImage>(assetgen::TSpritesheetImageWriter::sheet(64, 64)));
}

TSolidSpriteFixture::~TSolidSpriteFixture() = default;

QColor TSolidSpriteFixture::color(ERole Role)
{
    return assetgen::TSpritesheetImageWriter::cellColor(solidCellOf(Role));
}

std::shared_ptr<zarno::appearances::TSpritesheetAppearanceInstanceSpriteInfo> TSolidSpriteFixture::sprite(
    ERole Role) const
{
    const int Side = side(Role);
    const int Cell = solidCellOf(Role);
    const int Columns = 384 / Side;
    auto pPlacement = std::make_shared<zarno::sprites::TSpriteFromSpritesheetInfo>();
    pPlacement->spriteID = Role == Large ? 1000 : static_cast<quint32>(Cell);
    pPlacement->spritesheetID = Role == Large ? LargeSheet : SmallSheet;
    pPlacement->rect = QRect((Cell % Columns) * Side, (Cell / Columns) * Side, Side, Side);
    pPlacement->width = Side;
    pPlacement->height = Side;
    pPlacement->isOpaque = true;
    return std::make_shared<zarno::appearances::TSpritesheetAppearanceInstanceSpriteInfo>(
        pPlacement, QRect(0, 0, Side, Side));
}

} // namespace testsupport
