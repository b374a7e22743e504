#pragma once

#include "renderer/TSpriteScenegraphDrawCommand.h"

namespace zarno::renderer {

class TAppearanceInstanceSpriteDrawCommandInfoCompact;

// A sprite of an appearance instance; drawn like any sprite command. Its clone is a plain sprite command.
class TAppearanceInstanceSpriteScenegraphDrawCommand : public TSpriteScenegraphDrawCommand
{
public:
    // A new command with Source's identifier and rectangle, plain otherwise.
    explicit TAppearanceInstanceSpriteScenegraphDrawCommand(TSpriteScenegraphDrawCommand&& Source);
    // The record's sprite at its pixel position, sized like the sprite's content rectangle. Highlight and smooth
    // flag start plain: the producer copies what it wants afterwards.
    explicit TAppearanceInstanceSpriteScenegraphDrawCommand(
        const TAppearanceInstanceSpriteDrawCommandInfoCompact& Record);

    // Becomes what a new command built from Record would be.
    void reuseFor(const TAppearanceInstanceSpriteDrawCommandInfoCompact& Record);
};

} // namespace zarno::renderer
