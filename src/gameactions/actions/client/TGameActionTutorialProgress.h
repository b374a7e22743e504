/*
 * Carries the progress as text under id 216, not as a number; the text is kept as given and is not
 * parsed or checked here.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// The progress of the tutorial.
class TGameActionTutorialProgress : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 216;

    explicit TGameActionTutorialProgress(const QString& Progress)
        : gameactions::TGameActionSimple(Type)
        , m_Progress(Progress)
    {
    }

    const QString& progress() const { return m_Progress; }

private:
    QString m_Progress;
};

} // namespace zarno::input
