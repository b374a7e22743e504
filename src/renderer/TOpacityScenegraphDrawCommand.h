#pragma once

#include "renderer/TScenegraphDrawCommandWithChilds.h"

namespace zarno::renderer {

// Draws its childs with an opacity from 0.0 to 1.0.
class TOpacityScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds
{
public:
    explicit TOpacityScenegraphDrawCommand(float Opacity);

    int type() const override;
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    float opacity() const { return m_Opacity; }

private:
    TOpacityScenegraphDrawCommand(const TOpacityScenegraphDrawCommand& Other) = default;

    float m_Opacity = 1.0F;
};

} // namespace zarno::renderer
