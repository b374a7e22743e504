/*
 * Checks a protocol slot number against an identity table built on first use: 13 comes back as 13,
 * 14 throws.
 */
#include "enumconversion/InventorySlotConversion.h"

#include "enumconversion/TEnumConversionTable.h"

namespace zarno::protocol {

const TEnumConversionTable& inventorySlotTable()
{
    static const auto Table = TEnumConversionTable::identity(1, 13);
    return Table;
}

quint32 convertInventorySlot(qint32 ProtocolSlot)
{
    return static_cast<quint32>(inventorySlotTable().toInternal(ProtocolSlot));
}

} // namespace zarno::protocol
