#include "shared/io/TCompressionHelper.h"

#include <stdexcept>

namespace shared {

TCompressionHelper::TCompressionHelper() = default;

TCompressionHelper::~TCompressionHelper() = default;

QByteArray TCompressionHelper::inflate(const QByteArray& Data)
{
    QByteArray Output;
    // Partial output is never handed on as if it were the payload.
    if (m_InflateWrapper.inflate(Data.constData(), Data.size(), Output) != 0) {
        throw std::runtime_error(m_InflateWrapper.getLastError());
    }
    return Output;
}

int TCompressionHelper::init(bool FinishPerCall)
{
    return m_InflateWrapper.init(FinishPerCall);
}

bool TCompressionHelper::isInitialised() const
{
    return m_InflateWrapper.hasStream();
}

} // namespace shared
