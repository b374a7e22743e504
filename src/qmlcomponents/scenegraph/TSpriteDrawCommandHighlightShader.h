#pragma once

#include "qmlcomponents/scenegraph/TSpriteDrawCommandHighlightShaderState.h"

#include <QtGlobal>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QtQuick/qsgsimplematerial.h>
QT_WARNING_POP

namespace zarno::qmlcomponents {

using THighlightMaterial = QSGSimpleMaterial<TSpriteDrawCommandHighlightShaderState>;

// Draws a highlighted sprite with the program's own shader pair from the graphics resource file; the sprite's
// pixels are mixed toward the pulsing highlight colour.
class TSpriteDrawCommandHighlightShader : public QSGSimpleMaterialShader<TSpriteDrawCommandHighlightShaderState>
{
public:
    TSpriteDrawCommandHighlightShader();

    QList<QByteArray> attributes() const override;
    void updateState(const TSpriteDrawCommandHighlightShaderState* pNewState,
        const TSpriteDrawCommandHighlightShaderState* pOldState) override;

    // A new material with its own shader factory; the caller owns it.
    static THighlightMaterial* createMaterial();
};

} // namespace zarno::qmlcomponents
