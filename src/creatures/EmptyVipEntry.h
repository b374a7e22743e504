#pragma once

namespace zarno::creatures {

struct TVipData;

// The one shared empty record that VIP lookups answer when they find nothing.
const TVipData& emptyVipEntry();
// Whether the entry equals the empty record in every field (a null text counts as empty).
bool isEmptyVipEntry(const TVipData& Entry);

} // namespace zarno::creatures
