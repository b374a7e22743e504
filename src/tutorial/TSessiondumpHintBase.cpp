/*
 * Keeps the bookkeeping common to all hints: the type is fixed at construction, the timestamp
 * reads 0 until it is set, and what to publish is left to derived classes.
 */
#include "tutorial/TSessiondumpHintBase.h"

namespace zarno::tutorial {

TSessiondumpHintBase::TSessiondumpHintBase(qint32 HintType)
    : m_HintType(HintType)
{
}

TSessiondumpHintBase::~TSessiondumpHintBase() = default;

qint32 TSessiondumpHintBase::getHintType() const
{
    return m_HintType;
}

qint64 TSessiondumpHintBase::getTimestamp() const
{
    return m_Timestamp;
}

void TSessiondumpHintBase::setTimestamp(qint64 Timestamp)
{
    m_Timestamp = Timestamp;
}

bool TSessiondumpHintBase::isFinished() const
{
    return m_Finished;
}

void TSessiondumpHintBase::setFinished()
{
    m_Finished = true;
}

} // namespace zarno::tutorial
