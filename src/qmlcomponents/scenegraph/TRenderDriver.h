#pragma once

#include <QQuickItem>

namespace zarno::qmlcomponents {

// An invisible item of the game window that keeps the window producing frames: the client polishes it before
// every frame, and its polish asks for yet another one.
class TRenderDriver : public QQuickItem
{
    Q_OBJECT

public:
    explicit TRenderDriver(QQuickItem* pParent = nullptr);

protected:
    void updatePolish() override;
    // Never a node: the driver draws nothing.
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
};

} // namespace zarno::qmlcomponents
