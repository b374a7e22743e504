#pragma once

#include <memory>
#include <string>

struct z_stream_s;

namespace shared {

// Holds one zlib stream and the text of the last failure, shared by the inflate and deflate wrappers.
class TZlibBaseWrapper
{
public:
    TZlibBaseWrapper() = default;
    TZlibBaseWrapper(const TZlibBaseWrapper&) = delete;
    TZlibBaseWrapper& operator=(const TZlibBaseWrapper&) = delete;
    virtual ~TZlibBaseWrapper();

    bool hasStream() const { return m_pStream != nullptr; }
    // "<message> (<zlib code>)" of the last failure; empty when nothing failed yet.
    const std::string& getLastError() const { return m_LastError; }

protected:
    // Keeps the failure text and hands the code back, so callers can return it in one line.
    int recordFailure(const char* pMessage, int Code);

    std::shared_ptr<z_stream_s> m_pStream;
    std::string m_LastError;
};

} // namespace shared
