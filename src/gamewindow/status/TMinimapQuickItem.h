#pragma once

#include <QQuickItem>
#include <qqml.h>

#include <map>
#include <memory>

class QSGNode;


namespace zarno::minimap {

struct TMinimapTileImage;
class TMinimapRenderProvider;
class TMinimapVisibleArea;

// The sidebar minimap ("Minimap" in QML): the tile images under one transform node that the visible area's matrix
// moves, so that scrolling and zooming never build a texture. Hovering it puts the pointer into the minimap's cursor
// region.
class TMinimapQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TMinimapQuickItem(QQuickItem* pParent = nullptr);
    ~TMinimapQuickItem() override;

    void setProviders(std::shared_ptr<TMinimapRenderProvider> pRenderProvider,
        std::shared_ptr<TMinimapVisibleArea> pVisibleArea);

    // The scale the software renderer's pre-scaled images were made for.
    double preScaleFactor() const { return m_ScaleFactor; }
    bool isSoftwareRendered() const { return m_SoftwareRendered; }
    const std::map<qint64, QSGNode*>& imageNodeCache() const { return m_ImageNodes; }

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    void hoverEnterEvent(QHoverEvent* pEvent) override;
    void hoverLeaveEvent(QHoverEvent* pEvent) override;

private:
    QSGNode* createImageNode(const TMinimapTileImage& TileImage);
    void clearImageNodeCache();

    std::shared_ptr<TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    double m_ScaleFactor = 1.0;
    bool m_SoftwareRendered = false;
    // By the image's cache key; the nodes are not owned by the transform node, so they outlive a frame.
    std::map<qint64, QSGNode*> m_ImageNodes;
};

} // namespace zarno::minimap

// Native code puts pointers to the item into QVariant values.
QML_DECLARE_TYPE(zarno::minimap::TMinimapQuickItem)
