#pragma once

#include <QColor>
#include <QObject>

#include <memory>

namespace zarno::appearances {
class TSpritesheetAppearanceInstanceSpriteInfo;
}
namespace zarno::sprites {
class TSpriteResolver;
class TSpritesheetManager;
} // namespace zarno::sprites

namespace testsupport {

// Sprites of one solid colour each, in two sheets made by the sprite-sheet image writer and read through the real
// resolver: 32 x 32 ones for the roles below and one 64 x 64 sprite.
class TSolidSpriteFixture
{
public:
    enum ERole {
        Ground,
        Object,
        Top,
        Creature,
        OpaqueWall,
        LitObject,
        Large,
    };

    TSolidSpriteFixture();
    ~TSolidSpriteFixture();

    // A new sprite info of the role; equal roles give equal identifiers.
    std::shared_ptr<zarno::appearances::TSpritesheetAppearanceInstanceSpriteInfo> sprite(ERole Role) const;
    static QColor color(ERole Role);
    static int side(ERole Role) { return Role == Large ? 64 : 32; }

    const std::shared_ptr<zarno::sprites::TSpriteResolver>& resolver() const { return m_pResolver; }
    const std::shared_ptr<zarno::sprites::TSpritesheetManager>& sheets() const { return m_pSheets; }

private:
    std::shared_ptr<zarno::sprites::TSpritesheetManager> m_pSheets;
    std::shared_ptr<zarno::sprites::TSpriteResolver> m_pResolver;
};

} // namespace testsupport
