#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace zarno::cyclopedia {

// Names one map area of the cyclopedia map: which of the two captioned kinds it is, and its identifier.
struct TAreaData
{
    bool m_KindFlag = false;
    quint16 m_AreaId = 0;

    bool operator==(const TAreaData& Other) const
    {
        return m_KindFlag == Other.m_KindFlag && m_AreaId == Other.m_AreaId;
    }
    bool operator!=(const TAreaData& Other) const { return !(*this == Other); }
};

} // namespace zarno::cyclopedia

Q_DECLARE_METATYPE(zarno::cyclopedia::TAreaData)
