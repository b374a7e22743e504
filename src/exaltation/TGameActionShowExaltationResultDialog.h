#pragma once

#include "exaltation/TExaltationResultInfo.h"
#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Show the result of a fusion or transfer of the exaltation forge.
class TGameActionShowExaltationResultDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 294;

    explicit TGameActionShowExaltationResultDialog(const zarno::exaltation::TExaltationResultInfo& ResultInfo)
        : gameactions::TGameActionSimple(Type)
        , m_ResultInfo(ResultInfo)
    {
    }

    const zarno::exaltation::TExaltationResultInfo& resultInfo() const { return m_ResultInfo; }

private:
    const zarno::exaltation::TExaltationResultInfo m_ResultInfo;
};

} // namespace zarno::input
