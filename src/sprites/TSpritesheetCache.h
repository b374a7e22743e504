#pragma once

#include "sprites/TSpritesheetPointer.h"

#include <QHash>
#include <QtGlobal>

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

namespace zarno::sprites {

// Keeps at most Capacity decompressed sheets, dropping the least recently used one first. No lock of its
// own: the sprite-sheet manager guards it.
class TSpritesheetCache
{
public:
    explicit TSpritesheetCache(quint32 Capacity);
    virtual ~TSpritesheetCache();

    // A sheet already cached keeps its image and its place (after the eviction a full cache makes anyway).
    virtual void insertSpritesheet(const TSpritesheetID& SpritesheetID, const TSpritesheetPointer& pSpritesheet);
    // Marks a found sheet as most recently used; empty when absent.
    virtual TSpritesheetPointer findSpritesheet(const TSpritesheetID& SpritesheetID);

    quint32 capacity() const { return m_Capacity; }
    size_t size() const { return m_Entries.size(); }

private:
    struct TEntry
    {
        TSpritesheetID id;
        TSpritesheetPointer spritesheet;
    };
    struct TIdHash
    {
        size_t operator()(const TSpritesheetID& ID) const { return qHash(ID, 0); }
    };
    using TEntries = boost::multi_index_container<TEntry,
        boost::multi_index::indexed_by<boost::multi_index::sequenced<>,
            boost::multi_index::hashed_unique<boost::multi_index::member<TEntry, TSpritesheetID, &TEntry::id>,
                TIdHash>>>;

    quint32 m_Capacity;
    TEntries m_Entries;
};

} // namespace zarno::sprites
