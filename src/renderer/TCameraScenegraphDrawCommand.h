#pragma once

#include "renderer/TScenegraphDrawCommandWithChilds.h"

#include <QMatrix4x4>

namespace zarno::renderer {

// Draws its childs through a transformation, usually the view's scale.
class TCameraScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds
{
public:
    explicit TCameraScenegraphDrawCommand(const QMatrix4x4& Matrix);

    int type() const override;
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const QMatrix4x4& matrix() const { return m_Matrix; }

private:
    TCameraScenegraphDrawCommand(const TCameraScenegraphDrawCommand& Other) = default;

    QMatrix4x4 m_Matrix;
};

std::unique_ptr<TCameraScenegraphDrawCommand> makeCameraScenegraphDrawCommand(const QMatrix4x4& Matrix);

} // namespace zarno::renderer
