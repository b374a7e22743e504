#pragma once

#include "qmlcomponents/scenegraph/TQSGSpriteNode.h"

#include <QtGlobal>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QtQuick/qsgsimplematerial.h>
QT_WARNING_POP

namespace zarno::qmlcomponents {

class TSpriteDrawCommandHighlightShaderState;

// Shows a highlighted sprite: while the node is fully opaque Qt draws it through the highlight shader, whose colour
// pulses with the frame time; otherwise it is drawn plain.
class TQSGHighlightedSpriteNode : public TQSGSpriteNode
{
public:
    TQSGHighlightedSpriteNode();
    ~TQSGHighlightedSpriteNode() override;

    int getNodeType() const override { return HighlightedSprite; }
    void prepareForReuse() override;
    void updateFromDrawCommand(const zarno::renderer::TSpriteScenegraphDrawCommand& Command,
        const std::shared_ptr<zarno::renderer::TSpriteTexture>& pTexture) override;

    // Selected and unknown values gold, attack target red, follow target green; fully opaque.
    static QColor highlightColorOf(int Highlight);

    const TSpriteDrawCommandHighlightShaderState& shaderState() const;

private:
    QSGSimpleMaterial<TSpriteDrawCommandHighlightShaderState>* m_pMaterial = nullptr;
};

} // namespace zarno::qmlcomponents
