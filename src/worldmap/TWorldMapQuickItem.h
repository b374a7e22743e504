#pragma once

#include "qmlcomponents/scenegraph/TScenegraphDrawCommandsRendererQuickItem.h"

#include <QtQml/qqml.h>

#include <memory>
#include <vector>

namespace zarno::renderer {
class IScenegraphDrawCommand;
class TWorldMapCamera;
class TWorldMapCameraViewport;
} // namespace zarno::renderer

namespace zarno::worldmap {

class TWorldMapRenderProvider;
class TWorldMapViewport;

// "WorldMap": shows the world through a camera. Each paint turns the render provider's sorted sprite records into a
// draw-command tree. The map window feeds it a session's viewport, camera and provider; the houses dialog a provider
// and a camera viewport. Input is handled by the QML areas above it.
class TWorldMapQuickItem : public zarno::qmlcomponents::TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(float renderScaleFactor READ renderScaleFactor WRITE setRenderScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY
            smoothTextureFilteringChanged)

public:
    explicit TWorldMapQuickItem(QQuickItem* pParent = nullptr);
    ~TWorldMapQuickItem() override;

    // Viewport mode; empty pointers are allowed and leave the item drawing nothing.
    void setSessionRenderSources(std::shared_ptr<TWorldMapViewport> pViewport,
        std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera,
        std::shared_ptr<TWorldMapRenderProvider> pRenderProvider);
    // Camera-viewport mode: the viewport's matrix and scale are used as they are.
    void setCameraViewportRenderSources(std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
        std::shared_ptr<zarno::renderer::TWorldMapCameraViewport> pCameraViewport);

    float renderScaleFactor() const { return m_RenderScaleFactor; }
    void setRenderScaleFactor(float Factor);
    bool smoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    void setSmoothTextureFiltering(bool Smooth);

    bool isReady() const { return m_Ready; }
    // The tree of the last paint.
    const std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& currentDrawCommands() const
    {
        return m_pDrawCommands;
    }
    const std::shared_ptr<zarno::renderer::TWorldMapCamera>& ownCamera() const { return m_pOwnCamera; }

    // Builds the frame's tree; called by the paint, open for the tests and the benchmark.
    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& updateScenegraphDrawCommands() override;

Q_SIGNALS:
    void scaleFactorChanged();
    void smoothTextureFilteringChanged();

private:
    // The sprite commands of the last tree, taken out of it for reuse.
    std::vector<std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>> takeLastSpriteCommands();

    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pSharedCamera;
    std::shared_ptr<zarno::renderer::TWorldMapCameraViewport> m_pCameraViewport;
    bool m_Ready = false;
    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand> m_pDrawCommands;
    float m_RenderScaleFactor = 1.0F;
    bool m_SmoothTextureFiltering = false;
    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pOwnCamera;
};

} // namespace zarno::worldmap

// Native code puts pointers to the item into QVariant values.
QML_DECLARE_TYPE(zarno::worldmap::TWorldMapQuickItem)
