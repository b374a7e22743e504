#include "renderer/TScenegraphDrawCommandBase.h"

#include <limits>

namespace zarno::renderer {

int TScenegraphDrawCommandBase::s_NextId = 0;

TScenegraphDrawCommandBase::TScenegraphDrawCommandBase()
    : m_Id(takeNextId())
{
}

int TScenegraphDrawCommandBase::takeNextId()
{
    // The world map takes thousands of ids a frame, so the range runs out within hours: the counter starts over at
    // 0 on purpose. Ids only need to differ from those of the frames the renderer still compares with.
    const int Taken = s_NextId;
    s_NextId = Taken == std::numeric_limits<int>::max() ? 0 : Taken + 1;
    return Taken;
}

void TScenegraphDrawCommandBase::renewAsNewCommand()
{
    m_Id = takeNextId();
    m_Incomplete = false;
}

bool TScenegraphDrawCommandBase::isEqual(const IScenegraphDrawCommand& Other) const
{
    return Other.type() == type() && Other.id() == id();
}

} // namespace zarno::renderer
