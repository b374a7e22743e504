/*
 * Carries the number of the page to show, set once at construction.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Open the social dialog at a page.
class TGameActionOpenSocialDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 278;

    // The page has no default and no range check, so the caller must choose one.
    explicit TGameActionOpenSocialDialog(qint32 Page)
        : gameactions::TGameActionSimple(Type)
        , m_Page(Page)
    {
    }

    qint32 page() const { return m_Page; }

private:
    qint32 m_Page;
};

} // namespace zarno::input
