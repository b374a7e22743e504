#include "shared/TRandomNumberGenerator.h"

namespace shared {

namespace {

template<typename T>
T drawInRange(std::mt19937& Engine, T Min, T Max)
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
    m_Engine.seed(std::random_device{}());
}

TRandomNumberGenerator::~TRandomNumberGenerator() = default;

qint64 TRandomNumberGenerator::getRandom(qint64 Min, qint64 Max)
{
    return drawInRange(m_Engine, Min, Max);
}

qint32 TRandomNumberGenerator::getRandom(qint32 Min, qint32 Max)
{
    return drawInRange(m_Engine, Min, Max);
}

quint32 TRandomNumberGenerator::getRandom(quint32 Min, quint32 Max)
{
    return drawInRange(m_Engine, Min, Max);
}

std::shared_ptr<TRandomNumberGenerator> TRandomNumberGenerator::instance()
{
    static const std::shared_ptr<TRandomNumberGenerator> Generator = std::make_shared<TRandomNumberGenerator>();
    return Generator;
}

} // namespace shared
