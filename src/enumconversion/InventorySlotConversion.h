#pragma once

#include <QtGlobal>

namespace zarno::protocol {

class TEnumConversionTable;

// Pairs (protocol value, internal value): identity 1-13, the inventory positions a message may name.
const TEnumConversionTable& inventorySlotTable();

// The client's own number of a protocol inventory slot; any other value than 1 to 13 is refused with
// std::runtime_error "unhandled enum value".
quint32 convertInventorySlot(qint32 ProtocolSlot);

} // namespace zarno::protocol
