#pragma once

#include "renderer/IScenegraphDrawCommandProvider.h"

#include <memory>

namespace zarno::renderer {
class IScenegraphDrawCommand;
class TWorldMapCamera;
} // namespace zarno::renderer

namespace zarno::minimap {

class TMinimapRenderInfoStorage;

// Turns what the render info storage selects for the camera into a tree of draw commands: a background in the tile
// type's colour, the tiles of the visible floors with the lower floors darkened, the highlighted subareas and the
// icons. The whole tree is rebuilt on every update.
class TMinimapRendererScenegraphDrawCommandProvider : public zarno::renderer::IScenegraphDrawCommandProvider
{
public:
    // The view's size in fields and its depth in floors.
    struct TViewExtent
    {
        int m_FieldsAcross = 0;
        int m_FieldsDown = 0;
        int m_Depth = 0;
        bool operator==(const TViewExtent& Other) const
        {
            return m_FieldsAcross == Other.m_FieldsAcross && m_FieldsDown == Other.m_FieldsDown
                && m_Depth == Other.m_Depth;
        }
        bool operator!=(const TViewExtent& Other) const { return !(*this == Other); }
    };

    explicit TMinimapRendererScenegraphDrawCommandProvider(
        std::shared_ptr<TMinimapRenderInfoStorage> pRenderInfoStorage);
    ~TMinimapRendererScenegraphDrawCommandProvider() override;

    // The root of the last built tree.
    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& drawCommand() override;
    // Throws std::runtime_error for the tile type that marks the end of the list.
    virtual void updateSpriteDrawCommands();

    bool m_ShowExploreOverlay = false;
    bool m_ShowZones = false;
    // Opacity of the darkening of lower floors, 0 to 1.
    float m_LevelSeparator = 0.0F;
    TViewExtent m_ViewExtent;

protected:
    std::shared_ptr<TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pCamera;
    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand> m_pRootCommand;
};

} // namespace zarno::minimap
