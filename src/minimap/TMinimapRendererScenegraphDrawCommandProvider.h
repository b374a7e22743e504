#pragma once

#include <memory>

namespace zarno::renderer {
class IScenegraphDrawCommand;
}

namespace zarno::minimap {

class TMinimapRenderInfoStorage;

// Builds the draw-command tree of one minimap view from its render infos, the view extent and the level separator.
class TMinimapRendererScenegraphDrawCommandProvider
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
    virtual ~TMinimapRendererScenegraphDrawCommandProvider();

    // The root of the last built tree.
    virtual std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& drawCommand();
    virtual void rebuildScenegraphDrawCommands();

    bool m_ShowExploreOverlay = false;
    bool m_ShowZones = false;
    float m_LevelSeparator = 0.0F;
    TViewExtent m_ViewExtent;

protected:
    std::shared_ptr<TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand> m_pRootCommand;
};

} // namespace zarno::minimap
