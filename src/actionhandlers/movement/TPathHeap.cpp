/*
 * Keeps path cells ordered by key in a one-based binary heap, so the parent of slot 7 is slot 3.
 * Entries change slots only through place, which records the slot in the cell, and decreaseKey
 * relies on that to find its entry without searching.
 */
#include "actionhandlers/movement/TPathHeap.h"

namespace zarno::input {

namespace {

constexpr int InitialSlots = 800;
constexpr int GrowthStep = 800;

} // namespace

TPathHeap::TPathHeap()
    : m_Entries(1, InitialSlots, GrowthStep)
{
}

void TPathHeap::place(int Index, const TEntry& Entry)
{
    m_Entries.at(Index) = Entry;
    Entry.second->heapIndex = Index;
}

void TPathHeap::moveUp(int Index)
{
    while (Index != 1) {
        const int Parent = Index / 2;
        // Both entries are copied, since the first place call overwrites the parent's slot.
        const TEntry Child = m_Entries.at(Index);
        const TEntry Above = m_Entries.at(Parent);
        if (!(Child.first < Above.first))
            break;
        place(Parent, Child);
        place(Index, Above);
        Index = Parent;
    }
}

void TPathHeap::push(int Key, TPathCell* pCell)
{
    ++m_Count;
    place(m_Count, TEntry(Key, pCell));
    moveUp(m_Count);
}

void TPathHeap::decreaseKey(TPathCell* pCell, int Key)
{
    const int Index = pCell->heapIndex;
    m_Entries.at(Index).first = Key;
    moveUp(Index);
}

// Needs a non-empty heap. The returned cell keeps its old heapIndex, so it must not go to
// decreaseKey until it is pushed again.
TPathCell* TPathHeap::pop()
{
    TPathCell* pTop = m_Entries.at(1).second;
    const TEntry Last = m_Entries.at(m_Count);
    // Move the hole at the top down to where the last entry fits, then put the last entry there.
    int Hole = 1;
    while (2 * Hole < m_Count) {
        int Child = 2 * Hole;
        if (Child + 1 < m_Count && m_Entries.at(Child + 1).first < m_Entries.at(Child).first)
            ++Child;
        if (!(Last.first > m_Entries.at(Child).first))
            break;
        place(Hole, m_Entries.at(Child));
        Hole = Child;
    }
    place(Hole, Last);
    --m_Count;
    return pTop;
}

} // namespace zarno::input
