/*
 * Carries one signed 32-bit progress value under type number 216, stored as given without a range
 * check, so zero and negative values are accepted.
 */
#pragma once

#include "input/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// The progress of the tutorial.
class TGameActionTutorialProgress : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 216;

    explicit TGameActionTutorialProgress(qint32 Progress)
        : gameactions::TGameActionSimple(Type)
        , m_Progress(Progress)
    {
    }

    qint32 progress() const { return m_Progress; }

private:
    qint32 m_Progress;
};

} // namespace zarno::input
