/*
 * Carries a category number under type number 222; the value is a signed 32-bit integer stored
 * unchecked, so negative numbers pass through as given.
 */
#pragma once

#include "input/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Open the news at a category.
class TGameActionOpenNewsDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 222;

    explicit TGameActionOpenNewsDialog(qint32 Category)
        : gameactions::TGameActionSimple(Type)
        , m_Category(Category)
    {
    }

    qint32 category() const { return m_Category; }

private:
    qint32 m_Category;
};

} // namespace zarno::input
