#pragma once

#include <QtGlobal>

namespace zarno::sprites {

// The sprite-sheet cache: for now it only records the capacity it is made with (how many decompressed
// sheets it may keep); it holds no sheets yet.
class TSpritesheetCache
{
public:
    explicit TSpritesheetCache(quint32 Capacity);
    virtual ~TSpritesheetCache();

    quint32 capacity() const { return m_Capacity; }

private:
    quint32 m_Capacity;
};

} // namespace zarno::sprites
