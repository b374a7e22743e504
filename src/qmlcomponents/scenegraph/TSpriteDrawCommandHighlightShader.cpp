#include "qmlcomponents/scenegraph/TSpriteDrawCommandHighlightShader.h"

#include <QOpenGLShaderProgram>
#include <QSGTexture>

// Qt 5.15 marks the simple material deprecated; it is what this Qt offers for a custom shader on a texture node.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace zarno::qmlcomponents {

namespace {

QSGMaterialShader* createHighlightShader()
{
    return new TSpriteDrawCommandHighlightShader;
}

} // namespace

TSpriteDrawCommandHighlightShader::TSpriteDrawCommandHighlightShader()
{
    // Read at run time from the graphics resource file registered at start-up.
    setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/shaders/worldmap-highlight.vsh"));
    setShaderSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/shaders/worldmap-highlight.fsh"));
}

QList<QByteArray> TSpriteDrawCommandHighlightShader::attributes() const
{
    return { QByteArrayLiteral("aVertex"), QByteArrayLiteral("aTexCoord") };
}

void TSpriteDrawCommandHighlightShader::updateState(
    const TSpriteDrawCommandHighlightShaderState* pNewState, const TSpriteDrawCommandHighlightShaderState* pOldState)
{
    if (!pOldState || pOldState->highlightColor != pNewState->highlightColor
        || pOldState->positionAndSize != pNewState->positionAndSize) {
        const QColor& Color = pNewState->highlightColor;
        program()->setUniformValue(
            "highlightColor", float(Color.redF()), float(Color.greenF()), float(Color.blueF()), float(Color.alphaF()));
        const QRectF& Rect = pNewState->positionAndSize;
        program()->setUniformValue(
            "positionAndSize", float(Rect.x()), float(Rect.y()), float(Rect.width()), float(Rect.height()));
    }
    if (pNewState->texture)
        pNewState->texture->bind();
}

THighlightMaterial* TSpriteDrawCommandHighlightShader::createMaterial()
{
    return new THighlightMaterial(&createHighlightShader);
}

} // namespace zarno::qmlcomponents

QT_WARNING_POP
