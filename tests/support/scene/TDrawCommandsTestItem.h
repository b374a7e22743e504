#pragma once

#include "qmlcomponents/scenegraph/TScenegraphDrawCommandsRendererQuickItem.h"

namespace zarno::renderer {
class IScenegraphDrawCommand;
}

namespace testsupport {

// A renderer item that shows whatever tree a test hands it, and counts its paints.
class TDrawCommandsTestItem : public zarno::qmlcomponents::TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT

public:
    explicit TDrawCommandsTestItem(QQuickItem* pParent = nullptr);
    ~TDrawCommandsTestItem() override;

    // Shown from the next paint on; the item keeps it.
    void setTree(std::unique_ptr<zarno::renderer::IScenegraphDrawCommand> pTree);
    int paintCount() const { return m_PaintCount; }
    // The paint as the scene graph calls it.
    QSGNode* paintNode(QSGNode* pOldNode) { return updatePaintNode(pOldNode, nullptr); }

protected:
    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& updateScenegraphDrawCommands() override;

private:
    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand> m_pTree;
    int m_PaintCount = 0;
};

} // namespace testsupport
