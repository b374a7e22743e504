#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Open the web page where premium time is bought; the number says where the player came from and completes the
// page's address (the character selection sends 0).
class TGameActionOpenGetPremiumUrl : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 171;

    explicit TGameActionOpenGetPremiumUrl(qint32 Source = 0)
        : gameactions::TGameActionSimple(Type)
        , m_Source(Source)
    {
    }

    qint32 source() const { return m_Source; }

private:
    qint32 m_Source;
};

} // namespace zarno::input
