#pragma once

#include <QtGlobal>

#include <memory>
#include <random>

namespace shared {

// The process-wide source of random numbers that need no cryptographic strength (animation start phases and
// phase durations). GUI thread only.
class TRandomNumberGenerator
{
public:
    TRandomNumberGenerator();
    virtual ~TRandomNumberGenerator();

    // Each draws uniformly from [Min, Max], both inclusive; Min must not exceed Max.
    virtual qint64 getRandom(qint64 Min, qint64 Max);
    virtual qint32 getRandom(qint32 Min, qint32 Max);
    virtual quint32 getRandom(quint32 Min, quint32 Max);

    static std::shared_ptr<TRandomNumberGenerator> instance();

private:
    std::mt19937 m_Engine;
};

} // namespace shared
