#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <memory>
#include <utility>

namespace zarno::protocol {

// A two-way table between the values of a protocol enumeration and the client's own. Pairs are inserted in the
// order given; a value without an exact pair is refused with "unhandled enum value", never defaulted.
class TEnumConversionTable
{
public:
    // (protocol value, internal value)
    TEnumConversionTable(std::initializer_list<std::pair<qint32, qint32>> Pairs);
    // The pairs (First, First) to (Last, Last).
    static TEnumConversionTable identity(qint32 First, qint32 Last);
    TEnumConversionTable(TEnumConversionTable&&) noexcept;
    ~TEnumConversionTable();

    qint32 toInternal(qint32 ProtocolValue) const;
    qint32 toProtocol(qint32 InternalValue) const;
    std::size_t size() const;

private:
    TEnumConversionTable();

    struct TPairs;
    std::unique_ptr<TPairs> m_pPairs;
};

} // namespace zarno::protocol
