/*
 * Turns the subclass's draw-command tree into a scene-graph node on each paint. The first paint
 * finds the texture provider and creates the root node with it; later paints reuse that node and
 * only synchronise it with the current tree.
 */
#include "qmlcomponents/scenegraph/TScenegraphDrawCommandsRendererQuickItem.h"

#include "qmlcomponents/QmlComponentsLogging.h"
#include "qmlcomponents/scenegraph/TQSGScenegraphDrawCommandsNode.h"
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"
#include "renderer/IScenegraphDrawCommand.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <exception>

namespace zarno::qmlcomponents {

TScenegraphDrawCommandsRendererQuickItem::TScenegraphDrawCommandsRendererQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    // Without this flag Qt never calls updatePaintNode().
    setFlag(QQuickItem::ItemHasContents);
    setTransformOrigin(QQuickItem::TopLeft);
}

TScenegraphDrawCommandsRendererQuickItem::~TScenegraphDrawCommandsRendererQuickItem() = default;

zarno::renderer::TSpriteTextureProvider* TScenegraphDrawCommandsRendererQuickItem::findSpriteTextureProvider()
{
    // Only a successful lookup is remembered; while the provider is absent, each paint asks the
    // engine's root context again.
    if (m_pSpriteTextureProvider)
        return m_pSpriteTextureProvider;
    const QQmlEngine* pEngine = qmlEngine(this);
    if (!pEngine)
        return nullptr;
    const QVariant Value = pEngine->rootContext()->contextProperty(QStringLiteral("SpriteTextureProvider"));
    // A missing property or an object of another type gives null.
    m_pSpriteTextureProvider = qobject_cast<zarno::renderer::TSpriteTextureProvider*>(Value.value<QObject*>());
    return m_pSpriteTextureProvider;
}

QSGNode* TScenegraphDrawCommandsRendererQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    // The scene graph calls this outside any slot of ours: nothing may escape into it.
    try {
        // Null on the first paint, and also when the old node is of another type.
        auto* pNode = dynamic_cast<TQSGScenegraphDrawCommandsNode*>(pOldNode);
        if (!pNode) {
            delete pOldNode;
            zarno::renderer::TSpriteTextureProvider* pProvider = findSpriteTextureProvider();
            if (!pProvider)
                return nullptr;
            pNode = new TQSGScenegraphDrawCommandsNode(pProvider);
        }
        // A true result asks for another paint through update(), as this call handles only the
        // current one.
        if (pNode->syncWithDrawCommands(updateScenegraphDrawCommands()))
            update();
        return pNode;
    } catch (const std::exception& Error) {
        qCCritical(lcQmlComponents) << "Drawing" << metaObject()->className() << "failed:" << Error.what();
        return pOldNode && dynamic_cast<TQSGScenegraphDrawCommandsNode*>(pOldNode) ? pOldNode : nullptr;
    }
}

} // namespace zarno::qmlcomponents
