#include "animation/TAnimator.h"

#include "shared/TRandomNumberGenerator.h"

namespace zarno::animation {

using zarno::appearances::EAnimationLoopType;

namespace {

std::shared_ptr<::shared::TRandomNumberGenerator>& animationRandomSource()
{
    static std::shared_ptr<::shared::TRandomNumberGenerator> Generator;
    return Generator;
}

} // namespace

void TAnimator::setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator)
{
    animationRandomSource() = std::move(pGenerator);
}

std::shared_ptr<::shared::TRandomNumberGenerator> TAnimator::randomNumberGenerator()
{
    const auto& pGenerator = animationRandomSource();
    return pGenerator ? pGenerator : ::shared::TRandomNumberGenerator::instance();
}

TAnimator::TAnimator(const zarno::appearances::TSpriteAnimation& Animation, qint64 StartTimestamp)
    : m_Animation(Animation)
    , m_StartTimestamp(Animation.synchronized ? 0 : StartTimestamp)
{
    const auto PhaseCount = static_cast<qint32>(m_Animation.phases.size());
    if (PhaseCount == 0) {
        return;
    }
    if (m_Animation.randomStartPhase) {
        m_CurrentPhase = static_cast<qint32>(
            randomNumberGenerator()->getRandom(quint32 { 0 }, static_cast<quint32>(PhaseCount - 1)));
    } else {
        // A default start beyond the phases would index past them.
        m_CurrentPhase = static_cast<qint32>(std::min<quint32>(m_Animation.defaultStartPhase, PhaseCount - 1));
    }
    m_PhaseEnd = m_StartTimestamp + durationOfPhase(m_CurrentPhase);
}

TAnimator::~TAnimator() = default;

qint32 TAnimator::getCurrentPhase() const
{
    return m_CurrentPhase;
}

qint64 TAnimator::durationOfPhase(qint32 Phase) const
{
    return m_Animation.phaseDuration(static_cast<std::size_t>(Phase), randomNumberGenerator());
}

void TAnimator::update(qint64 Now)
{
    const qint64 Cycle = m_Animation.totalMinimumDuration;
    if (finished || Cycle <= 0 || m_Animation.phases.empty()) {
        return;
    }
    if (Now - m_PhaseEnd > Cycle) {
        m_PhaseEnd += ((Now - m_PhaseEnd) / Cycle) * Cycle;
    }
    while (m_PhaseEnd <= Now) {
        stepToNextPhase();
        m_PhaseEnd += durationOfPhase(m_CurrentPhase);
        if (finished) {
            return;
        }
    }
}

void TAnimator::stepToNextPhase()
{
    const auto Last = static_cast<qint32>(m_Animation.phases.size()) - 1;
    if (m_CurrentPhase >= Last && m_Direction > 0) {
        if (loopForever || m_Animation.loopType == EAnimationLoopType::INFINITE) {
            m_CurrentPhase = 0;
        } else if (m_Animation.loopType == EAnimationLoopType::PINGPONG) {
            // A single phase has nothing to run back through.
            if (Last == 0) {
                return;
            }
            m_Direction = -1;
            m_CurrentPhase = Last - 1;
        } else if (++m_LoopCounter < m_Animation.loopCount) {
            m_CurrentPhase = 0;
        } else {
            finished = true;
        }
        return;
    }
    if (m_CurrentPhase <= 0 && m_Direction < 0) {
        m_Direction = 1;
        m_CurrentPhase = 1;
        return;
    }
    m_CurrentPhase += m_Direction;
}

} // namespace zarno::animation
