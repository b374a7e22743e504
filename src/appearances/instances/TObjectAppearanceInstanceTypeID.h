#pragma once

#include <QMetaType>
#include <QtGlobal>

#include <memory>

namespace zarno::appearances {

class TAppearanceInstance;

// The compact identity of an object instance: what the server needs to know to describe it.
class TObjectAppearanceInstanceTypeID
{
public:
    // Orders by type id, liquid type and upgrade tier only, so that a set holds one identity per object kind.
    class TCompareWithoutCount
    {
    public:
        bool operator()(const TObjectAppearanceInstanceTypeID& A, const TObjectAppearanceInstanceTypeID& B) const;
    };

    quint16 typeId = 0;
    // 0 plain, 1 liquid, 2 cumulative, 3 hangable, 4 upgradeable, 5 decoration kit.
    qint32 kind = 0;
    quint8 liquidType = 0;
    quint8 count = 0;
    qint32 hookDirection = 0;
    quint8 upgradeTier = 0;
    quint16 decorationObjectTypeId = 0;
};

bool operator==(const TObjectAppearanceInstanceTypeID& A, const TObjectAppearanceInstanceTypeID& B);
bool operator!=(const TObjectAppearanceInstanceTypeID& A, const TObjectAppearanceInstanceTypeID& B);

TObjectAppearanceInstanceTypeID objectTypeIdentity(const std::shared_ptr<TAppearanceInstance>& pInstance);

} // namespace zarno::appearances

Q_DECLARE_METATYPE(zarno::appearances::TObjectAppearanceInstanceTypeID)
