#pragma once

#include <climits>

namespace zarno::input {

// One field of the path finder's grid, by its offset from the start. g is the cost from the target (the search
// runs backwards), h the estimate to the start, f their sum and the heap key; parent is the neighbour towards
// the target and heapIndex 0 means "not in the heap".
struct TPathCell
{
    int x = INT_MAX;
    int y = INT_MAX;
    bool blocked = true;
    int g = INT_MAX;
    int cost = -1;
    int h = INT_MAX;
    int f = INT_MAX;
    TPathCell* parent = nullptr;
    int heapIndex = 0;
};

} // namespace zarno::input
