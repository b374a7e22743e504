#pragma once

#include <QtGlobal>

namespace zarno::sprites {

// Keeps at most a given number of decompressed sprite sheets.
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
