#include "market/TMarketOfferMerger.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace zarno::market {

namespace {

constexpr quint32 NoMergedOfferRow = std::numeric_limits<quint32>::max();

// An offer's identity as one key: the termination time stamp and the stamp's unique identifier.
quint64 mergedOfferIdentity(const TMarketOffer& Offer)
{
    return (static_cast<quint64>(Offer.terminationTimestamp) << 32)
        | static_cast<quint32>(Offer.terminationTimestampUniqueIdentifier);
}

} // namespace

void TMarketOfferMerger::merge(std::vector<TMarketOffer>& Stored, const std::vector<TMarketOffer>& Incoming)
{
    if (Incoming.empty())
        return;
    if (&Incoming == &Stored) {
        // The list grows while the update is read: merge a copy of it.
        const std::vector<TMarketOffer> Copy = Incoming;
        merge(Stored, Copy);
        return;
    }
    prepare(Stored.size(), Stored.size() + Incoming.size());
    // Every incoming offer may be new: the list and the row marks grow once, not step by step.
    Stored.reserve(Stored.size() + Incoming.size());
    m_NextOfSameIdentity.reserve(Stored.size() + Incoming.size());
    m_Removed.reserve(Stored.size() + Incoming.size());
    indexStored(Stored);
    applyIncoming(Stored, Incoming);
    dropRemoved(Stored);
}

void TMarketOfferMerger::replace(std::vector<TMarketOffer>& Stored, const std::vector<TMarketOffer>& Incoming)
{
    if (&Incoming == &Stored) {
        Stored.erase(
            std::remove_if(Stored.begin(), Stored.end(), [](const TMarketOffer& Offer) { return Offer.amount == 0; }),
            Stored.end());
        return;
    }
    // Emptied, not given back: the next answer is usually about as long as the last. Room for all of it at once, so
    // that a first answer of thousands of offers is not copied again with every growth of the list.
    Stored.clear();
    Stored.reserve(Incoming.size());
    std::copy_if(Incoming.begin(), Incoming.end(), std::back_inserter(Stored),
        [](const TMarketOffer& Offer) { return Offer.amount != 0; });
}

void TMarketOfferMerger::release()
{
    m_Bits = 0;
    std::vector<TIdentitySlot>().swap(m_Slots);
    std::vector<quint32>().swap(m_NextOfSameIdentity);
    std::vector<char>().swap(m_Removed);
}

void TMarketOfferMerger::prepare(std::size_t StoredCount, std::size_t Identities)
{
    // At most two thirds full, so a probe ends after a few slots; assign keeps the storage of an earlier, larger table.
    m_Bits = 4;
    while ((std::size_t { 1 } << m_Bits) * 2 < 3 * Identities)
        ++m_Bits;
    m_Slots.assign(std::size_t { 1 } << m_Bits, TIdentitySlot { 0, NoMergedOfferRow, NoMergedOfferRow });
    m_NextOfSameIdentity.assign(StoredCount, NoMergedOfferRow);
    m_Removed.assign(StoredCount, 0);
}

TMarketOfferMerger::TIdentitySlot& TMarketOfferMerger::slotOf(quint64 Identity)
{
    const std::size_t Mask = (std::size_t { 1 } << m_Bits) - 1;
    // Multiplicative hashing: the high bits of the product mix both halves of the identity.
    std::size_t Slot = static_cast<std::size_t>((Identity * 0x9E3779B97F4A7C15ULL) >> (64 - m_Bits)) & Mask;
    while (m_Slots[Slot].last != NoMergedOfferRow && m_Slots[Slot].identity != Identity)
        Slot = (Slot + 1) & Mask;
    // A free slot is only taken once a row is set in it; an unknown offer of amount 0 leaves it free.
    m_Slots[Slot].identity = Identity;
    return m_Slots[Slot];
}

void TMarketOfferMerger::indexStored(const std::vector<TMarketOffer>& Stored)
{
    for (quint32 Row = 0; Row < Stored.size(); ++Row) {
        TIdentitySlot& Rows = slotOf(mergedOfferIdentity(Stored[Row]));
        if (Rows.last == NoMergedOfferRow)
            Rows.first = Row;
        else
            m_NextOfSameIdentity[Rows.last] = Row;
        Rows.last = Row;
    }
}

void TMarketOfferMerger::applyIncoming(std::vector<TMarketOffer>& Stored, const std::vector<TMarketOffer>& Incoming)
{
    // Removed rows stay until the end, so the indexed positions hold.
    for (const TMarketOffer& Offer : Incoming) {
        TIdentitySlot& Rows = slotOf(mergedOfferIdentity(Offer));
        if (Rows.first != NoMergedOfferRow) {
            if (Offer.amount != 0) {
                Stored[Rows.first] = Offer;
            } else {
                m_Removed[Rows.first] = 1;
                Rows.first = m_NextOfSameIdentity[Rows.first];
            }
        } else if (Offer.amount != 0) {
            // No kept offer has this identity, so the appended one is its only one.
            Rows.first = static_cast<quint32>(Stored.size());
            Rows.last = Rows.first;
            Stored.push_back(Offer);
            m_NextOfSameIdentity.push_back(NoMergedOfferRow);
            m_Removed.push_back(0);
        }
    }
}

void TMarketOfferMerger::dropRemoved(std::vector<TMarketOffer>& Stored) const
{
    // The survivors keep their order.
    std::size_t Kept = 0;
    for (std::size_t Row = 0; Row < Stored.size(); ++Row) {
        if (m_Removed[Row])
            continue;
        if (Kept != Row)
            Stored[Kept] = std::move(Stored[Row]);
        ++Kept;
    }
    Stored.erase(Stored.begin() + static_cast<std::ptrdiff_t>(Kept), Stored.end());
}

} // namespace zarno::market
