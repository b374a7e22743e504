/*
 * Feeds a test's own tree to the base renderer item: setTree() stores it and requests a repaint,
 * and the overridden hook hands it over.
 */
#include "support/scene/TDrawCommandsTestItem.h"

#include "renderer/IScenegraphDrawCommand.h"

namespace testsupport {

TDrawCommandsTestItem::TDrawCommandsTestItem(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
{
}

TDrawCommandsTestItem::~TDrawCommandsTestItem() = default;

void TDrawCommandsTestItem::setTree(std::unique_ptr<zarno::renderer::IScenegraphDrawCommand> pTree)
{
    m_pTree = std::move(pTree);
    update();
}

std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& TDrawCommandsTestItem::updateScenegraphDrawCommands()
{
    // Counts calls of this hook, also while the tree is still null.
    ++m_PaintCount;
    return m_pTree;
}

} // namespace testsupport
