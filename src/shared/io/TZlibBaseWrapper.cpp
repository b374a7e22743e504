/*
 * Keeps the latest zlib failure as readable text, each new one replacing the last.
 */
#include "shared/io/TZlibBaseWrapper.h"

namespace shared {

TZlibBaseWrapper::~TZlibBaseWrapper() = default;

int TZlibBaseWrapper::recordFailure(const char* pMessage, int Code)
{
    m_LastError = std::string(pMessage) + " (" + std::to_string(Code) + ")";
    return Code;
}

} // namespace shared
