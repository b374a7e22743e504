#pragma once

#include "renderer/TScenegraphDrawCommandBase.h"

#include <memory>
#include <vector>

namespace zarno::renderer {

// A node of the tree: its childs are drawn in vector order, earlier ones below later ones.
class TScenegraphDrawCommandWithChilds : public TScenegraphDrawCommandBase
{
public:
    using TChilds = std::vector<std::unique_ptr<IScenegraphDrawCommand>>;

    TScenegraphDrawCommandWithChilds() = default;
    ~TScenegraphDrawCommandWithChilds() override;

    int type() const override;
    // Same type and pairwise equal childs; the node's own id and values are not compared.
    bool isEqual(const IScenegraphDrawCommand& Other) const override;
    bool hasChilds() const override { return !m_Childs.empty(); }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    virtual TChilds& childs() { return m_Childs; }
    const TChilds& childs() const { return m_Childs; }
    // Takes ownership; the caller's pointer is left empty.
    virtual void addChild(std::unique_ptr<IScenegraphDrawCommand>&& pChild);

protected:
    TScenegraphDrawCommandWithChilds(const TScenegraphDrawCommandWithChilds& Other);

private:
    TChilds m_Childs;
};

} // namespace zarno::renderer
