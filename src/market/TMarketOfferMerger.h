#pragma once

#include "market/TMarketOffer.h"

#include <cstddef>
#include <vector>

namespace zarno::market {

// Puts an answer's offers into a stored list. The identity table and the row marks it needs are kept from one merge
// to the next, emptied but not given back, so a browse answer of thousands of offers allocates nothing once they have
// grown to its size; the stored list keeps its own storage too.
class TMarketOfferMerger
{
public:
    // Same identity: replaced in place (an identity held twice is met from the front), amount 0: removed, new:
    // appended; the survivors keep their order.
    void merge(std::vector<TMarketOffer>& Stored, const std::vector<TMarketOffer>& Incoming);
    // The stored offers become the answer's offers that still exist.
    static void replace(std::vector<TMarketOffer>& Stored, const std::vector<TMarketOffer>& Incoming);
    // Gives the tables' storage back, for when no merge is near.
    void release();

private:
    // Where an identity's offers sit: the first one still kept and, while the stored rows are indexed, the last one.
    // A slot whose last row is unset is free. Rows fit 32 bits (a list of 2^32 offers would not fit in memory), which
    // keeps a slot at 16 bytes: a fresh table of thousands of identities is that much less memory to clear.
    struct TIdentitySlot
    {
        quint64 identity = 0;
        quint32 first = 0;
        quint32 last = 0;
    };

    void prepare(std::size_t StoredCount, std::size_t Identities);
    TIdentitySlot& slotOf(quint64 Identity);
    void indexStored(const std::vector<TMarketOffer>& Stored);
    void applyIncoming(std::vector<TMarketOffer>& Stored, const std::vector<TMarketOffer>& Incoming);
    void dropRemoved(std::vector<TMarketOffer>& Stored) const;

    int m_Bits = 0;
    std::vector<TIdentitySlot> m_Slots;
    // Per row: the next stored row of the same identity, and whether an update removed it.
    std::vector<quint32> m_NextOfSameIdentity;
    std::vector<char> m_Removed;
};

} // namespace zarno::market
