#pragma once

#include "appearances/TAppearanceType.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <set>


namespace zarno::sprites {

// Which sheets each appearance type's sprites live in, so that the first instance of a type can ask for them.
class TAppearanceTypeSpritesheetMapping
{
public:
    TAppearanceTypeSpritesheetMapping();
    virtual ~TAppearanceTypeSpritesheetMapping();

    virtual void updateAppearanceType(const zarno::appearances::TAppearanceType& Type);
    // A kind outside 0 to 3 throws std::out_of_range "invalid map<K, T> key"; an unknown id gives an empty set.
    virtual const std::set<QString>& spritesheetIDsForAppearanceType(
        const zarno::appearances::TAppearanceType::ID& Identifier) const;

private:
    std::map<qint32, std::map<quint16, std::set<QString>>> m_Sheets;
};

} // namespace zarno::sprites
