#include "renderer/TScenegraphDrawCommandBase.h"

namespace zarno::renderer {

int TScenegraphDrawCommandBase::s_NextId = 0;

TScenegraphDrawCommandBase::TScenegraphDrawCommandBase()
    : m_Id(s_NextId++)
{
}

void TScenegraphDrawCommandBase::renewAsNewCommand()
{
    m_Id = s_NextId++;
    m_Incomplete = false;
}

bool TScenegraphDrawCommandBase::isEqual(const IScenegraphDrawCommand& Other) const
{
    return Other.type() == type() && Other.id() == id();
}

} // namespace zarno::renderer
