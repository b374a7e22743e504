#pragma once

#include <QQuickPaintedItem>

#include <QtQml/qqml.h>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::worldmap {

class TWorldMapRenderProvider;
class TWorldMapViewport;

// "LightMap": the frame's light map as an image of one pixel per map field; QML scales it by 32 and blends it over
// the world map. Magenta shows where nothing is painted.
class TLightmapPaintedItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit TLightmapPaintedItem(QQuickItem* pParent = nullptr);
    ~TLightmapPaintedItem() override;

    // Takes the session's viewport and render provider; an empty session clears both. Does not repaint.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pSession);
    // The map window controller positions the item from it.
    const std::shared_ptr<TWorldMapViewport>& worldMapViewport() const { return m_pWorldMapViewport; }
    void setRenderSources(
        std::shared_ptr<TWorldMapRenderProvider> pRenderProvider, std::shared_ptr<TWorldMapViewport> pViewport);

    void paint(QPainter* pPainter) override;

private Q_SLOTS:
    void applyImageSize();

private:
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pWorldMapViewport;
    // The size paint found; the item is resized to it on the GUI thread.
    QSize m_PendingImageSize;
};

} // namespace zarno::worldmap

// Native code puts pointers to the item into QVariant values.
QML_DECLARE_TYPE(zarno::worldmap::TLightmapPaintedItem)
