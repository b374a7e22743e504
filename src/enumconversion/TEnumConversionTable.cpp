/*
 * Holds pairs of numbers in a bimap, so that one set of pairs serves lookups from either side.
 * Both lookups search for the exact key and throw when it is missing, which lets callers cast the
 * result without a range check of their own.
 */
#include "enumconversion/TEnumConversionTable.h"

#include <boost/bimap.hpp>

#include <stdexcept>

namespace zarno::protocol {

struct TEnumConversionTable::TPairs
{
    // Left: protocol value, right: internal value; both views are ordered for an exact-key search.
    boost::bimap<qint32, qint32> Map;
};

TEnumConversionTable::TEnumConversionTable()
    : m_pPairs(std::make_unique<TPairs>())
{
}

TEnumConversionTable::TEnumConversionTable(std::initializer_list<std::pair<qint32, qint32>> Pairs)
    : TEnumConversionTable()
{
    for (const auto& [ProtocolValue, InternalValue] : Pairs) {
        // The bimap keeps both sides unique: after (1, 5), a pair (2, 5) or (1, 6) is dropped
        // silently and the first stays.
        m_pPairs->Map.insert({ ProtocolValue, InternalValue });
    }
}

TEnumConversionTable TEnumConversionTable::identity(qint32 First, qint32 Last)
{
    TEnumConversionTable Table;
    // Both ends count, so identity(0, 1) gives two pairs; First above Last gives an empty table.
    for (qint32 Value = First; Value <= Last; ++Value) {
        Table.m_pPairs->Map.insert({ Value, Value });
    }
    return Table;
}

TEnumConversionTable::TEnumConversionTable(TEnumConversionTable&&) noexcept = default;
TEnumConversionTable::~TEnumConversionTable() = default;

qint32 TEnumConversionTable::toInternal(qint32 ProtocolValue) const
{
    const auto Found = m_pPairs->Map.left.find(ProtocolValue);
    if (Found == m_pPairs->Map.left.end()) {
        throw std::runtime_error("unhandled enum value");
    }
    return Found->second;
}

qint32 TEnumConversionTable::toProtocol(qint32 InternalValue) const
{
    const auto Found = m_pPairs->Map.right.find(InternalValue);
    if (Found == m_pPairs->Map.right.end()) {
        throw std::runtime_error("unhandled enum value");
    }
    return Found->second;
}

std::size_t TEnumConversionTable::size() const
{
    return m_pPairs->Map.size();
}

} // namespace zarno::protocol
