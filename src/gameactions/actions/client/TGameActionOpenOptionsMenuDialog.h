#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Open the options at a page.
class TGameActionOpenOptionsMenuDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 81;

    explicit TGameActionOpenOptionsMenuDialog(qint32 Page)
        : gameactions::TGameActionSimple(Type)
        , m_Page(Page)
    {
    }

    qint32 page() const { return m_Page; }

private:
    qint32 m_Page;
};

} // namespace zarno::input
