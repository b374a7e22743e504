// A pasted export code as a fuzzer writes it. Malformed text gives no wheel and never throws; a wheel that comes
// out is written as a code again, which must read back as an equal wheel, and its rules must be answerable.

#include "skillwheel/rules/ExportCode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    const auto Wheel = skillwheel::parseExportCode(reinterpret_cast<const char*>(pData), Size);
    if (!Wheel) {
        return 0;
    }
    const auto Again = skillwheel::parseExportCode(skillwheel::createExportCode(*Wheel));
    if (!Again || *Again != *Wheel) {
        std::abort();
    }
    if (Wheel->isValid()) {
        (void)Wheel->getSummary();
        (void)Wheel->getDamageAndHealingBonus();
    }
    return 0;
}
