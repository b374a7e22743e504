#pragma once

#include "shared/io/TReadOnlyMemoryBlob.h"

namespace shared {

// A file in packed form (zero bytes, marker 0x70, encoding, unpacked and packed size, payload) returned
// unpacked. Content that is not in packed form, or does not decode, comes back unchanged.
class TLZMACompressedReadOnlyMemoryBlob : public TReadOnlyMemoryBlob
{
public:
    // Larger announced sizes are taken as undecodable rather than allocated.
    static constexpr quint64 MaximumUnpackedSize = 256ull * 1024 * 1024;

    explicit TLZMACompressedReadOnlyMemoryBlob(const QString& FilePath);

    QByteArray getData() const override;
};

} // namespace shared
