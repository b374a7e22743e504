#pragma once

#include <QtGlobal>

#include <chrono>
#include <memory>
#include <random>

namespace shared {

// The process-wide source of random numbers that need no cryptographic strength (animation start phases and
// phase durations, randomised sounds, a few choices in dialogs). GUI thread only.
class TRandomNumberGenerator
{
public:
    TRandomNumberGenerator();
    virtual ~TRandomNumberGenerator();

    // The integer overloads draw uniformly from [Min, Max], both inclusive; Min must not exceed Max. A reversed
    // range fails the assertion and, without assertions, gives Min.
    virtual std::size_t getRandom(std::size_t Min, std::size_t Max);
    virtual std::chrono::milliseconds getRandom(std::chrono::milliseconds Min, std::chrono::milliseconds Max);
    virtual qint32 getRandom(qint32 Min, qint32 Max);
    virtual qint64 getRandom(qint64 Min, qint64 Max);
    // From [Min, Max): Max itself only through rounding. A NaN bound counts as a reversed range.
    virtual float getRandom(float Min, float Max);
    virtual quint32 getRandom(quint32 Min, quint32 Max);
    virtual long getRandom(long Min, long Max);

    static std::shared_ptr<TRandomNumberGenerator> instance();

private:
    std::mt19937 m_Engine;
};

} // namespace shared
