#pragma once

#include "actionhandlers/movement/TOffsetArray.h"
#include "actionhandlers/movement/TPathCell.h"

#include <utility>

namespace zarno::input {

// The open list of the path finder: a binary min-heap of (key, cell) from index 1 upwards. Every cell keeps
// its heap index up to date, so that a cell whose key drops is moved up in place.
class TPathHeap
{
public:
    TPathHeap();

    bool isEmpty() const { return m_Count == 0; }
    int count() const { return m_Count; }
    void push(int Key, TPathCell* pCell);
    TPathCell* pop();
    // The cell is in the heap and its key became smaller.
    void decreaseKey(TPathCell* pCell, int Key);

private:
    using TEntry = std::pair<int, TPathCell*>;

    void place(int Index, const TEntry& Entry);
    void moveUp(int Index);

    TOffsetArray<TEntry> m_Entries;
    int m_Count = 0;
};

} // namespace zarno::input
