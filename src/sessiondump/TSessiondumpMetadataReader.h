#pragma once

#include "sessiondump/TSessiondumpMetadata.h"

#include <memory>

namespace zarno::shared {
class TIODeviceReader;
}

namespace zarno::sessiondump {

// Reads the file header and the metadata block of a recording that may still be growing. It never waits: with too
// few bytes present a call reads nothing more and a later call continues where this one stopped.
class TSessiondumpMetadataReader
{
public:
    explicit TSessiondumpMetadataReader(std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader);
    virtual ~TSessiondumpMetadataReader();

    virtual bool isLoaded() const;
    // Throws "Sessiondump not openend" on a closed device and "Magic bytes of sessiondump are invalid" for a file
    // that is no recording; reads of a block shorter than its version's fields fail inside the IO reader.
    virtual void readHeader();
    virtual TSessiondumpMetadata metadata() const;
    // The position of the first packet (metadata length + 5) once the length is known, else 0.
    virtual qint64 headerSize() const;

private:
    void readFileHeader();
    void readMetadataFields();

    TSessiondumpMetadata m_Metadata;
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pIODeviceReader;
    qint64 m_HeaderSize = 0;
};

} // namespace zarno::sessiondump
