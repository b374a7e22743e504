#include "shared/TRandomNumberGenerator.h"

namespace shared {

namespace {

template <typename T> T drawIntegerInRange(std::mt19937& Engine, T Min, T Max)
{
    Q_ASSERT_X(Min <= Max, "shared/randomnumbergenerator", "Min <= Max");
    // A reversed range would be undefined for the distribution; the lower bound is the sound answer.
    if (Max < Min) {
        return Min;
    }
    return std::uniform_int_distribution<T>(Min, Max)(Engine);
}

} // namespace

TRandomNumberGenerator::TRandomNumberGenerator()
    : m_Engine(5489u)
{
    m_Engine.seed(std::random_device {}());
}

TRandomNumberGenerator::~TRandomNumberGenerator() = default;

std::size_t TRandomNumberGenerator::getRandom(std::size_t Min, std::size_t Max)
{
    // Sizes are as wide as the platform's: cutting them to 32 bits would lose indexes.
    return drawIntegerInRange(m_Engine, Min, Max);
}

std::chrono::milliseconds TRandomNumberGenerator::getRandom(
    std::chrono::milliseconds Min, std::chrono::milliseconds Max)
{
    return std::chrono::milliseconds(getRandom(static_cast<qint64>(Min.count()), static_cast<qint64>(Max.count())));
}

qint32 TRandomNumberGenerator::getRandom(qint32 Min, qint32 Max)
{
    return drawIntegerInRange(m_Engine, Min, Max);
}

qint64 TRandomNumberGenerator::getRandom(qint64 Min, qint64 Max)
{
    return drawIntegerInRange(m_Engine, Min, Max);
}

float TRandomNumberGenerator::getRandom(float Min, float Max)
{
    // Written so that a NaN bound fails like a reversed range.
    const bool InOrder = Min <= Max;
    Q_ASSERT_X(InOrder, "shared/randomnumbergenerator", "Min <= Max");
    if (!InOrder) {
        return Min;
    }
    // One engine output gives all 24 bits of a float's mantissa.
    const float Canonical = std::generate_canonical<float, 24>(m_Engine);
    return Min + Canonical * (Max - Min);
}

quint32 TRandomNumberGenerator::getRandom(quint32 Min, quint32 Max)
{
    return drawIntegerInRange(m_Engine, Min, Max);
}

long TRandomNumberGenerator::getRandom(long Min, long Max)
{
    return drawIntegerInRange(m_Engine, Min, Max);
}

std::shared_ptr<TRandomNumberGenerator> TRandomNumberGenerator::instance()
{
    static const std::shared_ptr<TRandomNumberGenerator> Generator = std::make_shared<TRandomNumberGenerator>();
    return Generator;
}

} // namespace shared
