#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Open the news, at the entry of a kind of news when the type is not the regular one (0).
class TGameActionOpenNewsDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 222;

    explicit TGameActionOpenNewsDialog(qint32 NewsType)
        : gameactions::TGameActionSimple(Type)
        , m_NewsType(NewsType)
    {
    }

    qint32 newsType() const { return m_NewsType; }

private:
    qint32 m_NewsType;
};

} // namespace zarno::input
