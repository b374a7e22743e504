#include "renderer/TScenegraphDrawCommandWithChilds.h"

#include "renderer/EScenegraphDrawCommandType.h"

namespace zarno::renderer {

TScenegraphDrawCommandWithChilds::TScenegraphDrawCommandWithChilds(const TScenegraphDrawCommandWithChilds& Other)
    : TScenegraphDrawCommandBase(Other)
{
    m_Childs.reserve(Other.m_Childs.size());
    for (const auto& pChild : Other.m_Childs)
        m_Childs.push_back(pChild ? pChild->clone() : nullptr);
}

TScenegraphDrawCommandWithChilds::~TScenegraphDrawCommandWithChilds() = default;

int TScenegraphDrawCommandWithChilds::type() const
{
    return static_cast<int>(EScenegraphDrawCommandType::Childs);
}

bool TScenegraphDrawCommandWithChilds::isEqual(const IScenegraphDrawCommand& Other) const
{
    if (Other.type() != type())
        return false;
    // Every command of types 1 to 3 is a node with childs.
    const auto* pOther = dynamic_cast<const TScenegraphDrawCommandWithChilds*>(&Other);
    if (!pOther || pOther->m_Childs.size() != m_Childs.size())
        return false;
    for (std::size_t Index = 0; Index < m_Childs.size(); ++Index) {
        const auto& pMine = m_Childs[Index];
        const auto& pTheirs = pOther->m_Childs[Index];
        if (!pMine || !pTheirs) {
            if (pMine != pTheirs)
                return false;
            continue;
        }
        if (!pMine->isEqual(*pTheirs))
            return false;
    }
    return true;
}

std::unique_ptr<IScenegraphDrawCommand> TScenegraphDrawCommandWithChilds::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TScenegraphDrawCommandWithChilds(*this));
}

void TScenegraphDrawCommandWithChilds::addChild(std::unique_ptr<IScenegraphDrawCommand>&& pChild)
{
    m_Childs.push_back(std::move(pChild));
}

} // namespace zarno::renderer
