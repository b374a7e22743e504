#include "gamewindow/characterinfo/TCharacterBaseQmlInfo.h"

#include "shared/text/ColorCodes.h"

namespace zarno::gamewindow {

TCharacterBaseQmlInfo::TCharacterBaseQmlInfo(zarno::cyclopedia::TCharacterBaseInfo Info)
    : m_Info(std::move(Info))
{
}

TCharacterBaseQmlInfo::~TCharacterBaseQmlInfo() = default;

QColor TCharacterBaseQmlInfo::headColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Info.headColor);
}

QColor TCharacterBaseQmlInfo::torsoColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Info.torsoColor);
}

QColor TCharacterBaseQmlInfo::legsColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Info.legsColor);
}

QColor TCharacterBaseQmlInfo::detailColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Info.detailColor);
}

} // namespace zarno::gamewindow
